#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with --battle stage:1011 and
# checks that the lobby starts that stage once, through the stage start, the battle is fought to
# its end (a clear or a loss; seed 1 clears it, through the clear post, the reward tokens, the
# quests and the victory panel), and the client comes back to the lobby.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seed 1 --seconds 60 --trace --data-dir "$data" --account 1101 --battle stage:1011 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
[ "$(grep -c '^\[trace\] lobby: starts stage 1011$' <<<"$out")" -eq 1 ] || { echo "the stage was not started once" >&2; exit 1; }
grep -q '^\[trace\] battle: start NORMAL stage 1011$' <<<"$out" || { echo "no battle of stage 1011" >&2; exit 1; }
# The battle follows the stage start's answer, as a tap on START does: the server charges the
# stamina and names the stage's experience and coins, which the victory counts up.
started=$(grep -n '^\[trace\] net: stage.start.php -> result 1$' <<<"$out" | head -1 | cut -d: -f1)
fought=$(grep -n '^\[trace\] battle: start NORMAL stage 1011$' <<<"$out" | head -1 | cut -d: -f1)
[ -n "$started" ] && [ "$started" -lt "$fought" ] || { echo "the battle did not follow a stage start" >&2; exit 1; }
grep -qE '^\[trace\] battle: (clear|game over)$' <<<"$out" || { echo "the battle never ended" >&2; exit 1; }
# A clear goes through its post, the reward tokens, the quests and the victory panel.
if grep -q '^\[trace\] battle: clear$' <<<"$out"; then
  for step in 'net: stage.clear.php -> result 1' 'battle: reward popup' 'battle: quests: ' 'battle: victory panel'; do
    grep -q "^\[trace\] $step" <<<"$out" || { echo "the clear road lacks '$step'" >&2; exit 1; }
  done
fi
[ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -ge 2 ] || { echo "no return to the lobby" >&2; exit 1; }
exit 0
