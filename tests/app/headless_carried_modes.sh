#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with --battle MODE and checks
# that the lobby starts one battle of that mode against its sample opponent, the battle is
# fought in the mode's scene and posts its result once (a guild war also each stair below the
# top), the mode's result screen opens and the client comes back to the lobby. In the defence war
# the defender fields five heroes and a bench, and a tower fires at least once.
# Arguments: the client, a data folder, the mode, its scene, its result command, its trace area.
set -u
tessar=$1
data=$2
mode=$3
scene=$4
command=$5
area=$6
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seed 1 --seconds 150 --trace --data-dir "$data" --account 1101 --battle "$mode" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
[ "$(grep -c "^\[trace\] lobby: starts a $mode battle against a sample opponent\$" <<<"$out")" -eq 1 ] || { echo "the battle was not started once" >&2; exit 1; }
grep -q "^\[trace\] scene: $scene\$" <<<"$out" || { echo "no $scene" >&2; exit 1; }
grep -q "^\[trace\] $area: the fight starts\$" <<<"$out" || { echo "the fight never started" >&2; exit 1; }
[ "$(grep -c "^\[trace\] net: $command -> result 1\$" <<<"$out")" -eq 1 ] || { echo "the result was not posted once" >&2; exit 1; }
if [ "$mode" = awar ]; then
  # The sample defender fields a tower and five heroes, as a defence team does, and a bench of
  # three: its stand-by title counts 3 of 3, never a negative total.
  grep -q '^\[trace\] awar: set up: [0-9]* with [0-9]* standing by, against 6 with 3$' <<<"$out" ||
    { echo "the defender does not field a tower, five heroes and a bench of three" >&2; exit 1; }
  grep -q '^\[trace\] battle: \(team\|enemy\) tower fires at' <<<"$out" || { echo "no tower ever fired" >&2; exit 1; }
  if grep -q "no figure asset 'enemy_494'" <<<"$out"; then echo "the defender's tower has no figure" >&2; exit 1; fi
fi
if [ "$mode" = guildwar ]; then
  [ "$(grep -c '^\[trace\] net: gbattle.set.stair.php -> result 1$' <<<"$out")" -eq 2 ] || { echo "the two lower stairs were not posted" >&2; exit 1; }
fi
grep -q '^\[trace\] battle hud: panel OpenVictoryPopup$' <<<"$out" || { echo "no result screen" >&2; exit 1; }
[ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -ge 2 ] || { echo "no return to the lobby" >&2; exit 1; }
exit 0
