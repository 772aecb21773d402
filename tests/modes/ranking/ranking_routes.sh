#!/usr/bin/env bash
# Runs the client headless with the ranking routes on the ranking sample account 1702: the
# ranking panel on its world list, the hunt popup, the level-ranking popup and the guild raid's
# reward page over the raid list. Each opens, shows
# no raw key or overlapping label, gets its answer and writes its picture.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in RANKING hunt levelrank ranking:raid; do
  case $route in
    RANKING) answer="net: ranking.list.php -> result 1" ;;
    hunt) answer="net: hunt.info.php -> result 1" ;;
    levelrank) answer="net: level.rank.php -> result 1" ;;
    ranking:raid) answer="ranking: the route shows the raid rewards" ;;
  esac
  out=$("$tessar" --headless --seconds 12 --trace --data-dir "$data/${route//:/-}" --account 1702 --open "$route" \
    --screenshot "$data/${route//:/-}.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$route shows a fault" >&2; exit 1
  fi
  grep -q "$answer" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no answer" >&2; exit 1; }
  # The world token never reaches the log.
  if grep -q "sandbox-world-" <<<"$out"; then echo "$route logged the world token" >&2; exit 1; fi
  [ -s "$data/${route//:/-}.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
done
echo "the ranking routes opened"
