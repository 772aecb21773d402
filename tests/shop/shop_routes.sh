#!/usr/bin/env bash
# Runs the client headless on the shop sample account with each route of the item-shop popup and
# the side shops: the lobby opens it, it shows no raw key or overlapping label and its picture is
# written; then a play of the same route signs in through the input path and waits for the texts
# that route's picture must show.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
# route|text|text...: the texts each picture shows (each waited for in turn).
checks=(
  "shop:arena|Arena Shop|Trade arena coins for goods|x500|Recommended Card Pack|Hero Box"
  "shop:random|Black Market|Next restock|Restock"
  "minishop:gems|Notice|3000|Not enough gems: you have 2500 of 3000.|Get gems"
  "vip|VIP Benefits|25 more points to the next level|Buy gems"
  "coinshop|Coin Shop|Bonus +1,000"
  "shop:shield|Shield Shop|8 hours|x30|x250"
  "shop:booster|Training Boosters"
  "shop:inventory|Hero Slots|Add 5 hero slots for 40 gems."
  "shop:stamina|Stamina Shop"
  "shop:event|Event Shop|Details"
  "shop:mileage|Mileage Shop|Coming next|x1000"
)
for entry in "${checks[@]}"; do
  IFS='|' read -r -a parts <<<"$entry"
  route=${parts[0]}
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 30 --trace --data-dir "$data/$name" --account 1501 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
  # The same route played: each text must show.
  script="$data/$name.play"
  {
    echo "# args: --account 1501 --open $route"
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
echo "every item-shop route opened and showed its texts"
