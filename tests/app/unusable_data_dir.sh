#!/usr/bin/env bash
# Runs the client headless with a data folder that cannot be used (under /proc nothing can be
# made, even as root): the settings and the bundle cache fall back to memory with one line
# each, and the start-up road still reaches the lobby. The screenshot of the last frame is
# written where asked.
set -u
tessar=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
log=$("$tessar" --headless --seconds 90 --trace --data-dir /proc/x --screenshot "$out/last.png" 2>&1)
rc=$?
printf '%s\n' "$log"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
if [ "$(grep -c '^\[warning\] bundle cache: /proc/x/bundles cannot be used' <<<"$log")" -ne 1 ]; then
  echo "no single line about the bundle cache kept in memory" >&2; exit 1
fi
if ! grep -q '^\[trace\] lobby: arrived as ' <<<"$log"; then echo "no arrival in the lobby" >&2; exit 1; fi
if [ "$(head -c 4 "$out/last.png" 2>/dev/null | od -An -tx1 | tr -d ' ')" != "89504e47" ]; then
  echo "no screenshot written" >&2; exit 1
fi
