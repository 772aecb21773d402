#!/usr/bin/env bash
# Runs the client headless with the defence war's routes on account 1702: the panel's basic view
# and its tower shop. Each opens, shows no raw key or overlapping label and writes its picture.
# Then the whole road: the panel, the start, the versus screen, the battle, its result post and
# back to the panel with a fresh main answer.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in AWAR_INFO awar:tower; do
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 14 --trace --data-dir "$data/$name" --account 1702 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  grep -q "net: defense.main.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no main answer" >&2; exit 1; }
  grep -q "awar: the defence war is drawn" <<<"$out" || { printf '%s\n' "$out"; echo "$route: not drawn" >&2; exit 1; }
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
out=$("$tessar" --headless --seed 1 --seconds 120 --trace --data-dir "$data/road" --account 1702 --open awar:start 2>&1)
rc=$?
if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "road: exit code $rc" >&2; exit 1; fi
grep -q "versus: awar versus screen" <<<"$out" || { printf '%s\n' "$out"; echo "no versus screen" >&2; exit 1; }
road=$(grep -E '^\[trace\] (net: defense\.[a-z.]+php -> |scene: (GameSceneAWar|LobbyScene)$)' <<<"$out" | sed 's/ -> result .*//')
expected='scene: LobbyScene
net: defense.main.php
net: defense.start.php
scene: GameSceneAWar
net: defense.set.status.php
scene: LobbyScene
net: defense.main.php'
[ "$(sed 's/^\[trace\] //' <<<"$road")" = "$expected" ] || { printf '%s\n' "$out"; echo "the road went otherwise: $road" >&2; exit 1; }
grep -q "net: defense.set.status.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "the result was refused" >&2; exit 1; }
echo "every defence-war route opened and the road went back to the panel"
