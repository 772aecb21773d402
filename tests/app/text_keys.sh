#!/usr/bin/env bash
# The route check. Runs the client headless as the sandbox's lobby sample account once per route,
# battle or play given (`open:ROUTE` for --open ROUTE, `battle:MODE` for --battle MODE,
# `play:FILE` for --play FILE, a scripted play with its own options; `N@` before an open or a
# battle for sample account N instead, `new` for a new player's road from the splash; `#N` after
# a route or battle seeds the random source with N instead of 1, for a draw that shows what is
# checked), several at a time, with the run's trace, which turns on the engine's fit check and
# its screen check of every laid-out frame. It fails, naming the route, on:
# - a text key a screen asked for that has no row in the language in use;
# - a label the fit check reports as overflowing its box or overlapping a sibling label;
# - every finding of the screen check, naming the object's path and its text: a text that reads
#   like a key, colour marks drawn as text, an empty label on its box, a label or button cut by
#   the screen's edge, a text partly covered by a picture, a sprite drawn as a placeholder;
#   but for the findings text_keys_allowed.txt lists as by design, each with its reason.
# It reports the routes and the number of findings of each, and the total. Each route's log
# stays in DATA; its data folder and shots stay only when the route has findings.
# With `--window WxH` first, every run uses that window (image) size.
# With `--check-routes SRC` first, it also fails when a route whose name src/ registers as a
# plain literal is missing from the routes given, with or without its account (so a new route
# gets its run here).
set -u
tessar=$1
data=$2
shift 2
window=()
if [ "${1:-}" = --window ]; then
  window=(--window "$2")
  shift 2
fi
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
  if [[ $what == play:* ]]; then
    local file=${what#play:}
    local name=play-$(basename "$file" .play)
    "$tessar" --headless --trace --data-dir "$data/$name" --play "$file" --shots "$data/$name.shots" "${window[@]}" \
      > "$data/$name.log" 2>&1
    collect "$item" "$name" $?
    return
  fi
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
  "$tessar" --headless --trace --data-dir "$data/$name" "${opts[@]}" "${window[@]}" > "$data/$name.log" 2>&1
  collect "$item" "$name" $?
}
# Each line read, with PREFIX taken off its start, named with ITEM.
named() {
  local item=$1 prefix=$2 line
  while IFS= read -r line; do printf '%s: %s\n' "$item" "${line#"$prefix"}"; done
}
# Drops ITEM's screen check findings that are by design: each line of the allow-list is a
# finding as the check names it after its item ("covered: PATH" and the like, compared as the
# start of the finding), a tab, and why it is not a fault. TEXT_KEYS_ALLOWED names another list.
allow_list=${TEXT_KEYS_ALLOWED:-$(dirname "${BASH_SOURCE[0]}")/text_keys_allowed.txt}
allowed() {
  local item=$1 line entry
  while IFS= read -r line; do
    local finding=${line#"$item: "} keep=1
    if [ -f "$allow_list" ]; then
      while IFS=$'\t' read -r entry _; do
        [ -n "$entry" ] && [[ $entry != \#* ]] && [[ $finding == "$entry"* ]] && keep=0
      done < "$allow_list"
    fi
    [ $keep -eq 1 ] && printf '%s\n' "$line"
  done
}
# What one run's log says: its exit code, whether the checks ran, and every fault reported.
collect() {
  local item=$1 name=$2 rc=$3
  local fail=$data/$name.fail
  : > "$fail"
  if [ "$rc" -ne 0 ]; then echo "$item: exit code $rc" >> "$fail"; fi
  # The checks run only with the trace; without it the lines below would see nothing.
  grep -qxF '[trace] ui: every frame'"'"'s labels are checked for their fit' "$data/$name.log" ||
    echo "$item: the labels' fit was not checked" >> "$fail"
  grep -qxF '[trace] ui: every frame'"'"'s texts, buttons and pictures are checked as a player sees them' \
    "$data/$name.log" || echo "$item: the screens were not checked" >> "$fail"
  # Each finding is named with its item as plain text: an item holds "/", "&", spaces and the
  # like (a play's file path), which a sed replacement would read as its own syntax.
  grep -oE '^\[warning\] text: no [A-Z_]+ row for .*' "$data/$name.log" | named "$item" '[warning] text: ' >> "$fail"
  grep -oE '^\[warning\] ui: (label overflows its box|labels overlap): .*' "$data/$name.log" |
    named "$item" '[warning] ui: ' >> "$fail"
  grep -oE '^\[warning\] ui: screen check: .*' "$data/$name.log" | named "$item" '[warning] ui: screen check: ' |
    allowed "$item" >> "$fail"
  # The count first: the item may hold spaces.
  echo "$(grep -c . "$fail") $item" > "$data/$name.count"
  # A clean route keeps its log only: its data folder and shots (about a megabyte a route, some
  # 600 MB over the suite's runs) go. A route with findings keeps them for a look.
  if [ ! -s "$fail" ]; then
    rm -f "$fail"
    rm -rf "${data:?}/$name" "$data/$name.shots"
  fi
}
jobs_max=4
for item in "$@"; do
  while [ "$(jobs -rp | wc -l)" -ge $jobs_max ]; do wait -n; done
  run "$item" &
done
wait
# The report: each route with its number of findings, then the total.
total=0
for f in "$data"/*.count; do
  [ -e "$f" ] || continue
  read -r count item < "$f"
  echo "$item: $count findings"
  total=$((total + count))
done
echo "$# routes, $total findings"
if compgen -G "$data/*.fail" > /dev/null; then
  cat "$data"/*.fail >&2
  echo "some screens show text keys with no row, labels that do not fit, or what a player would see as broken" >&2
  exit 1
fi
echo "every text shown on $# routes has its row and fits, and every screen checked looks right"
