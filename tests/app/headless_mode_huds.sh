#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with each mode HUD route
# (--open HUD_ARENA, ...) and checks that the lobby starts one battle of that mode, fought in the
# mode's scene under its controller and battle HUD, that the battle reaches its result through
# the HUD and stays on it (no return to the lobby), that the sky arena's buff route sees a wave
# buff chosen, and that a picture of the HUD during the fight is written.
set -u
tessar=$1
data=$2
for road in "ARENA GameSceneArena" "SANC GameSceneSanc" "AWAR GameSceneAWar" "PVP GameScenePVP" \
  "FMATCH GameSceneFMatch" "MAZE GameSceneMaze" "GUILDWAR GameSceneGuildWar" "RAID GameSceneRaid" \
  "SKY_ARENA GameSceneSkyArena" "SKY_ARENA_BUFF GameSceneSkyArena"; do
  read -r mode scene <<<"$road"
  rm -rf "$data/$mode"
  mkdir -p "$data/$mode"
  out=$("$tessar" --headless --seed 1 --seconds 150 --trace --data-dir "$data/$mode/run" --account 1101 --open "HUD_$mode" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$mode: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening HUD_$mode\$" <<<"$out" || { echo "$mode: the route never opened" >&2; exit 1; }
  grep -q "^\[trace\] lobby: starts a .* battle" <<<"$out" || { printf '%s\n' "$out"; echo "$mode: no battle started" >&2; exit 1; }
  grep -q "^\[trace\] scene: $scene\$" <<<"$out" || { printf '%s\n' "$out"; echo "$mode: no $scene" >&2; exit 1; }
  grep -q '^\[trace\] battle hud: panel OpenVictoryPopup$' <<<"$out" || { printf '%s\n' "$out"; echo "$mode: no result" >&2; exit 1; }
  [ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -eq 1 ] || { echo "$mode: the held result left" >&2; exit 1; }
  if [ "$mode" = SKY_ARENA_BUFF ]; then
    grep -q '^\[trace\] sky arena: team wave buff [0-9]' <<<"$out" || { printf '%s\n' "$out"; echo "$mode: no wave buff chosen" >&2; exit 1; }
  fi
  out=$("$tessar" --headless --seed 1 --seconds 20 --trace --data-dir "$data/$mode/shot" --account 1101 --open "HUD_$mode" \
    --screenshot "$data/$mode/hud.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$mode: exit code $rc" >&2; exit 1; fi
  [ "$(grep '^\[trace\] scene: ' <<<"$out" | tail -1)" = "[trace] scene: $scene" ] || { echo "$mode: the picture is not of $scene" >&2; exit 1; }
  grep -q '^\[trace\] .*\(: the fight starts\|: round 1 starts\)$' <<<"$out" || { echo "$mode: the picture is before the fight" >&2; exit 1; }
  if grep -q '^\[trace\] battle hud: panel OpenVictoryPopup$' <<<"$out"; then echo "$mode: the picture is after the fight" >&2; exit 1; fi
  [ -s "$data/$mode/hud.png" ] || { echo "$mode: no screenshot" >&2; exit 1; }
done
echo "every mode HUD route fought its battle to its result"
