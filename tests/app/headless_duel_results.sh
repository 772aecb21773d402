#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with each duel result route
# (--open RESULT_ARENA, RESULT_AWAR, RESULT_SANC, RESULT_PVP) and checks that the stand-in battle
# of that mode ends, its result screen opens from the sandbox's answer, and the picture is written.
set -u
tessar=$1
data=$2
for mode in ARENA AWAR SANC PVP; do
  rm -rf "$data/$mode"
  mkdir -p "$data/$mode"
  out=$("$tessar" --headless --seconds 30 --trace --data-dir "$data/$mode" --account 1101 --open "RESULT_$mode" \
    --screenshot "$data/$mode/result.png" 2>&1)
  rc=$?
  printf '%s\n' "$out"
  if [ $rc -ne 0 ]; then echo "$mode: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening RESULT_$mode\$" <<<"$out" || { echo "$mode: the route never opened" >&2; exit 1; }
  grep -q '^\[trace\] scene: DuelResultScene$' <<<"$out" || { echo "$mode: no stand-in battle" >&2; exit 1; }
  grep -q "^\[trace\] battle: end of the $mode stand-in battle\$" <<<"$out" || { echo "$mode: the battle never ended" >&2; exit 1; }
  grep -q "^\[trace\] battle: result screen $mode\$" <<<"$out" || { echo "$mode: no result screen" >&2; exit 1; }
  [ -s "$data/$mode/result.png" ] || { echo "$mode: no screenshot" >&2; exit 1; }
done
echo "every duel result screen opened"
