#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account once per route or battle
# given (`open:ROUTE` for --open ROUTE, `battle:MODE` for --battle MODE, `N@` before either for
# sample account N instead, `new` for a new player's road from the splash; `#N` after a route
# or battle seeds the random source with N instead of 1, for a draw that shows what is checked),
# several at a time, and fails on any text key a screen asked for that
# has no row in the language in use, naming the key and the route, and on any label the engine
# reports as overflowing its box or overlapping a sibling label, naming the label and the route
# (the run's trace turns that check on, and says so).
# With `--check-routes SRC` first, it also fails when a route whose name src/ registers as a
# plain literal is missing from the routes given, with or without its account (so a new route
# gets its run here).
set -u
tessar=$1
data=$2
shift 2
check_src=
if [ "${1:-}" = --check-routes ]; then
  check_src=$2
  shift 2
fi
rm -rf "$data"
mkdir -p "$data"
if [ -n "$check_src" ]; then
  missing=0
  for route in $(grep -rhoE 'LobbyRoutes::Register\("[^"]+",' "$check_src" | sed -E 's/.*\("([^"]+)",/\1/' | sort -u); do
    printf '%s\n' "$@" | grep -qxE "([0-9]+@)?open:$route" || { echo "route $route has no run here" >&2; missing=1; }
  done
  [ $missing -eq 0 ] || exit 1
fi
run() {
  local item=$1 account=1101 what=$1 seed=1
  if [[ $what == *@* ]]; then account=${what%%@*}; what=${what#*@}; fi
  if [[ $what == *#* ]]; then seed=${what##*#}; what=${what%#*}; fi
  local kind=${what%%:*} arg=${what#*:}
  local name=${item//[:\/@#]/-}
  # Seeded, so a run shows the same draws (cards dealt, heroes picked) each time.
  local opts=(--account "$account" --seed "$seed" --seconds 40)
  case $kind in
    open) opts+=(--open "$arg") ;;
    new) opts=(--seed "$seed" --seconds 150) ;;
    battle) opts=(--account "$account" --seed "$seed" --battle "$arg" --seconds 150) ;;
    *) echo "$item: unknown kind" > "$data/$name.fail"; return ;;
  esac
  "$tessar" --headless --trace --data-dir "$data/$name" "${opts[@]}" > "$data/$name.log" 2>&1
  local rc=$?
  if [ $rc -ne 0 ]; then echo "$item: exit code $rc" > "$data/$name.fail"; fi
  # The fit check runs only with the trace; without it the check below would see nothing.
  grep -qxF '[trace] ui: every frame'"'"'s labels are checked for their fit' "$data/$name.log" ||
    echo "$item: the labels' fit was not checked" >> "$data/$name.fail"
  grep -oE '^\[warning\] text: no [A-Z_]+ row for .*' "$data/$name.log" | sed -E "s/^\[warning\] text: /$item: /" \
    >> "$data/$name.fail"
  grep -oE '^\[warning\] ui: (label overflows its box|labels overlap): .*' "$data/$name.log" | sed -E "s/^\[warning\] ui: /$item: /" \
    >> "$data/$name.fail"
  [ -s "$data/$name.fail" ] || rm -f "$data/$name.fail"
}
jobs_max=4
for item in "$@"; do
  while [ "$(jobs -rp | wc -l)" -ge $jobs_max ]; do wait -n; done
  run "$item" &
done
wait
if compgen -G "$data/*.fail" > /dev/null; then
  cat "$data"/*.fail >&2
  echo "some screens show text keys with no row or labels that do not fit" >&2
  exit 1
fi
echo "every text shown on $# routes has its row and fits"
