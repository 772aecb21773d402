#!/usr/bin/env bash
# Runs the client headless with the sky arena's routes: the gold league's drawn opponent list
# (1601), the league choice (1602) and a start that ends in the sky battle's versus screen
# (1641, which fields nine heroes of nine base heroes), the top ranking and the reward board. Each opens, shows no raw key or
# overlapping label and writes its picture; then the whole road from the start through the
# battle back to the sky panel.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in 1601@sky:opponents 1602@SKY_ARENA_INFO 1641@sky:start 1601@sky:ranking 1601@sky:rewards; do
  account=${route%%@*}
  route=${route#*@}
  name=${account}-${route//:/-}
  out=$("$tessar" --headless --seconds 16 --trace --data-dir "$data/$name" --account "$account" --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|overflows its box\|no EN_US row" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US"; echo "$route shows a fault" >&2; exit 1
  fi
  grep -q "net: sky.arena.main.php -> result" <<<"$out" || { echo "$route: no main answer" >&2; exit 1; }
  case $route in
    sky:ranking) grep -q "net: sky.arena.rank.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "no ranking" >&2; exit 1; } ;;
    sky:rewards) grep -q "sky arena: the route opens the reward board" <<<"$out" || { printf '%s\n' "$out"; echo "no board" >&2; exit 1; } ;;
    sky:opponents) grep -q "sky arena: [1-9] opponents offered" <<<"$out" || { printf '%s\n' "$out"; echo "no list" >&2; exit 1; } ;;
    sky:start)
      grep -q "net: sky.arena.start.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "no start" >&2; exit 1; }
      grep -q "versus: sky arena versus screen" <<<"$out" || { printf '%s\n' "$out"; echo "no versus screen" >&2; exit 1; } ;;
  esac
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
out=$("$tessar" --headless --seed 1 --seconds 150 --trace --data-dir "$data/road" --account 1641 --open sky:start 2>&1)
road=$(grep -E '^\[trace\] (net: sky\.arena\.[a-z.]+php -> |scene: (GameSceneSkyArena|LobbyScene)$)' <<<"$out" | sed 's/ -> result .*//')
for step in "net: sky.arena.start.php" "scene: GameSceneSkyArena" "net: sky.arena.set.status.php"; do
  grep -qF "$step" <<<"$road" || { printf '%s\n' "$road"; echo "the road lacks $step" >&2; exit 1; }
done
tail -1 <<<"$road" | grep -q "net: sky.arena.main.php" || { printf '%s\n' "$road"; echo "the road does not end on the sky panel" >&2; exit 1; }
