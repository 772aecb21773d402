#!/usr/bin/env bash
# Two players who both play in one world, one data folder (the sandbox's world store in it): the
# plays of friend_mail/ in turn, each signed in as its own sample account. One finds a friend
# request in the mail and the other sends one; the receiver accepts it from the mail, and both
# friends lists then hold the other.
# Usage: friend_mail.sh TESSAR OUT
set -u
tessar=$1
out=$2
rm -rf "$out"
mkdir -p "$out/data" "$out/shots"
for play in "$(dirname "$0")"/friend_mail/*.play; do
  echo "== $(basename "$play")"
  "$tessar" --headless --data-dir "$out/data" --play "$play" --shots "$out/shots" 2>&1 || exit 1
done
