#!/usr/bin/env bash
# Runs one road of the client headless with the built-in sandbox's request log and compares
# the world commands it sent, line by line, with the recorded lines in requests/<name>.txt.
# The device's advertising id is random per data folder, so its value is masked, and so is a
# rented hero's rental end in a team text (the hour stamp yyyyMMddHH after the record's empty
# weapon text), which the sandbox dates weeks from the day the world was seeded. With
# TESSAR_RECORD_ROADS=1 the lines are written as the new record instead.
# Usage: request_roads.sh TESSAR DATA_DIR NAME [client options...]
set -u
tessar=$1
data=$2
name=$3
shift 3
here="$(cd "$(dirname "$0")" && pwd)"
record="$here/requests/$name.txt"
rm -rf "$data"
mkdir -p "$data"
"$tessar" --headless --seed 1 --data-dir "$data/run" --request-log "$data/log.txt" "$@" >"$data/out.txt" 2>&1
rc=$?
if [ $rc -ne 0 ]; then cat "$data/out.txt"; echo "exit code $rc" >&2; exit 1; fi
touch "$data/log.txt"
sed -E -e 's/advertisingId=[^&]*/advertisingId=*/' -e 's/,,20[0-9]{8}([|&#]|$)/,,*\1/g' "$data/log.txt" >"$data/lines.txt"
if [ "${TESSAR_RECORD_ROADS:-0}" = 1 ]; then
  cp "$data/lines.txt" "$record"
  exit 0
fi
[ -f "$record" ] || { echo "no record $record" >&2; exit 1; }
if ! diff -u "$record" "$data/lines.txt"; then
  echo "the road '$name' sent other commands than its record" >&2
  exit 1
fi
exit 0
