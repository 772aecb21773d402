#!/usr/bin/env bash
# The sub-quest chains' routes on their sample accounts: the lecture on its third day (1962),
# the beginner lessons at their last step (1962), the intermediate lessons at a finished
# maze step and the lecture finished (1963).
set -u
source "$(dirname "$0")/../../social/route_checks.sh"
check_routes "$1" "$2" 1962 "lecture" \
  "quest:lecture|Summoner Lecture|Day 3|Play 2 PvP battles. (1/2)|Go" \
  "quest:lesson|Beginner Summoner School|Graduated|Claim"
check_routes "$1" "$2-1963" 1963 "intermediate lesson" \
  "quest:lesson2|Intermediate Summoner School|Lesson 8|Find the way through the maze. (1/1)|Claim" \
  "quest:lecture|Summoner Lecture|All done|You finished every lecture. Well done!"
