#!/usr/bin/env bash
# Runs the client headless with the league arena's routes: the master grade view (1601), the
# league choice (1602) and the start that ends in the arena battle's versus screen. Each opens,
# shows no raw key or overlapping label and writes its picture.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in 1601@ARENA_INFO 1602@ARENA_INFO 1601@arena:start; do
  account=${route%%@*}
  route=${route#*@}
  name=${account}-${route//:/-}
  out=$("$tessar" --headless --seconds 14 --trace --data-dir "$data/$name" --account "$account" --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  grep -q "net: arena.main.php -> result" <<<"$out" || { echo "$route: no main answer" >&2; exit 1; }
  if [ "$route" = arena:start ]; then
    grep -q "net: arena.start.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "no start" >&2; exit 1; }
    grep -q "scene: GameSceneArena" <<<"$out" || { printf '%s\n' "$out"; echo "no arena battle" >&2; exit 1; }
  fi
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
# The whole road: the lobby, ARENA_INFO, the start, the arena battle, its result post and back
# to ARENA_INFO with a fresh main answer.
out=$("$tessar" --headless --seed 1 --seconds 90 --trace --data-dir "$data/road" --account 1601 --open arena:start 2>&1)
rc=$?
if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "road: exit code $rc" >&2; exit 1; fi
road=$(grep -E '^\[trace\] (net: arena\.[a-z.]+php -> |scene: (GameSceneArena|LobbyScene)$)' <<<"$out" | sed 's/ -> result .*//')
expected='scene: LobbyScene
net: arena.main.php
net: arena.start.php
scene: GameSceneArena
net: arena.set.status.php
scene: LobbyScene
net: arena.main.php'
[ "$(sed 's/^\[trace\] //' <<<"$road")" = "$expected" ] || { printf '%s\n' "$out"; echo "the road went otherwise: $road" >&2; exit 1; }
echo "every arena route opened and the road went back to the panel"
