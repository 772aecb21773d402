#!/usr/bin/env bash
# The event popups on the event sample account (2101): the pickup board, the beginner draw, the
# hero rental and the gold box's ranking. Each opens over the lobby, shows no raw key or
# overlapping label, and its picture shows the texts listed.
set -u
source "$(dirname "$0")/../../social/route_checks.sh"
routes=(
  "pickup|Pickup Event|One pick|Total picks: 30|10 picks|How to Get|Prizes"
  "beginner|Beginner Draw|Set 1|Set 5|Draw|Beginner draw ends in"
  "rental|Make Doran yours|Rent|Keep|3 / 3|0 / 1"
  "goldbox:rank|Gold Box|Ranking|Festival Walker|Gold Hoarder|18200"
)
check_routes "$1" "$2" 2101 "event popup" "${routes[@]}"
