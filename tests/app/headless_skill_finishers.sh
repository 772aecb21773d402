#!/usr/bin/env bash
# Runs the client headless as the sandbox's later-skill-effects account (a team whose active
# skills are ids 205, a finisher, 316, the skin swap, 271, the growing hit, and 218, the element
# double) with --battle stage:1011 and checks that the four are cast, each by its own hero, and
# that the stage reaches its clear post.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$("$tessar" --headless --seed 3 --seconds 90 --trace --data-dir "$data" --account 1104 --battle stage:1011 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
grep -q '^\[trace\] battle: start NORMAL stage 1011$' <<<"$out" || { echo "no battle of stage 1011" >&2; exit 1; }
for cast in "205 706" "316 708" "271 709" "218 710"; do
  read -r id hero <<<"$cast"
  grep -qE "^\[trace\] skill: cast $id by team hero $hero$" <<<"$out" || { echo "skill $id was never cast by hero $hero" >&2; exit 1; }
done
grep -qE '^\[trace\] battle: clear$' <<<"$out" || { echo "the stage was not cleared" >&2; exit 1; }
grep -qE '^\[trace\] battle: quests: ' <<<"$out" || { echo "no quest post after the clear" >&2; exit 1; }
exit 0
