#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with the stage road's routes
# (the adventure map, the special list, the list of chapter 101) and checks that each screen
# was built from the account's progress and that its picture was written.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
check() {
  local route=$1 expect=$2
  local name=${route//:/-}
  out=$("$tessar" --headless --seconds 40 --trace --data-dir "$data/$name" --account 1101 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  grep -q "$expect" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no '$expect'" >&2; exit 1; }
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
}
# Progress at stage 1023: region 1 open and region 2 shown closed, at chapter 102.
check DUNGEON '^\[trace\] stage: map of 2 regions at chapter 102$'
# The opened weapon forge, the daily, special and guerrilla stages and the chapter for keys.
check SPECIAL_STAGE '^\[trace\] stage: special list of 5 chapters$'
check chapter:101 '^\[trace\] stage: chapter 101 with 5 stages$'
echo "the stage road's routes opened for the sample account"
