#!/usr/bin/env bash
# Starts the client again, headless, on the data folder the new player's play left behind and
# checks that the player comes back as the one named in the play, out of the tutorial: no
# tutorial step shows and a bottom menu opens.
# Usage: new_player_again.sh TESSAR DATA
set -u
tessar=$1
data=$2
[ -d "$data" ] || { echo "no data folder from the new player's play at $data" >&2; exit 1; }
out=$("$tessar" --headless --seconds 40 --trace --data-dir "$data" --open TEAM 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
grep -q '^\[trace\] lobby: arrived as Mirela' <<<"$out" || { echo "the player did not come back as Mirela" >&2; exit 1; }
if grep -q '^\[trace\] tutorial: step' <<<"$out"; then echo "the tutorial showed again" >&2; exit 1; fi
if grep -q 'waits until the tutorial ends' <<<"$out"; then echo "a menu still waits for the tutorial" >&2; exit 1; fi
grep -q '^\[trace\] lobby: opening TEAM' <<<"$out" || { echo "the TEAM menu did not open" >&2; exit 1; }
echo "the new player came back out of the tutorial"
