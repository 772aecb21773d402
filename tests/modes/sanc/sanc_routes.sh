#!/usr/bin/env bash
# Runs the client headless with the Sanc ladder's routes on the arena account 1601 (an open
# season, 3 of 5 entries used): the information view, the opponent view after the match
# button and the top ranking after its button. Each opens, shows no raw key or overlapping label and writes its picture; the first
# visit's help pictures come first, so each route is run a second time on the same data folder.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in SANC_INFO sanc:opponents sanc:ranking; do
  name=${route//:/-}
  for visit in 1 2; do
    out=$("$tessar" --headless --seconds 14 --trace --data-dir "$data/$name" --account 1601 --open "$route" \
      --screenshot "$data/$name-$visit.png" 2>&1)
    rc=$?
    if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
    grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
    if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
    if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
      printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
    fi
    grep -q "net: sanc.main.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no main answer" >&2; exit 1; }
    if [ "$route" = sanc:opponents ]; then
      grep -q "net: sanc.\(get\|set\).battle.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "no opponent list" >&2; exit 1; }
    fi
    if [ "$route" = sanc:ranking ] && [ $visit = 2 ]; then
      grep -q "sanc popup: opens RankPopup" <<<"$out" || { printf '%s\n' "$out"; echo "no ranking" >&2; exit 1; }
    fi
    [ -s "$data/$name-$visit.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
  done
done
echo "the Sanc routes opened"
