#!/usr/bin/env bash
# The mentor overlay's route on the mentor sample account (2002, level 80, the game's highest, mentor of 2004): the
# overlay opens over the main screen with the mentee's profile, team and power.
set -u
source "$(dirname "$0")/../route_checks.sh"
check_routes "$1" "$2" 2002 mentor \
  "mentor|You are a Mentor|Your Mentee|Pip Larkin|Power|Send Gift"
