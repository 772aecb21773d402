#!/usr/bin/env bash
# Runs the client headless for two seconds with tracing and checks that it exits 0 and
# names its first scene.
set -u
tessar=$1
data=$2
rm -rf "$data"
out=$("$tessar" --headless --seconds 2 --trace --data-dir "$data" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
if ! grep -q '^\[trace\] scene: SplashScene$' <<<"$out"; then echo "no trace of the first scene" >&2; exit 1; fi
if ! grep -q '^\[trace\] servers: sandbox at http://127.0.0.1:[0-9]*$' <<<"$out"; then echo "no built-in servers" >&2; exit 1; fi
