#!/usr/bin/env bash
# The league arena's and the sky arena's mode HUD routes (--open HUD_ARENA, HUD_SKY_ARENA) fight
# in the account's own league: the lobby asks the world for the account's league first (the
# arena's or the sky arena's main), and the battle HUD's title names it. The gold sample accounts
# fight in the gold league (the league arena's under the account's own grade, the master's); an
# account that has chosen no league fights in the silver one.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
# route, battle scene, the launcher's trace of its league, account, the own side's grade ("-":
# not looked at), the HUD's title
roads=(
  "HUD_ARENA GameSceneArena arena 1601 Master Gold League"
  "HUD_ARENA GameSceneArena arena 1101 - Silver League"
  "HUD_SKY_ARENA GameSceneSkyArena sky 1641 - Gold League"
  "HUD_SKY_ARENA GameSceneSkyArena sky 1101 - Silver League"
)
for road in "${roads[@]}"; do
  read -r route scene mode account grade title <<<"$road"
  case "$title" in
    Gold*) league=1 ;;
    *) league=2 ;;
  esac
  play="$data/$route-$account.play"
  printf '%s\n' 'wait text "Download" within 30' 'tap "OK"' 'tap "GAME START" within 30' \
    "wait trace \"scene: $scene\" within 120" "wait text \"$title\" within 30" >"$play"
  [ "$grade" = - ] || printf '%s\n' "wait text \"$grade\" within 30" >>"$play"
  out=$("$tessar" --headless --seed 1 --seconds 200 --trace --data-dir "$data/$route-$account" --account "$account" \
    --open "$route" --play "$play" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then
    printf '%s\n' "$out" | tail -40
    echo "$route $account: the HUD does not show the $title (grade $grade)" >&2
    exit 1
  fi
  grep -q "^\[trace\] lobby: the $mode battle is fought in league $league\b" <<<"$out" ||
    { printf '%s\n' "$out" | tail -40; echo "$route $account: no league $league asked" >&2; exit 1; }
done
echo "the arena and sky arena HUDs name the league of each account"
