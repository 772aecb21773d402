#!/usr/bin/env bash
# Runs the later-skill-effects account headless with --battle stage:1011 and stops the client
# in the middle of its first casts (the skin swap of 316, the growing hit of 271, the element
# double of 218, each with its slow motion), then once more while hero 708 stands at double
# size: both runs exit cleanly and write their screenshots. The road's battle starts once the
# lobby's alert banner has played out its queue, about three seconds after the lobby shows.
set -u
tessar=$1
data=$2
for seconds in 19 26; do
  rm -rf "$data"
  mkdir -p "$data"
  shot="$data/../skill-swap-$seconds.png"
  rm -f "$shot"
  out=$("$tessar" --headless --seed 3 --seconds "$seconds" --trace --data-dir "$data" --account 1104 --battle stage:1011 --screenshot "$shot" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "exit code $rc after $seconds s" >&2; exit 1; fi
  grep -qE '^\[trace\] skill: cast 316 by team hero 708$' <<<"$out" || { echo "316 was not cast within $seconds s" >&2; exit 1; }
  [ -s "$shot" ] || { echo "no screenshot after $seconds s" >&2; exit 1; }
done
exit 0
