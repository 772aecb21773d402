#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with --battle pvp and checks
# that the lobby starts one PvP battle against the sample opponent, the battle is fought in the
# PvP scene and posts its result once, the PvP result screen opens and the client comes back to
# the lobby.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seed 7 --seconds 300 --trace --data-dir "$data" --account 1101 --battle pvp 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
[ "$(grep -c '^\[trace\] lobby: starts a PvP battle against a sample opponent$' <<<"$out")" -eq 1 ] || { echo "the battle was not started once" >&2; exit 1; }
grep -q '^\[trace\] scene: GameScenePVP$' <<<"$out" || { echo "no PvP scene" >&2; exit 1; }
grep -q '^\[trace\] pvp: the fight starts$' <<<"$out" || { echo "the fight never started" >&2; exit 1; }
[ "$(grep -c '^\[trace\] net: battle.set.status.php -> result 1$' <<<"$out")" -eq 1 ] || { echo "the result was not posted once" >&2; exit 1; }
grep -q '^\[trace\] battle hud: panel OpenVictoryPopup$' <<<"$out" || { echo "no PvP result screen" >&2; exit 1; }
[ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -ge 2 ] || { echo "no return to the lobby" >&2; exit 1; }
exit 0
