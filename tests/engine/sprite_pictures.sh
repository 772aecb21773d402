#!/usr/bin/env bash
# Runs the client headless through every screen with the sprite report on: the title, the new
# player's tutorial battle and prologue, the lobby, every --open route and every --battle mode.
# It lists per screen the sprite names drawn as plain named shapes, and fails when a screen does
# not come up, writes no report, or draws a plain shape of a name that is not one of the shades
# and overlays below (flat tints over what lies under them, drawn in their own colour). It also
# counts the colours of the title's picture, which must reach 2,000 with its drawn background.
# Usage: sprite_pictures.sh TESSAR DATA_DIR
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"

# Shades and overlays: a plain tint is their picture.
allowed=(
  dim              # the dark shade under a list's popup
  popup_shade      # the common popup layers' shade
  shadow           # a figure's shadow on the floor
  team_dim         # the team screen's shade under its popups
  team_ui_blocker  # the clear blocker over the team screen while it saves
  hero_image_blocker  # the dark shade under the full hero picture
  hero_detail_blocker  # the shade under the hero card
  hero_detail_touch    # the card's clear touch area that closes it
  leader_blocker       # the shade under the representative-hero popup
  training_result_dim  # the shade under the training result
  sky_buff_dim         # the shade under the sky arena's buff choice
  00_team_power_flash  # the glow over the team power that fades out
  skill_cutin_band     # the dark band behind a skill's cut-in picture
  busy_blocker         # the clear blocker over a screen while it waits for an answer
  text_blocker         # the text popup's clear blocker
  tutorial_dim         # the tutorial's shade around its box
  white                # the story's white flash
  team_flash           # the team screen's flash over a changed slot
  hero_detail_effect   # the card's glow over a changed stat
  result_hero_glow     # the glow behind a result's hero
  touch_effect         # the ring a guide's touch leaves
  shop_blocker         # the shade under the item shop
)

routes=(OPTION TEAM STAGE_INFO DUNGEON SPECIAL_STAGE TRAINING mission cells leader-hero hero-image evolution
  hero-tokens card:stage card:sheet card:skin card:potential temple room:busy room:idle training-result
  training-set:exp training-set:fusion training-set:evolution training-set:skill training-set:leader
  training-set:limit_break training-set:prism training-set:max_exp training-set:max_fusion training-select
  training-road tutorial:401 quick-pass result-detail result:memory result:raid result:fmatch result:guildwar
  team:pvp team:sanc team:infinity profile profile:defense chapter:101 stage:1011 stage-team:1011
  RESULT_ARENA RESULT_AWAR RESULT_SANC RESULT_PVP HUD_ARENA HUD_SANC HUD_AWAR HUD_PVP HUD_FMATCH HUD_MAZE
  HUD_GUILDWAR HUD_RAID HUD_SKY_ARENA HUD_SKY_ARENA_BUFF gacha-result:10 sort:7 sort:12 sort:32 sort:17
  picker:sell:37 picker:buy:7 weapon-equip item:P44 item-thumbs
  gacha-result:cards:5 gacha-result:opbox gacha-result:piece gacha-result:itembox gacha-result:awar)
# The summon screen's routes on the summon sample account, whose events offer its gachas.
summon_routes=(GACHA gacha:2 gacha-draw:2:10)
# The weapon detail on the inventory sample account, which owns the weapon.
weapon_routes=(weapon-detail:3)
# The side shops on the shop sample account.
shop_routes=(coinshop vip minishop:gems minishop:inventory)
# The gem shop's pages.
shop_routes+=(gemshop:gems gemshop:raid gemshop:newbie)
# The item-shop popup's pages on the same account (the stamina page among them).
shop_routes+=(shop:arena shop:booster shop:inventory shop:stamina shop:event shop:mileage)
# The where-to-get rows and the piece changer on the inventory sample account (P5, P49).
getinfo_routes=(item:P5 piece-select)
# The option-card combine and upgrade routes on the same account, which holds their cards.
card_routes=(combine upgrade:12320 combine:go)
# The multi-sell mode on the inventory sample account, whose heroes include three it may sell.
sell_routes=(sell:HEROES:3 sell-warning hero-sell sell-result:13)
battles=(infinity pvp replay arena arena:event sanc fmatch skyarena raid maze guildwar awar)

