#!/usr/bin/env bash
# Runs the client headless with the event arena's and the test arena's panels on account 1601
# (an open event season with slot rules and rented heroes, two test setups). Each opens, shows
# no raw key or overlapping label, draws its main answer and writes its picture.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in EVENT_ARENA_INFO@event.arena.main.php TEST_ARENA_INFO@Rts/rts.main.php event:rent@event.arena.main.php; do
  command=${route#*@}
  route=${route%%@*}
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 10 --trace --data-dir "$data/$name" --account 1601 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  grep -q "net: $command -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no main answer" >&2; exit 1; }
  if [ "$route" = event:rent ]; then
    grep -q "eventarena: the route places rented hero" <<<"$out" || { printf '%s\n' "$out"; echo "no rented hero placed" >&2; exit 1; }
  fi
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
# A test run with a repeat count of 3, played by taps: three battles against the scheduled
# run's opponent, then the test arena panel again.
play=$(dirname "$0")/../../e2e/plays/test_arena.play
mkdir -p "$data/run/shots"
out=$("$tessar" --headless --trace --data-dir "$data/run/data" --play "$play" --shots "$data/run/shots" 2>&1)
rc=$?
if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "test run: exit code $rc" >&2; exit 1; fi
road=$(grep -E '^\[trace\] (net: Rts/[a-z.]+php -> |scene: (GameSceneArena|LobbyScene)$)' <<<"$out" | sed 's/ -> result .*//; s/^\[trace\] //')
expected='scene: LobbyScene
net: Rts/rts.main.php
net: Rts/rts.schedule.php
net: Rts/rts.get.team.php
scene: GameSceneArena
net: Rts/rts.set.status.php
net: Rts/rts.get.team.php
scene: GameSceneArena
net: Rts/rts.set.status.php
net: Rts/rts.get.team.php
scene: GameSceneArena
net: Rts/rts.set.status.php
scene: LobbyScene
net: Rts/rts.main.php'
[ "$road" = "$expected" ] || { printf '%s\n' "$out"; echo "the test run went otherwise: $road" >&2; exit 1; }
echo "the event and test arena panels opened and the test run played three times"
