#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with each route of the TEAM
# menu and checks that the lobby opened it and that the picture was written.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in TEAM team:pvp team:sanc profile profile:defense; do
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 40 --trace --data-dir "$data/$name" --account 1101 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "no team mode" <<<"$out"; then echo "$route named no mode" >&2; exit 1; fi
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
echo "every team route opened for the sample account"
