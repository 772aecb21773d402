#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account on the stage information
# panel's routes: the panel of stage 1011 with the first offered helper and its picture, its
# TEAM button, the lost stage 60011 and the trial stage 70011, and
# the whole road through the start: the helper taken, the start accepted, the battle scene,
# its clear and the way back to the lobby; and an auto repeat of two battles. Seeded: the
# battles' outcome does not hang on the random source.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
run() {
  local route=$1 seconds=$2
  local name=${route//:/-}
  out=$("$tessar" --headless --seconds "$seconds" --seed 1 --trace --data-dir "$data/$name" --account 1101 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
}
expect() {
  grep -q "$1" <<<"$out" || { printf '%s\n' "$out"; echo "no '$1'" >&2; exit 1; }
}
run stage:1011 40
expect '^\[trace\] stage: stage information of 1011 on team 1$'
expect '^\[trace\] net: stage.helper.php -> result 1$'
# The TEAM button once the panel has landed: the team screen follows.
run stage-team:1011 40
expect '^\[trace\] stage: the route presses TEAM on stage 1011$'
expect '^\[trace\] stage: the TEAM button led to the team screen$'
# The lost and trial stages open through their status requests (the lost one with its team).
run stage:60011 40
expect '^\[trace\] net: forgotten.get.status.php -> result 1$'
expect '^\[trace\] net: forgotten.get.team.php -> result 1$'
expect '^\[trace\] stage: stage information of 60011 on team 1$'
run stage:70011 40
expect '^\[trace\] net: ordeal.get.status.php -> result 1$'
expect '^\[trace\] stage: stage information of 70011 on team 1$'
expect '^\[trace\] net: stage.helper.php -> result 1$'
run stage-start:1011 60
expect '^\[trace\] stage: the route presses start on stage 1011$'
expect '^\[trace\] stage: stage start of 1011 accepted$'
expect '^\[trace\] scene: GameScene$'
expect '^\[trace\] battle: scene set up: stage 1011 (NORMAL), team 5,'
expect '^\[trace\] battle: clear$'
[ "$(grep -c '^\[trace\] scene: LobbyScene$' <<<"$out")" -ge 2 ] || { printf '%s\n' "$out"; echo "no way back" >&2; exit 1; }
# An auto repeat of two: the second run starts from the first one's victory, then the lobby.
run stage-auto:1011 200
expect '^\[trace\] battle: auto repeat run 2 of 2$'
[ "$(grep -c '^\[trace\] battle: clear$' <<<"$out")" -ge 2 ] || { printf '%s\n' "$out"; echo "no second clear" >&2; exit 1; }
[ "$(grep -c '^\[trace\] scene: LobbyScene$' <<<"$out")" -ge 2 ] || { printf '%s\n' "$out"; echo "no way back" >&2; exit 1; }
echo "the stage information panel's routes ran for the sample account"
