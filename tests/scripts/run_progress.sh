#!/usr/bin/env bash
# scripts/run with its output going to a file (a log, CI) writes its build progress there while
# the build runs. The run's copy sits in a scratch tree whose build step prints a progress line
# and then holds until this test has seen that line in the log; a filter that held its input
# back would leave the log empty while the build holds, so the run ends (the hold gives up after
# two minutes) with the line never seen while it ran, and the test fails.
set -euo pipefail
run_script=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/build/src/app"
cp "$run_script" "$tree/scripts/run"
printf '#!/bin/sh\nexit 0\n' > "$tree/scripts/setup"
cat > "$tree/scripts/build" <<STUB
#!/usr/bin/env bash
echo "[1/3] Building CXX object one.o"
echo "a compiler message"
for i in \$(seq 1 2400); do [ -f "$tree/go" ] && break; sleep 0.05; done
echo "[2/3] Building CXX object two.o"
echo "[3/3] Linking CXX executable tessar"
STUB
printf '#!/bin/sh\necho "client started with: $*"\n' > "$tree/build/src/app/tessar"
chmod +x "$tree/scripts/"* "$tree/build/src/app/tessar"

log="$tree/log"
env -u DISPLAY -u WAYLAND_DISPLAY bash "$tree/scripts/run" --seconds 1 > "$log" 2>&1 &
pid=$!
seen=0
while kill -0 "$pid" 2>/dev/null; do
  if grep -q '^run: build \[1/3\]$' "$log" && grep -q '^a compiler message$' "$log"; then seen=1; break; fi
  sleep 0.05
done
touch "$tree/go"
wait "$pid"
if [ "$seen" != 1 ]; then
  echo "the log showed no progress while the build ran; it held:" >&2
  cat "$log" >&2
  exit 1
fi
expected='run: build [3/3] done
client started with: --headless --seconds 1'
if [ "$(tail -n 2 "$log")" != "$expected" ]; then
  echo "the log does not end with the build's last step and the client's start:" >&2
  cat "$log" >&2
  exit 1
fi
echo "ok: progress reached the log while the build ran"
