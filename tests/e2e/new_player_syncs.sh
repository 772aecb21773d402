#!/usr/bin/env bash
# What a new player's road costs the disk: the new player's play on a fresh data folder, headless
# with the in-process sandbox, and the number of disk syncs its SQLite stores asked for (the
# trace's last line, counted by the stores' file layer once every store is closed). At most 34:
# the sandbox's world 8 (its making and its checkpoints; at most 12 before the settings were
# synced), and one for each frame that writes the settings or the secrets (15 on the road with one
# stage battle, 33 syncs in all on the tutorial's road through two, and the first sync of each
# store's log, which syncs its folder too), which keeps each write across a power cut.
# Usage: new_player_syncs.sh TESSAR SCRIPT OUT
set -u
tessar=$1
script=$2
out=$3
limit=34
rm -rf "$out"
mkdir -p "$out/data" "$out/shots"
log="$out/run.log"
"$tessar" --headless --trace --data-dir "$out/data" --play "$script" --shots "$out/shots" >"$log" 2>&1
rc=$?
if [ $rc -ne 0 ]; then tail -40 "$log"; echo "the play failed ($rc)" >&2; exit 1; fi
line=$(grep -E 'disk: [0-9]+ syncs in this run' "$log" | tail -1)
if [ -z "$line" ]; then echo "the run printed no count of disk syncs" >&2; exit 1; fi
syncs=$(sed -E 's/.*disk: ([0-9]+) syncs.*/\1/' <<<"$line")
echo "a new player's road: $syncs disk syncs (at most $limit)"
if [ "$syncs" -gt "$limit" ]; then echo "more than $limit disk syncs" >&2; exit 1; fi
