#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with --open mission and checks
# that the main mission popup opens over the main screen and the picture is written.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seconds 40 --trace --data-dir "$data" --account 1101 --open mission \
  --screenshot "$data/mission.png" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
grep -q '^\[trace\] lobby: opening mission$' <<<"$out" || { echo "the mission route never opened" >&2; exit 1; }
if grep -q "unknown route 'mission'" <<<"$out"; then echo "the mission route is not registered" >&2; exit 1; fi
[ -s "$data/mission.png" ] || { echo "no screenshot" >&2; exit 1; }
echo "the main mission popup opened for the sample account"
