#!/usr/bin/env bash
# Runs the client headless as the lobby sample account with the result screens' routes: a quick
# pass of stage 1011 sent to the sandbox and shown in its popup, and the battle statistics popup
# over sample statistics, each with its picture.
set -u
tessar=$1
data=$2
run() {
  local route=$1 expect=$2
  rm -rf "$data/$route"
  mkdir -p "$data/$route"
  local out
  out=$("$tessar" --headless --seconds 40 --trace --data-dir "$data/$route" --account 1101 --open "$route" \
    --screenshot "$data/$route.png" 2>&1)
  local rc=$?
  printf '%s\n' "$out"
  if [ $rc -ne 0 ]; then echo "$route: exit code $rc" >&2; return 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { echo "$route never opened" >&2; return 1; }
  grep -q "^\[trace\] results: $expect\$" <<<"$out" || { echo "$route: no '$expect'" >&2; return 1; }
  [ -s "$data/$route.png" ] || { echo "$route: no screenshot" >&2; return 1; }
}
run quick-pass "quick pass of stage 1011: 3 codes" || exit 1
run result-detail "statistics popup shown" || exit 1
exit 0
