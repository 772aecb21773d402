#!/usr/bin/env bash
# Runs the client headless through every screen built so far with the sprite report on, and
# lists the sprite names each screen draws that have no picture in the art table (they are
# drawn as plain named shapes). The run fails only when a screen does not come up or writes no
# report; the list itself is information.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
screens=(
  "title|--seconds 3"
  "lobby|--account 1101 --seconds 20"
  "options|--account 1101 --seconds 30 --open OPTION"
  "team|--account 1101 --seconds 30 --open TEAM"
  "profile|--account 1101 --seconds 30 --open profile"
  "hero cells|--account 1101 --seconds 30 --open cells"
  "hero image|--account 1101 --seconds 30 --open hero-image"
  "evolution|--account 1101 --seconds 30 --open evolution"
  "hero tokens|--account 1101 --seconds 30 --open hero-tokens"
  "adventure map|--account 1101 --seconds 30 --open DUNGEON"
  "special stages|--account 1101 --seconds 30 --open SPECIAL_STAGE"
  "chapter|--account 1101 --seconds 30 --open chapter:101"
  "stage information|--account 1101 --seconds 40 --open stage:1011"
  "training road|--account 1101 --seconds 30 --open training-road"
  "arena result|--account 1101 --seconds 60 --open RESULT_ARENA"
  "arena hud|--account 1101 --seconds 40 --open HUD_ARENA"
  "stage battle|--account 1101 --seconds 20 --battle stage:1011"
  "stage victory|--account 1101 --seconds 42 --battle stage:1011"
  "pvp|--account 1101 --seconds 120 --battle pvp"
)
failed=0
all="$data/all.txt"
: >"$all"
for entry in "${screens[@]}"; do
  name=${entry%%|*}
  read -r -a args <<<"${entry#*|}"
  report="$data/report-${name// /-}.txt"
  TESSAR_SPRITE_REPORT="$report" "$tessar" --headless --data-dir "$data/world" "${args[@]}" --screenshot "$data/${name// /-}.png" >"$data/${name// /-}.log" 2>&1
  rc=$?
  if [ $rc -ne 0 ] || [ ! -s "$report" ]; then
    echo "$name: exit code $rc, no sprite report" >&2
    failed=1
    continue
  fi
  shapes=$(awk '$2 == "shape" {print $1}' "$report" | tr '\n' ' ')
  echo "$name: $(grep -c ' picture$' "$report") pictured, $(grep -c ' shape$' "$report") plain: ${shapes:-none}"
  cat "$report" >>"$all"
done
echo "every screen: $(awk '$2 == "picture" {print $1}' "$all" | sort -u | wc -l) names pictured;" \
  "drawn as plain shapes: $(awk '$2 == "shape" {print $1}' "$all" | sort -u | tr '\n' ' ')"
exit $failed