screens=(
  "title|--seconds 3"
  "new player battle|--seconds 20"
  "new player prologue|--seconds 62"
  "lobby|--account 1101 --seconds 20"
  "lobby 1102|--account 1102 --seconds 20"
  "stage victory|--account 1101 --seconds 42 --battle stage:1011"
  "stage battle|--account 1101 --seconds 20 --battle stage:1011"
)
for r in "${routes[@]}"; do screens+=("open $r|--account 1101 --seconds 30 --open $r"); done
for r in "${summon_routes[@]}"; do screens+=("open $r|--account 1301 --seconds 30 --open $r"); done
for r in "${weapon_routes[@]}"; do screens+=("open $r|--account 1301 --seconds 30 --open $r"); done
for r in "${shop_routes[@]}"; do screens+=("open $r|--account 1501 --seconds 30 --open $r"); done
for r in "${getinfo_routes[@]}"; do screens+=("open $r|--account 1301 --seconds 30 --open $r"); done
# The option-card slot popup's routes on the same account, whose hero wears cards.
slot_routes=(option-slot:12320 option-slot:release option-slot:list)
for r in "${slot_routes[@]}"; do screens+=("open $r|--account 1301 --seconds 30 --open $r"); done
for r in "${card_routes[@]}"; do screens+=("open $r|--account 1301 --seconds 30 --open $r"); done
for r in "${sell_routes[@]}"; do screens+=("open $r|--account 1301 --seconds 30 --open $r"); done
# The random and Sanc shop pages and the choice box question on the shop sample account.
shoppage_routes=(shop:random shop:sanc choice-box)
for r in "${shoppage_routes[@]}"; do screens+=("open $r|--account 1501 --seconds 30 --open $r"); done
# The item shop's shield page on the shop sample account.
screens+=("open shop:shield|--account 1501 --seconds 30 --open shop:shield")
# The notice bar and the pickup popup on the summon sample account, which runs a pickup event.
ticker_routes=(ticker pickup)
for r in "${ticker_routes[@]}"; do screens+=("open $r|--account 1301 --seconds 30 --open $r"); done
# The shop menu on the shop sample account.
screens+=("open SHOP@1501|--account 1501 --seconds 30 --open SHOP")
screens+=("open shop:option-event|--account 1501 --seconds 30 --open shop:option-event")
# The arena teams with their hero list on the arena panel.
screens+=("open arena:team|--account 1601 --seconds 30 --open arena:team")
screens+=("open arena:team|--account 1101 --seconds 30 --open arena:team")
# The guild menu on the guild member (the own guild's lobby) and the player without a guild (the list).
screens+=("open GUILD@1902|--account 1902 --seconds 30 --open GUILD")
screens+=("open GUILD@1903|--account 1903 --seconds 30 --open GUILD")
# The Sanc ladder's information and opponent views on the arena sample account's open season.
screens+=("open SANC_INFO@1601|--account 1601 --seconds 30 --open SANC_INFO")
screens+=("open sanc:opponents@1601|--account 1601 --seconds 30 --open sanc:opponents")
# The sky arena: the drawn list, a start into its versus screen, and the league choice.
screens+=("open sky:opponents|--account 1601 --seconds 30 --open sky:opponents")
screens+=("open sky:start|--account 1641 --seconds 30 --open sky:start")
screens+=("open SKY_ARENA_INFO@1602|--account 1602 --seconds 30 --open SKY_ARENA_INFO")
# The friends menu with its list and the friend message page on the mail and friends sample account.
screens+=("open FRIEND@1950|--account 1950 --seconds 30 --open FRIEND")
screens+=("open friend:message|--account 1950 --seconds 30 --open friend:message")
for b in "${battles[@]}"; do screens+=("battle $b|--account 1101 --seconds 60 --battle $b"); done

# One screen: its own data folder, its report, its picture and its log.
run() {
  local name=$1 args=$2 file=${1//[ :]/-}
  local -a argv
  read -r -a argv <<<"$args"
  TESSAR_SPRITE_REPORT="$data/$file.report" "$tessar" --headless --data-dir "$data/$file.world" "${argv[@]}" \
    --screenshot "$data/$file.png" >"$data/$file.log" 2>&1
  echo $? >"$data/$file.rc"
  rm -rf "$data/$file.world"
}
running=0
for entry in "${screens[@]}"; do
  run "${entry%%|*}" "${entry#*|}" &
  running=$((running + 1))
  if [ $running -ge 4 ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
all="$data/all.txt"
: >"$all"
for entry in "${screens[@]}"; do
  name=${entry%%|*}
  file=${name//[ :]/-}
  rc=$(cat "$data/$file.rc" 2>/dev/null || echo none)
  report="$data/$file.report"
  if [ "$rc" != 0 ] || [ ! -s "$report" ]; then
    echo "$name: exit code $rc, no sprite report (log: $data/$file.log)" >&2
    failed=1
    continue
  fi
  shapes=$(awk '$2 == "shape" {print $1}' "$report" | tr '\n' ' ')
  echo "$name: $(grep -c ' picture$' "$report") pictured, $(grep -c ' shape$' "$report") plain: ${shapes:-none}"
  cat "$report" >>"$all"
done
plain=$(awk '$2 == "shape" {print $1}' "$all" | sort -u)
echo "every screen: $(awk '$2 == "picture" {print $1}' "$all" | sort -u | wc -l) names pictured;" \
  "drawn as plain shapes: $(echo $plain)"
for name in $plain; do
  ok=0
  for a in "${allowed[@]}"; do [ "$name" = "$a" ] && ok=1; done
  if [ $ok -eq 0 ]; then
    echo "'$name' is drawn as a plain shape and is no shade or overlay: give it a picture in assets/art/sprites.json" >&2
    failed=1
  fi
done

# The title's colours: a drawn background, not a flat fill.
colours=$(python3 - "$data/title.png" <<'EOF'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat, w, h, kind = 8, b"", 0, 0, 0
while pos < len(data):
    n, t = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if t == b"IHDR":
        w, h, _, kind = struct.unpack(">IIBB", body[:10])
    elif t == b"IDAT":
        idat += body
    pos += 12 + n
bpp = {2: 3, 6: 4}[kind]
raw = zlib.decompress(idat)
stride = w * bpp
prev = bytearray(stride)
seen = set()
for y in range(h):
    f = raw[y * (stride + 1)]
    line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    for x in range(0, stride, bpp):
        seen.add(bytes(line[x:x + 3]))
    prev = line
print(len(seen))
EOF
)
echo "title: ${colours:-no picture} colours"
if [ -z "$colours" ] || [ "$colours" -lt 2000 ]; then
  echo "the title shows ${colours:-no} colours; its drawn background gives at least 2,000" >&2
  failed=1
fi
exit $failed
