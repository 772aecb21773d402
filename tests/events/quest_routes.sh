#!/usr/bin/env bash
# The quest routes on the guild sample account (1901): the lobby's mission list (MISSION) and the
# quest popup on its daily tab (quest:daily). Each opens over the lobby, shows no raw key or
# overlapping label, and its picture shows the texts listed.
set -u
source "$(dirname "$0")/../social/route_checks.sh"
routes=(
  # The mission list and the quest popup's daily tab.
  "MISSION|Missions|Stage Hunter I|Collector I|Claim"
  "quest:daily|Quests|Main|Daily|Guild|Claim|Go"
  # The sub-quest routes follow here.
)
check_routes "$1" "$2" 1901 quest "${routes[@]}"
