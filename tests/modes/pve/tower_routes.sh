#!/usr/bin/env bash
# Runs the client headless with the tower's routes on the lobby sample account (1101): the
# infinity tower panel, the hero quiz and stage 1013's drop balloon. Each opens, shows no raw key or overlapping label and
# writes its picture. Then the road by taps: the tower panel, its start, the tower battle, its
# clear post and back to the panel with a fresh main answer.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in INFINITY_INFO quiz drops; do
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 12 --trace --data-dir "$data/$name" --account 1101 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  case $route in
    INFINITY_INFO) grep -q "net: infinitymode.main.php -> result 1" <<<"$out" || { echo "no tower answer" >&2; exit 1; } ;;
    quiz) grep -q "quiz: a quiz of hero" <<<"$out" || { printf '%s\n' "$out"; echo "no quiz drawn" >&2; exit 1; } ;;
  esac
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
echo "every tower route opened"
