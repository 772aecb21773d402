#!/usr/bin/env bash
# Runs the client headless with the guild menu's route: the member of guild 230 (1902) sees
# the own guild's lobby, the player without a guild (1903) the guild list. Each opens, shows no
# raw key or overlapping label and writes its picture.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in 1902@GUILD 1903@GUILD; do
  account=${route%%@*}
  route=${route#*@}
  name=${account}-${route}
  out=$("$tessar" --headless --seconds 12 --trace --data-dir "$data/$name" --account "$account" --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$account $route shows a fault" >&2; exit 1
  fi
  if [ "$account" = 1902 ]; then
    grep -q "net: guild.main.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "1902: no own guild" >&2; exit 1; }
  else
    grep -q "net: guild.main.php -> result 2" <<<"$out" || { printf '%s\n' "$out"; echo "1903: a guild?" >&2; exit 1; }
    grep -q "net: guild.find.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "1903: no list" >&2; exit 1; }
  fi
  [ -s "$data/$name.png" ] || { echo "$account $route: no screenshot" >&2; exit 1; }
done

# Members and honours: the master of guild 230 (1901) on the own guild's member panel, on its
# member tab and on its honour board.
for route in guild:members guild:honour; do
  name=1901-${route/:/-}
  out=$("$tessar" --headless --seconds 12 --trace --data-dir "$data/$name" --account 1901 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "1901 $route shows a fault" >&2; exit 1
  fi
  grep -q "net: guild.main.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "1901 $route: no own guild" >&2; exit 1; }
  [ -s "$data/$name.png" ] || { echo "1901 $route: no screenshot" >&2; exit 1; }
done

# Guild quests: the master of guild 230 sees its running quest; the senior of guild 231, which
# runs none, gets the list of quests to start.
for route in 1901@guild:quest 1910@guild:quest; do
  account=${route%%@*}
  route=${route#*@}
  name=${account}-quest
  out=$("$tessar" --headless --seconds 14 --trace --data-dir "$data/$name" --account "$account" --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$account $route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$account $route shows a fault" >&2; exit 1
  fi
  grep -q "net: guild.main.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$account: no own guild" >&2; exit 1; }
  if [ "$account" = 1910 ]; then
    grep -q "net: guild.get.quest.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "1910: no quest list" >&2; exit 1; }
  elif grep -q "net: guild.get.quest.php" <<<"$out"; then
    printf '%s\n' "$out"; echo "1901: a list while a quest runs" >&2; exit 1
  fi
  [ -s "$data/$name.png" ] || { echo "$account $route: no screenshot" >&2; exit 1; }
done

# The guild lobby's services on the master of guild 230 (1901): its VIP page, its shop page, its
# rank reward table, its daily gift and the Guild Settings form, each opened over the own guild's
# lobby.
for route in guild:vip guild:shop guild:reward guild:gift guild:edit; do
  name=1901-${route/:/-}
  out=$("$tessar" --headless --seconds 14 --trace --data-dir "$data/$name" --account 1901 --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown\|nothing pressed" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown\|nothing pressed"; echo "1901 $route shows a fault" >&2; exit 1
  fi
  if [ "$route" = guild:gift ]; then
    grep -q "net: guild.set.dreward.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no gift" >&2; exit 1; }
  fi
  [ -s "$data/$name.png" ] || { echo "1901 $route: no screenshot" >&2; exit 1; }
done

# --- Guild list and form: the creation form over the list of the player without a guild. ---
out=$("$tessar" --headless --seconds 12 --trace --data-dir "$data/1903-create" --account 1903 --open guild:create \
  --screenshot "$data/1903-guild-create.png" 2>&1)
rc=$?
if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "guild:create: exit code $rc" >&2; exit 1; fi
grep -q "^\[trace\] lobby: opening guild:create\$" <<<"$out" || { printf '%s\n' "$out"; echo "guild:create never opened" >&2; exit 1; }
if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown\|is not registered" <<<"$out"; then
  printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown\|registered"; echo "guild:create shows a fault" >&2; exit 1
fi
grep -q "net: guild.find.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "guild:create: no list" >&2; exit 1; }
[ -s "$data/1903-guild-create.png" ] || { echo "guild:create: no screenshot" >&2; exit 1; }

echo "the guild menu opened on both accounts"
