#!/usr/bin/env bash
# Runs the client headless as the sandbox's summon sample account with each route of the summon
# screen and checks that the lobby opened it, that the screen asked for its gachas, that the draw
# route's ten-draw was sold and that the picture was written.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in GACHA gacha:2 gacha-draw:2:10; do
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 40 --trace --data-dir "$data/$name" --account 1301 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  grep -q "gacha.get.event.php" <<<"$out" || { printf '%s\n' "$out"; echo "$route asked for no gachas" >&2; exit 1; }
  if [ "$route" = gacha-draw:2:10 ]; then
    grep -q "itemshop.buy.gacha.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$route drew nothing" >&2; exit 1; }
  fi
  if grep -q "labels overlap\|no EN_US row" <<<"$out"; then printf '%s\n' "$out" | grep "overlap\|EN_US"; echo "$route shows overlapping labels or a raw key" >&2; exit 1; fi
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
echo "every summon route opened for the summon sample account"
