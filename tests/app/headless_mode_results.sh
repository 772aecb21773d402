#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with each result route and
# checks that the stand-in battle opens its mode's result screen (the guild war after its result
# post), that the unattended screen leaves, and that the client comes back to the lobby.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for kind in memory raid fmatch guildwar; do
  rm -rf "$data/run"
  out=$("$tessar" --headless --seconds 150 --trace --data-dir "$data/run" --account 1101 --open "result:$kind" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$kind: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] battle: result screen $kind\$" <<<"$out" || { printf '%s\n' "$out"; echo "$kind: no result screen" >&2; exit 1; }
  grep -q "^\[trace\] battle: result screen $kind leaves\$" <<<"$out" || { echo "$kind: the screen never left" >&2; exit 1; }
  [ "$(grep -c '^\[trace\] lobby: arrived as Lobby Warden' <<<"$out")" -ge 2 ] || { echo "$kind: no return to the lobby" >&2; exit 1; }
  if [ "$kind" = guildwar ]; then
    grep -q '^\[trace\] net: gbattle.set.status.php -> result 1$' <<<"$out" || { echo "guildwar: no result post" >&2; exit 1; }
  fi
done
echo "every result route opened its screen and came back to the lobby"
