#!/usr/bin/env bash
# Signs in as every sample account of the README's option table and walks, by taps from the
# main screen, to the mode its row names, checking a text or trace of that mode: one short play
# per row, each on a fresh data folder (a play cannot change its account). The trial door only
# announces that the mode opens soon, so its row checks that announcement. The test arena has no
# door on the lobby's screens: its row is left to tests/e2e/plays/test_arena.play, which opens
# the panel directly and says why. The skill-effects samples 1103 and 1104 are rows of
# `--battle`, whose road to a stage tests/e2e/plays/stage_1011.play walks.
# Usage: sample_accounts.sh TESSAR OUT [ROW...]
set -u
tessar=$1
out=$2
shift 2
rm -rf "$out"
mkdir -p "$out"

# The title and the start-up chain up to the bare main screen. Its popups differ by account:
#   lecture-vip  the running lecture, then the gem shop's VIP event (most samples)
#   vip          the VIP event only (no lecture runs)
#   lecture      the lecture only (a VIP account meets no VIP event)
#   calendar     the campaign calendar, the marked daily missions, the lecture and the VIP event
start() {
  cat <<'EOF'
wait text "Download" within 30
tap "OK"
tap "GAME START" within 30
wait trace "lobby: arrived" within 60
EOF
  case $1 in
    calendar)
      cat <<'EOF'
wait text "Campaign Login Rewards" within 20
tap "CalendarClose"
wait text "Clear 5 daily missions (0/5)" within 20
tap "CloseButton" in "UI/CommonQuestPopupUIPrefab"
EOF
      ;;
  esac
  case $1 in
    lecture-vip | lecture | calendar) echo 'tap "SMissionClose" within 20' ;;
  esac
  case $1 in
    lecture-vip | vip | calendar)
      cat <<'EOF'
wait text "VIP Event" within 20
tap "Close" in "EventVIP"
EOF
      ;;
  esac
  echo 'wait seconds 1'
}

# The guild door's guide on a first visit: two lines, a tap on each.
guild_guide() {
  cat <<EOF
tap "DoorGUILD_WAR"
wait text "Friends who fight together grow stronger." within 30
tap "Welcome to the guild hall, $1. Friends who fight together grow stronger."
wait text "take part in the raids." within 10
tap "Check in every day, help your guild mates and take part in the raids."
EOF
}

# One row: its name (account, and mode where an account has several rows), its start and the
# steps after it.
row() {
  local name=$1 account=${1%%-*}
  case $name in
    1101)
      start lecture-vip
      cat <<'EOF'
tap "Quests"
wait text "Into Mill Hollow" within 20
EOF
      ;;
    1301)
      start lecture-vip
      cat <<'EOF'
tap "Summon"
wait trace "net: gacha.get.event.php -> result 1" within 20
wait text "Premium Summon"
wait text "Temple Summon"
EOF
      ;;
    1301-sets)
      start lecture-vip
      cat <<'EOF'
tap "SubMenu"
tap "Book"
wait text "Book/Heroes"
tap "Sets"
wait text "Old Companions"
wait seconds 1
drag "SetScroll" 0 300 until text "The Ten Banners"
EOF
      ;;
    1501)
      start lecture
      cat <<'EOF'
tap "Coins"
wait text "Coin Shop"
EOF
      ;;
    1601)
      start lecture-vip
      cat <<'EOF'
tap "DoorARENA"
wait text "League Arena" within 30
wait text "Arena Shop"
EOF
      ;;
    1601-event)
      start lecture-vip
      cat <<'EOF'
tap "EventArena"
wait text "Event Arena" within 30
wait text "Reach rank 10 for the next reward!"
EOF
      ;;
    1602)
      start lecture-vip
      cat <<'EOF'
tap "DoorARENA"
wait text "Last season you finished at grade 4." within 30
EOF
      ;;
    1641)
      start lecture-vip
      cat <<'EOF'
drag "Strip" -300 0 until "DoorSKY_ARENA" within 30
tap "DoorSKY_ARENA"
wait text "Find Opponents" within 30
EOF
      ;;
    1701)
      start lecture-vip
      cat <<'EOF'
tap "DoorPVP"
wait text "Battle tickets" within 30
EOF
      ;;
    1702)
      start lecture-vip
      cat <<'EOF'
tap "Adventure"
wait text "Defence" within 10
tap "MODE_AWAR"
wait trace "awar: the defence war is drawn" within 30
EOF
      ;;
    1702-ranking)
      start lecture-vip
      cat <<'EOF'
tap "SubMenu"
tap "12"
wait text "among the players of your world." within 30
EOF
      ;;
    1801)
      start lecture-vip
      cat <<'EOF'
tap "DoorMAZE"
wait trace "net: maze.get.status.php -> result 1" within 30
wait text "Enemy Team" within 30
EOF
      ;;
    1801-memory)
      start lecture-vip
      cat <<'EOF'
tap "DoorMEMORY"
wait trace "net: story.main.php -> result 1" within 30
wait text "Memory Stages"
EOF
      ;;
    1801-trial)
      start lecture-vip
      cat <<'EOF'
drag "Strip" -300 0 until "DoorTRIAL" within 30
tap "DoorTRIAL"
wait text "This mode opens soon." within 10
EOF
      ;;
    1801-lost)
      start lecture-vip
      cat <<'EOF'
tap "Adventure"
wait trace "stage: map of 7 regions"
tap "Lost"
wait trace "net: forgotten.get.status.php -> result 1" within 20
wait text "The Sunken Vault"
EOF
      ;;
    1802)
      start lecture-vip
      cat <<'EOF'
