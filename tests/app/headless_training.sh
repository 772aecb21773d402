#!/usr/bin/env bash
# Runs the client headless as the sandbox's training sample account with each training route
# and checks that the menu asks for its rooms, that the result route collects the finished run,
# that the road route starts an exp run in an empty room and sees its tile busy, and that every
# picture is written.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
for route in TRAINING room:busy room:idle training-result training-set:fusion training-set:prism training-select \
  training-road; do
  rm -rf "$data/run"
  picture="$data/${route//:/-}.png"
  out=$("$tessar" --headless --seconds 40 --trace --data-dir "$data/run" --account 1102 --open "$route" \
    --screenshot "$picture" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q '^\[trace\] lobby: arrived as Training Warden on world ' <<<"$out" || { echo "$route: not the sample account" >&2; exit 1; }
  grep -q '^\[trace\] net: training.get.rooms.php -> result 1$' <<<"$out" || { echo "$route: no room list" >&2; exit 1; }
  [ -s "$picture" ] || { echo "$route: no screenshot" >&2; exit 1; }
  if [ "$route" = training-result ]; then collected=$out; fi
done
grep -q '^\[trace\] net: training.set.room.php -> result 1$' <<<"$out" || { echo "training-road: no run started" >&2; exit 1; }
grep -q '^\[trace\] training: road: room 4 busy, ' <<<"$out" || { echo "training-road: the tile is not busy" >&2; exit 1; }
out=$collected
grep -q '^\[trace\] net: training.success.exp.php -> result 1$' <<<"$out" || { echo "training-result: nothing collected" >&2; exit 1; }
echo "the training routes opened for the training sample account"
