#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with --battle infinity and
# checks that the lobby starts the tower once, the run is fought to its end in the tower's own
# scene and ends in the tower's result screen, and the client comes back to the lobby.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seed 1 --seconds 90 --trace --data-dir "$data" --account 1101 --battle infinity 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
[ "$(grep -c '^\[trace\] lobby: starts the infinity tower$' <<<"$out")" -eq 1 ] || { echo "the tower was not started once" >&2; exit 1; }
grep -q '^\[trace\] scene: GameSceneInfinity$' <<<"$out" || { echo "no tower scene" >&2; exit 1; }
grep -q '^\[trace\] battle: start INFINITY stage 999999$' <<<"$out" || { echo "no tower run" >&2; exit 1; }
grep -qE '^\[trace\] battle: (clear|game over)$' <<<"$out" || { echo "the run never ended" >&2; exit 1; }
# The sample tower's first level is cleared: the run ends in the tower's result screen, which
# plays to its end before the client leaves.
grep -q '^\[trace\] results: infinity result: floor ' <<<"$out" || { echo "no infinity result screen" >&2; exit 1; }
grep -q '^\[trace\] results: infinity result finished$' <<<"$out" || { echo "the result never finished" >&2; exit 1; }
[ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -ge 2 ] || { echo "no return to the lobby" >&2; exit 1; }
exit 0
