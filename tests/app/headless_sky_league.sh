#!/usr/bin/env bash
# The sky arena's mode HUD route (--open HUD_SKY_ARENA) fights in the account's own league: the
# lobby asks the world for the account's league first, and the battle HUD's title names it (the
# gold sample account's "Gold League"; an account with no league fights in the silver one).
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for road in "1641 Gold League" "1101 Silver League"; do
  read -r account title <<<"$road"
  play="$data/$account.play"
  printf '%s\n' 'wait text "Download" within 30' 'tap "OK"' 'tap "GAME START" within 30' \
    'wait trace "scene: GameSceneSkyArena" within 120' "wait text \"$title\" within 30" >"$play"
  out=$("$tessar" --headless --seed 1 --seconds 200 --trace --data-dir "$data/$account" --account "$account" \
    --open HUD_SKY_ARENA --play "$play" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out" | tail -40; echo "$account: the HUD does not name the $title" >&2; exit 1; fi
  grep -q '^\[trace\] lobby: the sky battle is fought in league [12]$' <<<"$out" ||
    { printf '%s\n' "$out" | tail -40; echo "$account: no league asked" >&2; exit 1; }
done
echo "the sky arena HUD names the league of each account"
