#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with --battle replay and checks
# that the lobby plays the replay of a sample PvP battle once, the replay is fought in the PvP
# scene, sends no result post, and the client comes back to the lobby (a replay may run to its
# 200 s limit, so the run is given 300 s of virtual time).
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seconds 300 --seed 7 --trace --data-dir "$data" --account 1101 --battle replay 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
[ "$(grep -c '^\[trace\] lobby: plays the replay of a sample PvP battle$' <<<"$out")" -eq 1 ] || { echo "the replay was not started once" >&2; exit 1; }
grep -q '^\[trace\] scene: GameScenePVP$' <<<"$out" || { echo "no PvP scene" >&2; exit 1; }
grep -q '^\[trace\] pvp: replay set up' <<<"$out" || { echo "no replay" >&2; exit 1; }
grep -q '^\[trace\] pvp: the fight starts$' <<<"$out" || { echo "the fight never started" >&2; exit 1; }
if grep -q 'battle\.set\.' <<<"$out"; then echo "a replay posted a result" >&2; exit 1; fi
[ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -ge 2 ] || { echo "no return to the lobby" >&2; exit 1; }
exit 0
