#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with each mode HUD route
# (--open HUD_ARENA, ...) and checks that the mode's battle HUD opens over the stand-in
# controller, that the duel modes' ready panel hands over to the controller, that the battle
# reaches its result through the HUD, and that the picture is written.
set -u
tessar=$1
data=$2
for mode in ARENA SANC AWAR PVP FMATCH MAZE GUILDWAR RAID SKY_ARENA SKY_ARENA_BUFF; do
  rm -rf "$data/$mode"
  mkdir -p "$data/$mode"
  out=$("$tessar" --headless --seconds 45 --trace --data-dir "$data/$mode" --account 1101 --open "HUD_$mode" \
    --screenshot "$data/$mode/hud.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$mode: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening HUD_$mode\$" <<<"$out" || { echo "$mode: the route never opened" >&2; exit 1; }
  grep -q '^\[trace\] scene: ModeHudScene$' <<<"$out" || { echo "$mode: no mode HUD scene" >&2; exit 1; }
  grep -q "^\[trace\] battle: mode HUD stand-in $mode\$" <<<"$out" || { echo "$mode: no stand-in" >&2; exit 1; }
  grep -q '^\[trace\] battle: ready panel finished$' <<<"$out" || { echo "$mode: the battle never started" >&2; exit 1; }
  grep -q "^\[trace\] battle: result screen $mode\$" <<<"$out" || { echo "$mode: no result" >&2; exit 1; }
  if [ "$mode" = SKY_ARENA_BUFF ]; then
    grep -q '^\[trace\] battle: wave buff ' <<<"$out" || { echo "$mode: no wave buff chosen" >&2; exit 1; }
  fi
  [ -s "$data/$mode/hud.png" ] || { echo "$mode: no screenshot" >&2; exit 1; }
done
echo "every mode HUD reached its result"
