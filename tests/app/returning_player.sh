#!/usr/bin/env bash
# Runs the client headless three times on one data folder against its built-in servers. The
# first run is a new player (naming scene); the second and third are the same player coming
# back: the built-in server kept its world and its port, so each reaches the lobby as the same
# member with its name, by the token login, with no naming scene, and the download cache's
# bundles are the ones the first run stored (each bundle downloaded once).
set -u
tessar=$1
data=$2
rm -rf "$data"

run() {
  "$tessar" --headless --seconds 90 --trace --data-dir "$data" 2>&1
}
fail() { echo "$*" >&2; exit 1; }
# The cached bundle files with their sizes and change times, one a line.
cached_bundles() {
  find "$data/bundles" -maxdepth 1 -type f -name '*.bin' -printf '%f %s %T@\n' 2>/dev/null | sort
}

first=$(run) || { printf '%s\n' "$first"; fail "the first run failed"; }
printf '%s\n' "$first"
grep -q '^\[trace\] scene: JoinScene$' <<<"$first" || fail "the first run never named its new account"
arrival=$(grep -m1 '^\[trace\] lobby: arrived as ' <<<"$first") || fail "the first run never reached the lobby"
address=$(grep -m1 '^\[trace\] servers: sandbox at ' <<<"$first") || fail "no built-in servers"
member=$(grep -m1 '^\[trace\] login: signed in as member ' <<<"$first") || fail "the first run never signed in"
bundles=$(cached_bundles)
[ -n "$bundles" ] || fail "the first run stored no bundles"

for n in 2 3; do
  again=$(run) || { printf '%s\n' "$again"; fail "run $n failed"; }
  printf '%s\n' "$again"
  grep -q '^\[trace\] scene: LobbyScene$' <<<"$again" || fail "run $n never reached the lobby"
  if grep -q '^\[trace\] scene: JoinScene$' <<<"$again"; then fail "run $n was a stranger: it named a new account"; fi
  if grep -q '^\[trace\] login: new account$' <<<"$again"; then fail "run $n started a new account"; fi
  grep -q '^\[trace\] login: token login done' <<<"$again" || fail "run $n did not log in by its token"
  [ "$(grep -m1 '^\[trace\] login: signed in as member ' <<<"$again")" = "$member" ] || fail "run $n is another member"
  [ "$(grep -m1 '^\[trace\] lobby: arrived as ' <<<"$again")" = "$arrival" ] || fail "run $n arrived as someone else"
  [ "$(grep -m1 '^\[trace\] servers: sandbox at ' <<<"$again")" = "$address" ] || fail "run $n served on another address"
  if grep -q '^\[trace\] title: download alert accepted$' <<<"$again"; then fail "run $n downloaded the main data again"; fi
  [ "$(cached_bundles)" = "$bundles" ] || fail "run $n downloaded bundles again: $(cached_bundles)"
done
echo "three runs: one player, one address, each bundle downloaded once"
