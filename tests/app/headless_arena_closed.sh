#!/usr/bin/env bash
# Runs the client headless as the lobby sample account whose sandbox world marks the arena
# season closed, with --battle arena, and checks that the result post is answered with the
# closed-season reason (result 2), that the arena's own error handler takes it (its popup, not
# the logout of a result 0), and that the client stays signed in.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
"$tessar" --headless --seconds 3 --data-dir "$data" --account 1101 >/dev/null 2>&1 || { echo "first run failed" >&2; exit 1; }
sqlite3 "$data/sandbox/world.db" \
  "update accounts set user_data = json_set(user_data, '\$.ARENA_SEASON_CLOSED', 1) where memberno = 1101;" ||
  { echo "the world could not be marked" >&2; exit 1; }
out=$("$tessar" --headless --seed 1 --seconds 90 --trace --data-dir "$data" --account 1101 --battle arena 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
grep -q '^\[trace\] net: arena.set.status.php -> result 2 SERVERERROR_ARENA_UNOPENED$' <<<"$out" || { echo "no closed-season answer" >&2; exit 1; }
grep -q '^\[warning\] battle: the result was refused: SERVERERROR_ARENA_UNOPENED$' <<<"$out" || { echo "the arena error handler did not run" >&2; exit 1; }
[ "$(grep -c '^\[trace\] scene: SplashScene$' <<<"$out")" -eq 1 ] || { echo "the client logged out" >&2; exit 1; }
exit 0
