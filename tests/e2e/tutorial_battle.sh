#!/usr/bin/env bash
# Plays tutorial_battle.play headless on a fresh data folder with the battle seed given: the
# tutorial's first story battle must be won on that seed.
# Usage: tutorial_battle.sh TESSAR SCRIPT OUT SEED
set -u
tessar=$1
script=$2
out=$3
seed=$4
rm -rf "$out"
mkdir -p "$out/data"
"$tessar" --headless --seed "$seed" --data-dir "$out/data" --play "$script" 2>&1
