#!/usr/bin/env bash
# Plays one script of plays/ as its player would, on a fresh data folder: headless through the
# input driver, or in the SDL window under Xvfb through the window's own events, on the virtual
# clock in both (a step takes the same game time, however busy the machine). The script's
# "# args:" line gives its options (a SEED given here seeds the battles of a script without one);
# its shots go to OUT/shots. Without xvfb-run or an X server
# that starts, the window run says so and exits 77, which ctest counts as skipped.
# Usage: play.sh TESSAR SCRIPT OUT headless|window [SEED]
set -u
tessar=$1
script=$2
out=$3
mode=$4
seeded=()
if [ $# -ge 5 ]; then seeded=(--seed "$5"); fi
rm -rf "$out"
mkdir -p "$out/data" "$out/shots"
case "$mode" in
  headless)
    "$tessar" --headless "${seeded[@]}" --data-dir "$out/data" --play "$script" --shots "$out/shots" 2>&1
    exit $?
    ;;
  window)
    if ! command -v xvfb-run >/dev/null 2>&1; then
      echo "skipped: xvfb-run is not installed (scripts/setup installs xvfb)"
      exit 77
    fi
    if ! xvfb-run -a true >/dev/null 2>&1; then
      echo "skipped: no X server could be started with xvfb-run"
      exit 77
    fi
    log="$out/window.log"
    # Under the sanitizer script the client alone keeps the graphics drivers loaded that SDL's
    # video start-up loads (TESSAR_WINDOW_PRELOAD, scripts/test-sanitize), so the leak check at
    # its exit can still name their blocks; xvfb-run, Xvfb and the shell are no part of it.
    launch=("$tessar")
    if [ -n "${TESSAR_WINDOW_PRELOAD:-}" ]; then launch=(env "LD_PRELOAD=$TESSAR_WINDOW_PRELOAD" "$tessar"); fi
    # A small screen: the window fits it at 264x471, a quarter of the pixels a 1280x1024 screen
    # gives it to draw every frame, and its taps are still scaled from the design screen.
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 640x512x24" \
      "${launch[@]}" --virtual-clock "${seeded[@]}" --data-dir "$out/data" --play "$script" --shots "$out/shots" >"$log" 2>&1
    rc=$?
    cat "$log"
    # The play must have run in a window, not in the image the client falls back to.
    if ! grep -q '^\[info\] display: window ' "$log"; then
      echo "the client opened no window under Xvfb" >&2
      exit 1
    fi
    exit $rc
    ;;
  *)
    echo "play.sh: the mode is headless or window, not '$mode'" >&2
    exit 2
    ;;
esac
