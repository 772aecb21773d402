#!/usr/bin/env bash
# Runs the client headless on the mailbox sample account (1950) with each
# mail route: the mailbox or the lotto ticket opens, shows no raw key or overlapping label and
# its picture is written with the texts it must show.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
# route|text|text...: the texts each picture shows.
checks=(
  "MESSAGE|Mailbox|Rewards|Battles|Friends|Claim|Welcome gems"
  "ticket:3777|1st prize: 7777|2nd prize: ends in 777|x15|Claim"
)
for entry in "${checks[@]}"; do
  IFS='|' read -r -a parts <<<"$entry"
  route=${parts[0]}
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 20 --trace --data-dir "$data/$name" --account 1950 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
  script="$data/$name.play"
  {
    echo "# args: --account 1950 --open $route"
    echo 'wait text "Download" within 30'
    echo 'tap "OK"'
    echo 'tap "GAME START" within 30'
    echo "wait trace \"lobby: opening $route\" within 60"
    for text in "${parts[@]:1}"; do echo "wait text \"$text\" within 10"; done
    echo "shot $name"
  } >"$script"
  mkdir -p "$data/$name-play" "$data/shots"
  out=$("$tessar" --headless --data-dir "$data/$name-play" --play "$script" --shots "$data/shots" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out" | tail -20; echo "$route: the picture lacks a text (exit $rc)" >&2; exit 1; fi
done
echo "every mail route opened and showed its texts"
