#!/usr/bin/env bash
# Runs the client headless with the maze's routes on its sample account (1801, a run with the
# enemy of floor 1 pending): the floor with its enemy, the battle preparation's team of five,
# and the squad selection with its hero list. Each opens, shows no raw key or overlapping label and writes its picture.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in maze:enemy maze:team maze:squad; do
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 14 --trace --data-dir "$data/$name" --account 1801 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  grep -q "net: maze.main.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no maze answer" >&2; exit 1; }
  grep -q "net: maze.get.status.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$route: the enemy was not asked" >&2; exit 1; }
  case $route in
    maze:team) grep -q "maze: the route shows the maze team" <<<"$out" || { printf '%s\n' "$out"; echo "no team drawn" >&2; exit 1; } ;;
    maze:squad) grep -q "maze: the route shows the squad selection" <<<"$out" || { printf '%s\n' "$out"; echo "no squad drawn" >&2; exit 1; } ;;
  esac
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
echo "every maze route opened"
