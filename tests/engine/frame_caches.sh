#!/usr/bin/env bash
# The frame caches (kept draw lists, measured texts, texts laid out whole, the fit check's
# shortcut for numbers in place, the pictures' one-piece middles) change how fast a frame is
# made, never what it shows: a few routes and a battle, each run twice from a fresh data
# folder, once with the caches and once with TESSAR_FRAME_CACHES=off, give the same screenshot
# pixel for pixel (and the same trace of scenes and commands, and the same label reports).
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
routes=(
  "lobby|--account 1101 --seconds 20"
  "team|--account 1101 --seconds 30 --open TEAM"
  "hero cells|--account 1101 --seconds 30 --open cells"
  "stage information|--account 1101 --seconds 40 --open stage:1011"
  "arena hud|--account 1101 --seconds 40 --open HUD_ARENA"
  "stage battle|--account 1101 --seconds 20 --battle stage:1011"
)
# One device time for every run: the notice bar's clock and the times left read the same.
device_time=$(date +%s)
failed=0
for entry in "${routes[@]}"; do
  name=${entry%%|*}
  file=${name// /-}
  read -r -a args <<<"${entry#*|}"
  for mode in on off; do
    rm -rf "$data/world-$mode"
    TESSAR_FRAME_CACHES=$mode "$tessar" --headless --seed 1 --device-time "$device_time" --trace --data-dir "$data/world-$mode" "${args[@]}" \
      --screenshot "$data/$file-$mode.png" >"$data/$file-$mode.log" 2>&1
    rc=$?
    if [ $rc -ne 0 ] || [ ! -s "$data/$file-$mode.png" ]; then
      echo "$name (caches $mode): exit code $rc, no screenshot; see $data/$file-$mode.log" >&2
      failed=1
    fi
  done
  if ! cmp -s "$data/$file-on.png" "$data/$file-off.png"; then
    echo "$name: the screenshot with the frame caches differs from the one without ($data/$file-on.png, $data/$file-off.png)" >&2
    failed=1
  fi
  # The lines that tell what the game did (scenes, commands, battle events), without the
  # sandbox's port, which each run picks anew, and the fit check's reports of the labels (the
  # laid-out frames take shortcuts with the caches).
  for mode in on off; do
    grep -E '^\[trace\] (scene|net|battle|lobby|skill)|^\[warning\] ui: (label overflows its box|labels overlap)' \
      "$data/$file-$mode.log" >"$data/$file-$mode.trace"
  done
  if ! cmp -s "$data/$file-on.trace" "$data/$file-off.trace"; then
    echo "$name: the run with the frame caches did something else:" >&2
    diff "$data/$file-on.trace" "$data/$file-off.trace" | head -5 >&2
    failed=1
  fi
  [ $failed -eq 0 ] && echo "$name: same picture and trace with and without the frame caches"
done
exit $failed
