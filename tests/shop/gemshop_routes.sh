#!/usr/bin/env bash
# Runs the client headless on the shop sample account 1501 with each route of the gem shop and
# the screens around it, and checks that the lobby opened it, that it shows no raw key or
# overlapping label and that the picture was written.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
routes=()
# The gem shop's pages.
routes+=(gemshop:gems gemshop:raid gemshop:newbie gemshop:packages)
# The shop menu, the goblin merchant and the hero choice.
routes+=(SHOP goblin hero-choice)
for route in "${routes[@]}"; do
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 30 --trace --data-dir "$data/$name" --account 1501 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
echo "every gem shop route opened"
