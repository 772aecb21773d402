#!/usr/bin/env bash
# Runs the client headless with the pillage PvP routes on account 1701: the panel, the search
# that shows an opponent, the battle mail's revenge popup and the friend match against 1601. Each opens, shows no raw key or
# overlapping label and writes its picture. Then the whole road: the panel, the search, the
# start, the PvP battle, its result post and back to the panel with a fresh main answer.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in PVP_INFO pvp:opponent revenge fmatch; do
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 14 --trace --data-dir "$data/$name" --account 1701 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  if [ "$route" != revenge ] && [ "$route" != fmatch ]; then
    grep -q "net: battle.main.php -> result 1" <<<"$out" || { echo "$route: no main answer" >&2; exit 1; }
  fi
  if [ "$route" = pvp:opponent ]; then
    grep -q "net: battle.match.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "no match" >&2; exit 1; }
  fi
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
out=$("$tessar" --headless --seed 1 --seconds 90 --trace --data-dir "$data/road" --account 1701 --open pvp:start 2>&1)
rc=$?
if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "road: exit code $rc" >&2; exit 1; fi
road=$(grep -E '^\[trace\] (net: battle\.[a-z.]+php -> |scene: (GameScenePVP|LobbyScene)$)' <<<"$out" | sed 's/ -> result .*//')
expected='scene: LobbyScene
net: battle.main.php
net: battle.match.php
net: battle.start.php
scene: GameScenePVP
net: battle.set.status.php
scene: LobbyScene
net: battle.main.php
net: battle.main.php'
[ "$(sed 's/^\[trace\] //' <<<"$road")" = "$expected" ] || { printf '%s\n' "$out"; echo "the road went otherwise: $road" >&2; exit 1; }
echo "every pvp route opened and the road went back to the panel"
