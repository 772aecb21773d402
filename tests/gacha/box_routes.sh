#!/usr/bin/env bash
# Runs the client headless with each route of the box, collection and ticker screens and checks
# that the lobby opened it, that it shows no raw key or overlapping label and that the picture
# was written. A route is "ROUTE" on account 1301 or "ACCOUNT@ROUTE".
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in gacha:600 gacha:100 gacha:262 COLLECTION ticker; do
  account=1301
  if [[ $route == *@* ]]; then account=${route%%@*}; route=${route#*@}; fi
  name=${account}-${route//:/-}
  out=$("$tessar" --headless --seconds 30 --trace --data-dir "$data/$name" --account "$account" --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if [ "$route" = gacha:600 ]; then
    grep -q "item.get.box.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$route loaded no box" >&2; exit 1; }
  fi
  if grep -q "labels overlap\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
echo "every box, collection and ticker route opened"
