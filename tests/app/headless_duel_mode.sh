#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with --battle MODE and checks
# that the lobby starts one battle of that mode, the mode's scene fights it, the result is
# posted with the mode's command (each post answered by the sandbox) or, in the friend match,
# not at all, the mode's result screen opens (the test arena loops instead) and the client
# comes back to the lobby.
#   headless_duel_mode.sh TESSAR DATA_DIR MODE SCENE COMMAND POSTS RESULT_LINE
set -u
tessar=$1
data=$2
mode=$3
scene=$4
command=$5
posts=$6
result=$7
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seed 1 --seconds 240 --trace --data-dir "$data" --account 1101 --battle "$mode" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
[ "$(grep -c "^\[trace\] lobby: starts a $mode battle against a sample opponent$" <<<"$out")" -eq 1 ] || { echo "the battle was not started once" >&2; exit 1; }
grep -q "^\[trace\] scene: $scene$" <<<"$out" || { echo "no $scene" >&2; exit 1; }
if [ "$command" = "-" ]; then
  if grep -q 'set.status.php' <<<"$out"; then echo "a result was sent" >&2; exit 1; fi
else
  [ "$(grep -c "^\[trace\] net: $command -> result 1$" <<<"$out")" -eq "$posts" ] || { echo "$command was not answered $posts times" >&2; exit 1; }
fi
grep -q "^\[trace\] $result" <<<"$out" || { echo "no '$result'" >&2; exit 1; }
[ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -ge 2 ] || { echo "no return to the lobby" >&2; exit 1; }
exit 0
