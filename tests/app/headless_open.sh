#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with --open OPTION and checks
# that it arrives in the lobby as that account, opens the options panel and writes the picture.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seconds 40 --trace --data-dir "$data" --account 1101 --open OPTION \
  --screenshot "$data/option.png" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
grep -q '^\[trace\] lobby: arrived as Lobby Warden on world ' <<<"$out" || { echo "not the sample account" >&2; exit 1; }
grep -q '^\[trace\] lobby: opening OPTION$' <<<"$out" || { echo "the options panel never opened" >&2; exit 1; }
if grep -q '^\[trace\] scene: JoinScene$' <<<"$out"; then echo "the sample account was named again" >&2; exit 1; fi
[ -s "$data/option.png" ] || { echo "no screenshot" >&2; exit 1; }
# An unknown route is logged, and the lobby stays.
out=$("$tessar" --headless --seconds 30 --trace --data-dir "$data" --account 1101 --open NO_SUCH_SCREEN 2>&1)
grep -q "lobby: unknown route 'NO_SUCH_SCREEN'" <<<"$out" || { echo "an unknown route was not logged" >&2; exit 1; }
echo "the options panel opened for the sample account"