tap "Adventure"
wait trace "stage: map of 7 regions"
tap "LevelChoice"
tap "HARD" within 20
wait text "Ashfall Peaks (Hard)"
EOF
      ;;
    1901 | 1907)
      local names=([1901]="Guild Keeper" [1907]="Guild Lookout")
      start lecture-vip
      guild_guide "${names[$account]}"
      echo 'wait text "Dawn Lancers" within 30'
      ;;
    1901-raid)
      start lecture-vip
      guild_guide "Guild Keeper"
      cat <<'EOF'
wait text "Dawn Lancers" within 30
wait seconds 1
tap "Guild Raid"
wait text "This is the guild raid, Guild Keeper." within 30
EOF
      ;;
    1904)
      # The chat sample has met the guild's guide before: its door opens the guild at once.
      start lecture-vip
      cat <<'EOF'
tap "DoorGUILD_WAR"
wait text "Dawn Lancers" within 30
EOF
      ;;
    1902)
      start lecture-vip
      guild_guide "Guild Scout"
      echo 'wait text "Dawn Lancers" within 30'
      ;;
    1903 | 1908 | 1909 | 1911)
      local names=([1903]="Guild Seeker" [1908]="Short Purse" [1909]="Guild Steward" [1911]="War Recruit")
      start lecture-vip
      guild_guide "${names[$account]}"
      echo 'wait text "Guilds" within 30'
      ;;
    1910)
      start lecture-vip
      guild_guide "Quest Warden"
      echo 'wait text "Silver Owls" within 30'
      ;;
    1912)
      start lecture-vip
      cat <<'EOF'
tap "Adventure"
wait trace "stage: map of"
tap "MODE_GUILD_WAR"
wait text "Join a guild first." within 10
EOF
      ;;
    1904-chat)
      start lecture-vip
      cat <<'EOF'
tap "Chat"
wait text "World"
EOF
      ;;
    1950)
      start lecture-vip
      cat <<'EOF'
tap "More"
tap "Mail"
wait text "Mailbox" within 10
EOF
      ;;
    1950-friends)
      start lecture-vip
      cat <<'EOF'
tap "More"
tap "Friends"
wait text "4/20" within 30
EOF
      ;;
    1960)
      start lecture-vip
      cat <<'EOF'
tap "Quests"
wait text "Daily" within 20
tap "Daily"
wait text "Clear 5 daily missions (1/5)"
EOF
      ;;
    1961)
      start lecture-vip
      cat <<'EOF'
tap "More"
tap "Missions"
wait text "Arena Star III" within 20
EOF
      ;;
    1962 | 1962-lecture | 1963)
      # The lesson and lecture chains are opened from the benefits board's banners, which the
      # main screen's Bonus opens.
      local banner title
      case $name in
        1962) banner="Summoner School: Beginner" title="You finished the beginner lessons: claim your diploma." ;;
        1962-lecture) banner="Summoner Lecture" title="Play 2 PvP battles. (1/2)" ;;
        1963) banner="Summoner School: Intermediate" title="Find the way through the maze. (1/1)" ;;
      esac
      start vip
      cat <<EOF
tap "Bonus"
wait trace "net: epopup.main.php -> result 1" within 10
drag "Scroll" 0 300 until "$banner" within 20
tap "$banner"
wait text "$title" within 20
EOF
      ;;
    2002)
      start lecture-vip
      cat <<'EOF'
tap "Mentor"
wait text "You are a Mentor" within 30
EOF
      ;;
    2101)
      start calendar
      cat <<'EOF'
tap "Rentals"
wait trace "net: rental.main.php -> result 1" within 10
EOF
      ;;
    2102)
      start lecture-vip
      cat <<'EOF'
tap "Bonus"
wait trace "net: epopup.main.php -> result 1" within 10
wait text "Starter Package"
EOF
      ;;
    *)
      echo "no row $name" >&2
      return 1
      ;;
  esac
}

rows=("$@")
if [ ${#rows[@]} -eq 0 ]; then
  rows=(1101 1301 1301-sets 1501 1601 1601-event 1602 1641 1701 1702 1702-ranking 1801 1801-memory 1801-trial
    1801-lost 1802 1901 1901-raid 1902 1903 1904 1904-chat 1907 1908 1909 1910 1911 1912 1950 1950-friends 1960 1961
    1962 1962-lecture 1963 2002 2101 2102)
fi

# Two rows at a time; each keeps its play, its log and its exit code.
run() {
  local name=$1 dir=$out/$1
  mkdir -p "$dir/shots"
  row "$name" >"$dir/row.play" || { echo 2 >"$dir/rc"; return; }
  echo "shot reached" >>"$dir/row.play"
  "$tessar" --headless --account "${name%%-*}" --data-dir "$dir/data" --play "$dir/row.play" --shots "$dir/shots" \
    >"$dir/log" 2>&1
  echo $? >"$dir/rc"
}
for name in "${rows[@]}"; do
  run "$name" &
  while [ "$(jobs -rp | wc -l)" -ge 2 ]; do wait -n; done
done
wait

failed=0
for name in "${rows[@]}"; do
  if [ "$(cat "$out/$name/rc" 2>/dev/null)" != 0 ]; then
    echo "FAIL: $name"
    grep -m1 "play: .*:[0-9]*:" "$out/$name/log" | cut -c1-600
    failed=$((failed + 1))
  fi
done
[ $failed -eq 0 ] || exit 1
echo "every sample account reached its mode by taps"
