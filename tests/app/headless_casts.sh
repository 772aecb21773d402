#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with --battle stage:1031 and
# checks that the unattended battle casts skills on both sides (the heroes by the automatic
# switch, the stage's dragon boss from its rotation), that the casts reach their strikes, and that
# the battle still comes to its end.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seed 3 --seconds 60 --trace --data-dir "$data" --account 1101 --battle stage:1031 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
grep -q '^\[trace\] battle: start NORMAL stage 1031$' <<<"$out" || { echo "no battle of stage 1031" >&2; exit 1; }
grep -qE '^\[trace\] skill: cast [0-9]+ by team hero [0-9]+$' <<<"$out" || { echo "no cast by the team" >&2; exit 1; }
grep -qE '^\[trace\] skill: cast [0-9]+ by enemy hero [0-9]+$' <<<"$out" || { echo "no cast by the enemies" >&2; exit 1; }
# A cast that never reaches its strike holds the battle for nothing: each side's must strike.
grep -qE '^\[trace\] skill: team unit [0-9]+ strikes with skill [0-9]+ ' <<<"$out" || { echo "no strike of a team cast" >&2; exit 1; }
grep -qE '^\[trace\] skill: enemy unit [0-9]+ strikes with skill [0-9]+ ' <<<"$out" || { echo "no strike of an enemy cast" >&2; exit 1; }
grep -qE '^\[trace\] battle: (clear|game over)$' <<<"$out" || { echo "the battle never ended" >&2; exit 1; }
exit 0
