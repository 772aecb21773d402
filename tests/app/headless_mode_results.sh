#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with each result route and
# checks that the lobby starts one battle of that mode, fought in the mode's scene under its
# controller and HUD, that the battle ends in the mode's own result screen (the guild war after
# its result post), that the unattended screen leaves and the client comes back to the lobby.
# The ":hold" form keeps the screen up: its picture is written.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for road in "memory memory GameSceneMemory" "raid raid GameSceneRaid" "fmatch fmatch GameSceneFMatch" \
  "guildwar guildwar GameSceneGuildWar"; do
  read -r kind mode scene <<<"$road"
  rm -rf "$data/run"
  out=$("$tessar" --headless --seed 1 --seconds 150 --trace --data-dir "$data/run" --account 1101 --open "result:$kind" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$kind: exit code $rc" >&2; exit 1; fi
  [ "$(grep -c "^\[trace\] lobby: starts a $mode battle against a sample opponent\$" <<<"$out")" -eq 1 ] ||
    { printf '%s\n' "$out"; echo "$kind: the battle was not started once" >&2; exit 1; }
  grep -q "^\[trace\] scene: $scene\$" <<<"$out" || { printf '%s\n' "$out"; echo "$kind: no $scene" >&2; exit 1; }
  grep -q "^\[trace\] battle: result screen $kind\$" <<<"$out" || { printf '%s\n' "$out"; echo "$kind: no result screen" >&2; exit 1; }
  grep -q '^\[trace\] battle hud: panel OpenVictoryPopup$' <<<"$out" || { echo "$kind: the HUD never opened the result" >&2; exit 1; }
  [ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -ge 2 ] || { printf '%s\n' "$out"; echo "$kind: no return to the lobby" >&2; exit 1; }
  if [ "$kind" = guildwar ]; then
    grep -q '^\[trace\] net: gbattle.set.status.php -> result 1$' <<<"$out" || { echo "guildwar: no result post" >&2; exit 1; }
  fi
done
# Held, the raid's result stays on screen to the end of the run.
rm -rf "$data/run"
out=$("$tessar" --headless --seed 1 --seconds 60 --trace --data-dir "$data/run" --account 1101 --open result:raid:hold \
  --screenshot "$data/raid.png" 2>&1)
rc=$?
if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "raid:hold: exit code $rc" >&2; exit 1; fi
grep -q '^\[trace\] battle: result screen raid$' <<<"$out" || { printf '%s\n' "$out"; echo "raid:hold: no result screen" >&2; exit 1; }
[ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -eq 1 ] || { echo "raid:hold: the screen left" >&2; exit 1; }
[ -s "$data/raid.png" ] || { echo "raid:hold: no picture" >&2; exit 1; }
echo "every result route played its battle to its result screen and came back to the lobby"
