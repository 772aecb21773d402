#!/usr/bin/env bash
# The hero gift, login calendar and stamp board routes on the event sample account (2101). Each
# opens over the lobby, shows no raw key or overlapping label, and its picture shows the texts
# listed.
set -u
source "$(dirname "$0")/../../social/route_checks.sh"
routes=(
  # The hero gift chain, its first gift counting down.
  "gift|Valka's gift|(0/4)|Close"
  # The seven-day board, the campaign calendar with its end date, the monthly calendar.
  "calendar:1|7-Day Login Rewards|Day 7"
  "calendar:2|Campaign Login Rewards|Day 14"
  "calendar:3|Monthly Login Rewards|Day 25"
  # The calendar event's stamp board with its hero days, and the 30-day board.
  "stamp|Day 1 of your check-in|Day 14"
  "stamp:n|Day 1 of your check-in|Day 30"
)
check_routes "$1" "$2" 2101 event "${routes[@]}"
