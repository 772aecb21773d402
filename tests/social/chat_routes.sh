#!/usr/bin/env bash
# The chat's routes on the chat sample account (1904, a senior of guild 230): the overlay opens
# over the main screen with its rooms, and the guild room with its notice.
set -u
source "$(dirname "$0")/route_checks.sh"
check_routes "$1" "$2" 1904 chat \
  "chat:world|World|Guild|English|Send" \
  "chat:guild|Guild|Guild quest every day; be kind in the chat.|Edit|Send"
