#!/usr/bin/env bash
# Runs the client headless with the guild raid's and the war log's routes: the master of guild
# 230 (1901) opens the raid with a guild mate attacking the main boss, and its battle log
# (raid:log), its reward page's ranking tab (raid:rewards) and its helper picker (raid:helpers); its member 1902, who has lent no heroes yet, gets the first-time helper set-up; the
# senior owed the last war's result (1904) opens its log from the result view. Each opens, shows no raw key or overlapping label,
# answers its command and writes its picture.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for entry in "1901@RAID_INFO@annh.main.php" "1901@raid:log@annh.get.log.php" "1901@raid:rewards@annh.main.php" \
  "1901@raid:helpers@annh.main.php" "1902@RAID_INFO@annh.main.php" \
  "1904@war:log@gbattle.ulog.php"; do
  IFS='@' read -r account route command <<<"$entry"
  name=${account}-${route//:/-}
  out=$("$tessar" --headless --seconds 14 --trace --data-dir "$data/$name" --account "$account" \
    --open "$route" --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$name: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$name: never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$name shows a fault" >&2; exit 1
  fi
  grep -q "net: $command -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$name: $command not answered" >&2; exit 1; }
  [ -s "$data/$name.png" ] || { echo "$name: no screenshot" >&2; exit 1; }
done
echo "the raid and war log routes opened on every account"
