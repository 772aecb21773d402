#!/usr/bin/env bash
# Runs the client headless with no time limit (stopped from outside once in the lobby) and checks
# that it says in one line what it does and prints the road's main steps, not every trace line.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data/world"
# Stopped with Ctrl+C's signal once it has printed the lobby's arrival (the last step checked
# below), or when it ends by itself; a run that never gets there is stopped after ten minutes.
log="$data/run.log"
# Job control on: a command a script starts in the background would otherwise ignore SIGINT.
set -m
"$tessar" --headless --data-dir "$data/world" --account 1101 >"$log" 2>&1 &
pid=$!
for _ in $(seq 1 6000); do
  grep -q '^\[trace\] lobby: arrived' "$log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -INT "$pid" 2>/dev/null
wait "$pid"
out=$(cat "$log")
printf '%s\n' "$out"
grep -q '^tessar: no display, so the client runs headless and keeps running; press Ctrl+C' <<<"$out" ||
  { echo "no line on what the run does" >&2; exit 1; }
grep -q '^\[trace\] scene: LobbyScene$' <<<"$out" || { echo "the main steps were not printed" >&2; exit 1; }
grep -q '^\[trace\] lobby: arrived' <<<"$out" || { echo "the arrival was not printed" >&2; exit 1; }
if grep -q '^\[trace\] net:' <<<"$out"; then echo "every trace line was printed" >&2; exit 1; fi
echo "the headless run said what it does and printed its main steps"
