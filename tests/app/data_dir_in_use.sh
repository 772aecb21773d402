#!/usr/bin/env bash
# Two clients on one data folder: while the folder's lock is held (as a first client holds it
# for its whole run), a second client prints one line saying the folder is in use and exits
# non-zero, leaving the stored settings and secrets (and their logs) alone; once the lock is free the client runs.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
"$tessar" --headless --seconds 3 --data-dir "$data" >/dev/null 2>&1 || { echo "first run failed" >&2; exit 1; }
before=$(cat "$data/settings.db" "$data/settings.db-wal" "$data/secrets.db" "$data/secrets.db-wal" 2>/dev/null | cksum)
out=$(flock "$data/tessar.lock" "$tessar" --headless --seconds 3 --trace --data-dir "$data" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -eq 0 ]; then echo "the second client ran on a folder in use" >&2; exit 1; fi
if [ "$(wc -l <<<"$out")" -ne 1 ] || ! grep -q "is in use by another tessar" <<<"$out"; then
  echo "not one line saying the folder is in use" >&2; exit 1
fi
if [ "$(cat "$data/settings.db" "$data/settings.db-wal" "$data/secrets.db" "$data/secrets.db-wal" 2>/dev/null | cksum)" != "$before" ]; then echo "the stored settings or secrets changed" >&2; exit 1; fi
"$tessar" --headless --seconds 3 --data-dir "$data" >/dev/null 2>&1 || { echo "run after the lock failed" >&2; exit 1; }
