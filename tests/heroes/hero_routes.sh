#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with each route of the heroes
# library and checks that the lobby opened it and that the picture was written.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in cells leader-hero hero-image evolution hero-tokens card:stage card:sheet temple card:skin card:potential; do
  out=$("$tessar" --headless --seconds 40 --trace --data-dir "$data/$route" --account 1101 --open "$route" \
    --screenshot "$data/$route.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "is not registered" <<<"$out"; then echo "$route asked for a page nobody registered" >&2; exit 1; fi
  if [[ $route == card:* ]] && ! grep -q "the hero card shows hero" <<<"$out"; then printf '%s\n' "$out"; echo "$route never showed the hero card" >&2; exit 1; fi
  [ -s "$data/$route.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
echo "every heroes route opened for the sample account"
