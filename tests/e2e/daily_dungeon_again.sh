#!/usr/bin/env bash
# Plays daily_dungeon_again.play headless on the data folder the daily dungeon's headless
# play left behind: the client started again finds what the sandbox kept of the battle.
# Usage: daily_dungeon_again.sh TESSAR SCRIPT DATA
set -u
tessar=$1
script=$2
data=$3
[ -d "$data" ] || { echo "no data folder from the daily dungeon's play at $data" >&2; exit 1; }
shots="$(dirname "$data")/shots"
mkdir -p "$shots"
"$tessar" --headless --data-dir "$data" --play "$script" --shots "$shots" 2>&1
