#!/usr/bin/env bash
# Shared by the social screens' route scripts: runs the client headless on one sample account with
# each route; the screen opens over the lobby, shows no raw key or overlapping label, and its
# picture is written with the texts it must show (checked by a short play on the same route).
# Usage: check_routes TESSAR DATA_DIR ACCOUNT LABEL "route|text|text..." ...
check_routes() {
  local tessar=$1 data=$2 account=$3 label=$4
  shift 4
  rm -rf "$data"
  mkdir -p "$data"
  local entry parts route name out rc script text
  for entry in "$@"; do
    IFS='|' read -r -a parts <<<"$entry"
    route=${parts[0]}
    name=${route//:/-}
    out=$("$tessar" --headless --seconds 20 --trace --data-dir "$data/$name" --account "$account" --open "$route" \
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
      echo "# args: --account $account --open $route"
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
  echo "every $label route opened and showed its texts"
}
