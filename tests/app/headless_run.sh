#!/usr/bin/env bash
# Runs the client headless for a minute and a half with tracing, against its built-in servers and a fresh
# data folder, and checks that it exits 0, names its first scene and arrives in the lobby by
# the start-up road (a new account: first battle, prologue, naming).
set -u
tessar=$1
data=$2
rm -rf "$data"
out=$("$tessar" --headless --seconds 90 --trace --data-dir "$data" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then echo "exit code $rc" >&2; exit 1; fi
if ! grep -q '^\[trace\] scene: SplashScene$' <<<"$out"; then echo "no trace of the first scene" >&2; exit 1; fi
if ! grep -q '^\[trace\] servers: sandbox at http://127.0.0.1:[0-9]*$' <<<"$out"; then echo "no built-in servers" >&2; exit 1; fi
for scene in TitleScene GameScene IntroScene JoinScene LoadingScene LobbyScene; do
  if ! grep -q "^\[trace\] scene: $scene\$" <<<"$out"; then echo "the road never reached $scene" >&2; exit 1; fi
done
if ! grep -q '^\[trace\] battle: clear$' <<<"$out"; then echo "the first battle was not fought to its clear" >&2; exit 1; fi
if ! grep -q '^\[trace\] lobby: arrived as ' <<<"$out"; then echo "no arrival in the lobby" >&2; exit 1; fi
