#!/usr/bin/env bash
# scripts/test-sanitize against stand-ins for cmake, ctest and a test executable that write down
# what they are asked, in order: every part builds what it runs just before it runs it (the
# scripted tests' programs after the last test executable, so a source changed meanwhile is
# what they test), and the window cases run on their own with SDL's start-up suppressions while
# the rest of their executable runs without them; the window plays run with the leak check on,
# the same suppressions and the same drivers kept loaded.
#   sanitize_order.sh SCRIPT SUPPRESSIONS
set -euo pipefail
script="$1" suppressions="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin" "$work/tests/one" "$work/tests/two" "$work/build-debug/tests"
cp "$script" "$work/scripts/test-sanitize"
cp "$suppressions" "$work/scripts/"
log="$work/log"
printf 'tessar_test(one_tests DIRS .)\n' >"$work/tests/one/CMakeLists.txt"
printf 'tessar_test(two_tests DIRS .)\n' >"$work/tests/two/CMakeLists.txt"
printf 'build one_tests: phony\nbuild two_tests: phony\n' >"$work/build-debug/build.ninja"

# A test executable: one_tests holds a window case, two_tests none.
cat >"$work/bin/fake-test" <<'TEST'
#!/usr/bin/env bash
name=$(basename "$0")
filter=""
for a in "$@"; do case "$a" in --gtest_filter=*) filter="${a#--gtest_filter=}" ;; esac; done
if [ "${1:-}" = --gtest_list_tests ]; then
  if [ "$name" = one_tests ] && [ "${filter#-}" = "$filter" ]; then printf 'WindowDisplay.\n  DrawsAndMapsMouseAndKeys\n'; fi
  exit 0
fi
echo "run $name filter=$filter lsan=${LSAN_OPTIONS:-}" >>"$LOG"
TEST
cat >"$work/bin/cmake" <<'CMAKE'
#!/usr/bin/env bash
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = --target ]; then shift; targets=("$@"); break; fi
  shift
done
echo "build ${targets[*]}" >>"$LOG"
for t in "${targets[@]}"; do
  case "$t" in *_tests) cp "$FAKE_TEST" "build-debug/tests/$t"; chmod +x "build-debug/tests/$t" ;; esac
done
CMAKE
cat >"$work/bin/ctest" <<'CTEST'
#!/usr/bin/env bash
echo "ctest $* lsan=${LSAN_OPTIONS:-} asan=${ASAN_OPTIONS:-} preload=${TESSAR_WINDOW_PRELOAD:-}" >>"$LOG"
CTEST
printf '#!/usr/bin/env bash\necho 1M\n' >"$work/bin/du"
chmod +x "$work/bin/"*

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
LOG="$log" FAKE_TEST="$work/bin/fake-test" PATH="$work/bin:$PATH" LSAN_OPTIONS="" \
  bash "$work/scripts/test-sanitize" >"$work/out" 2>&1 || fail "the script failed: $(cat "$work/out")"

line() { grep -n -m1 -F -- "$1" "$log" | cut -d: -f1 || true; }
last() { grep -n -F -- "$1" "$log" | tail -n1 | cut -d: -f1 || true; }
programs=$(line "tessar-sandbox")
scripted=$(line "ctest --test-dir build-debug")
[ -n "$programs" ] || fail "the scripted tests' programs are never built"
[ -n "$scripted" ] || fail "the scripted tests never run"
if [ -n "$programs" ] && [ -n "$scripted" ]; then
  [ "$programs" -gt "$(last "run ")" ] || fail "the programs are built before the last test executable runs"
  [ "$programs" -lt "$scripted" ] || fail "the programs are built after the scripted tests run"
fi
for exe in one_tests two_tests; do
  b=$(line "build $exe") r=$(line "run $exe")
  [ -n "$b" ] && [ -n "$r" ] && [ "$b" -lt "$r" ] || fail "$exe is not built just before it runs"
done
grep -q "^run one_tests filter=-WindowDisplay.\*:PlayRunnerWindow.\* lsan=$" "$log" ||
  fail "the window cases are not left out of their executable's run, or it runs with suppressions"
grep -q "^run one_tests filter=WindowDisplay.\*:PlayRunnerWindow.\* lsan=suppressions=$work/scripts/lsan-sdl-startup.supp$" "$log" ||
  fail "the window cases do not run apart with SDL's start-up suppressions"
# The window plays: the leak check on, with the window cases' suppressions and drivers kept
# loaded; the other scripted tests without either.
window_plays=$(grep -F -- "-R _window\$" "$log" || true)
[ -n "$window_plays" ] || fail "the window plays never run"
grep -qF -- "lsan=suppressions=$work/scripts/lsan-sdl-startup.supp asan=detect_leaks=1:" <<<"$window_plays" ||
  fail "the window plays do not run with the leak check on and SDL's start-up suppressions: $window_plays"
kept=$(sed -n 's/^-- the window cases, keeping loaded: //p' "$work/out" | head -n 1)
[ "$kept" = nothing ] && kept=""
grep -qF -- "preload=$kept" <<<"$window_plays" && [ "${window_plays##*preload=}" = "$kept" ] ||
  fail "the window plays do not keep loaded what the window cases keep ($kept): $window_plays"
grep -- "-E " "$log" | grep -q "lsan= asan=detect_leaks=1:.* preload=$" ||
  fail "the other scripted tests run with the window's suppressions or preloads"
[ "$(grep -c "^run two_tests" "$log" || true)" = 1 ] || fail "an executable without window cases runs twice"
grep -q -- "-- building one_tests from the tree at " "$work/out" || fail "a build does not say which tree it builds"
if [ "$failures" -gt 0 ]; then
  echo "--- what the stand-ins were asked:" >&2
  cat "$log" >&2
  exit 1
fi
echo "ok"
