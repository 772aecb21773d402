#!/usr/bin/env bash
# The special challenge board's route on the benefits sample account (2102): the board over the
# lobby on its beginner grade, with the grade tabs, the grade-wide strip, the owned package row
# and the challenge rows. It shows no raw key or overlapping label, and its picture shows the
# texts listed.
set -u
source "$(dirname "$0")/../../social/route_checks.sh"
routes=(
  "challenge|Special Challenges|Beginner|Master|Preview|Package owned|Level up your heroes|Claim|Go"
)
check_routes "$1" "$2" 2102 challenge "${routes[@]}"
