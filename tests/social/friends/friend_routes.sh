#!/usr/bin/env bash
# The friends routes on the mail and friends sample account (1950, four friends): the friend
# list and the message page over the lobby.
set -u
source "$(dirname "$0")/../route_checks.sh"
check_routes "$1" "$2" 1950 friends \
  "FRIEND|Friends|4/20|Quill|Last seen: 5s|Find Players" \
  "friend:message|Message|Write your message here.|Send"
