#!/usr/bin/env bash
# Runs the client headless as the lobby sample account with --open tutorial:2101 and checks that
# the tutorial overlay shows the touch step over the main screen and writes the picture.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seconds 30 --trace --data-dir "$data" --account 1101 --open tutorial:2101 \
  --screenshot "$data/tutorial.png" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
grep -q '^\[trace\] lobby: opening tutorial:2101$' <<<"$out" || { echo "the route never opened" >&2; exit 1; }
grep -q '^\[trace\] tutorial: step 2101$' <<<"$out" || { echo "the step never showed" >&2; exit 1; }
if grep -q 'is not in the tutorial table' <<<"$out"; then echo "the sandbox's table lacks the step" >&2; exit 1; fi
[ -s "$data/tutorial.png" ] || { echo "no screenshot" >&2; exit 1; }
echo "the tutorial's touch step showed over the main screen"
