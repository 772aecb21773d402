#!/usr/bin/env bash
# Runs the client headless with the guild war's routes: the master of guild 230 (1901) sees the
# first visit's picture tutorial over the panel, and with guildwar:room the waiting room; its
# senior (1904), with guildwar:room, the last war's result; the player without a guild (1912) is
# told so and sent back; war:members shows the master's recruitment list (the guild recruits
# first), war:camps and war:attack the enemy camp and the attack view of the member whose war is
# in the battle phase (1902). Each opens, shows no raw key or overlapping label and writes its picture.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for entry in 1901@GUILD_WAR_INFO 1901@guildwar:room 1904@guildwar:room 1912@GUILD_WAR_INFO 1901@war:members \
  1902@war:camps 1902@war:attack; do
  account=${entry%%@*}
  route=${entry#*@}
  name=${account}-${route//:/-}
  out=$("$tessar" --headless --seconds 14 --trace --data-dir "$data/$name" --account "$account" \
    --open "$route" --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$account: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$account: never opened" >&2; exit 1; }
  if grep -q "labels overlap\|overflows its box\|no EN_US row\|left out\|not shown" <<<"$out"; then
    printf '%s\n' "$out" | grep "overlap\|overflows\|EN_US\|left out\|not shown"; echo "$account shows a fault" >&2; exit 1
  fi
  # The world token is never written out.
  token=$(printf '%s' "sandbox-token-$account#world-token" | md5sum | cut -d' ' -f1)
  if grep -q "$token" <<<"$out"; then echo "$account: the world token was logged" >&2; exit 1; fi
  case $account in
    1912) grep -q "net: gbattle.main.php -> result 2" <<<"$out" || { printf '%s\n' "$out"; echo "1912: not refused" >&2; exit 1; } ;;
    *) grep -q "net: gbattle.main.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$account: no war" >&2; exit 1; } ;;
  esac
  case $route in
    war:camps) grep -q "net: gbattle.camp.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no camp" >&2; exit 1; } ;;
    war:attack) grep -q "net: gbattle.get.team.php -> result 1" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no opponent" >&2; exit 1; } ;;
  esac
  [ -s "$data/$name.png" ] || { echo "$account: no screenshot" >&2; exit 1; }
done
echo "the guild war panel opened on every account"
