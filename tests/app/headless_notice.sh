#!/usr/bin/env bash
# Runs the client headless with no time limit (stopped from outside after a while) and checks
# that it says in one line what it does and prints the road's main steps, not every trace line.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$(timeout -s INT 25 "$tessar" --headless --data-dir "$data" --account 1101 2>&1)
printf '%s\n' "$out"
grep -q '^tessar: no display, so the client runs headless and keeps running; press Ctrl+C' <<<"$out" ||
  { echo "no line on what the run does" >&2; exit 1; }
grep -q '^\[trace\] scene: LobbyScene$' <<<"$out" || { echo "the main steps were not printed" >&2; exit 1; }
grep -q '^\[trace\] lobby: arrived' <<<"$out" || { echo "the arrival was not printed" >&2; exit 1; }
if grep -q '^\[trace\] net:' <<<"$out"; then echo "every trace line was printed" >&2; exit 1; fi
echo "the headless run said what it does and printed its main steps"
