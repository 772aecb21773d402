#!/usr/bin/env bash
# Runs the client headless with the memory lobby's and the area lobbies' routes on the memory
# sample account (1801): the chapter cards, chapter 4006's stage list, the trial lobby and the
# lost lobby. Each opens, shows no raw key or overlapping label, gets its lobby's answer and
# writes its picture.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in MEMORY_INFO memory:4006 TRIAL_INFO LOST_STAGE; do
  name=${route//:/-}
  out=$("$tessar" --headless --seconds 12 --trace --data-dir "$data/$name" --account 1801 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  case $route in
    MEMORY_INFO) grep -q "net: story.main.php -> result 1" <<<"$out" || { echo "no memory lobby answer" >&2; exit 1; } ;;
    memory:4006)
      grep -q "net: story.main.php -> result 1" <<<"$out" || { echo "no memory lobby answer" >&2; exit 1; }
      grep -q "memory: chapter 4006 lists 3 stages" <<<"$out" || { printf '%s\n' "$out"; echo "chapter 4006 not listed" >&2; exit 1; } ;;
    TRIAL_INFO) grep -q "net: ordeal.get.status.php -> result 1" <<<"$out" || { echo "no trial status" >&2; exit 1; }
      grep -q "area lobby: 1 area cards" <<<"$out" || { printf '%s\n' "$out"; echo "no trial area" >&2; exit 1; } ;;
    LOST_STAGE) grep -q "net: forgotten.get.status.php -> result 1" <<<"$out" || { echo "no lost status" >&2; exit 1; }
      grep -q "area lobby: 2 area cards" <<<"$out" || { printf '%s\n' "$out"; echo "no lost areas" >&2; exit 1; } ;;
  esac
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
echo "every memory route opened"
