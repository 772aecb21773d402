#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with each duel result route
# (--open RESULT_ARENA, RESULT_AWAR, RESULT_SANC, RESULT_PVP) and checks that the lobby starts one
# battle of that mode in its own scene, the battle posts its result to the sandbox and ends in
# the mode's result screen, and the unattended screen leaves for the lobby; the ":hold" form keeps
# the screen up and its picture is written (within 90 s: the arena battle of seed 1 is lost after
# more than a minute).
set -u
tessar=$1
data=$2
for road in "ARENA arena GameSceneArena arena.set.status.php" "AWAR awar GameSceneAWar defense.set.status.php" \
  "SANC sanc GameSceneSanc sanc.set.status.php" "PVP pvp GameScenePVP battle.set.status.php"; do
  read -r mode battle scene command <<<"$road"
  rm -rf "$data/$mode"
  mkdir -p "$data/$mode"
  out=$("$tessar" --headless --seed 1 --seconds 150 --trace --data-dir "$data/$mode/run" --account 1101 --open "RESULT_$mode" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$mode: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening RESULT_$mode\$" <<<"$out" || { echo "$mode: the route never opened" >&2; exit 1; }
  grep -q "^\[trace\] scene: $scene\$" <<<"$out" || { printf '%s\n' "$out"; echo "$mode: no $scene" >&2; exit 1; }
  [ "$(grep -c "^\[trace\] net: $command -> result 1\$" <<<"$out")" -eq 1 ] || { printf '%s\n' "$out"; echo "$mode: the result was not posted once" >&2; exit 1; }
  grep -q "^\[trace\] battle: result screen $mode\$" <<<"$out" || { printf '%s\n' "$out"; echo "$mode: no result screen" >&2; exit 1; }
  [ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -ge 2 ] || { echo "$mode: no return to the lobby" >&2; exit 1; }
  out=$("$tessar" --headless --seed 1 --seconds 90 --trace --data-dir "$data/$mode/held" --account 1101 --open "RESULT_$mode:hold" \
    --screenshot "$data/$mode/result.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$mode:hold: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] battle: result screen $mode\$" <<<"$out" || { echo "$mode:hold: no result screen" >&2; exit 1; }
  [ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -eq 1 ] || { echo "$mode:hold: the screen left" >&2; exit 1; }
  [ -s "$data/$mode/result.png" ] || { echo "$mode: no screenshot" >&2; exit 1; }
done
echo "every duel result route played its battle to its result screen"
