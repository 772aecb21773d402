#!/usr/bin/env bash
# Runs the client headless as the inventory sample account with the option-card combine and
# upgrade routes and checks that each popup opened (the combine count came, the main card was
# set, the combine of five cards was answered) and that the picture was written.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
check() {
  local route=$1 expect=$2
  local name=${route//:/-}
  out=$("$tessar" --headless --seconds 20 --trace --data-dir "$data/$name" --account 1301 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  grep -qF "$expect" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no '$expect'" >&2; exit 1; }
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
}
check combine "[trace] card combine: combines left 10/10"
check upgrade:12320 "[trace] card upgrade: main card 12320, 2 material slots, cost 10000"
check combine:go "[trace] card combine: combined card"
echo "the combine, upgrade and combine-and-result routes opened for the inventory sample account"
