#!/usr/bin/env bash
# Lists every component class and every lobby route the client registers, and fails on
#  - a screen class (a component named ...Panel, ...Popup, ...PopupUI, ...UI, ...Detail, ...Screen
#    or ...View) that no other source names: nothing creates, opens or installs it, so no route,
#    button or hook can reach it;
#  - a class named ...StandIn... under src/ (stand-ins belong in tests/support/), except the phone
#    and device service stand-ins the README names;
#  - a route registered twice (the later registration silently replaces the earlier one).
# The screens and stand-ins still waiting for their door or their real screen are listed in
# tests/app/reach_pending.txt, each with what is left; an entry that has become reachable fails
# too, so the list only shrinks. `reach_check.sh SRC --list` prints the classes and routes.
set -u
src=${1:?source folder}
here=$(cd "$(dirname "$0")" && pwd)
pending_file=${REACH_PENDING:-$here/reach_pending.txt}
list=${2:-}

# The phone and device services (src/net/services/StandInServices.h, named in the README) stand
# in for platform services this client cannot have here.
device_services=net/services/StandInServices.h

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# class<TAB>file for each registered component.
grep -rnoP 'ENGINE_COMPONENT\(\s*\K[A-Za-z_]\w*' --include='*.h' --include='*.cpp' "$src" |
  awk -F: '{print $3 "\t" $1}' | sort -u >"$tmp/classes"
# word<TAB>file for every capitalised word outside comments and include lines.
find "$src" -name '*.h' -o -name '*.cpp' | sort | while read -r f; do
  sed -e 's://.*$::' -e '/^[[:space:]]*#include/d' "$f" | grep -oP '\b[A-Z]\w*\b' | sort -u |
    awk -v f="$f" '{print $0 "\t" f}'
done >"$tmp/words"
sort -u -o "$tmp/words" "$tmp/words"

grep -rhoP 'LobbyRoutes::Register\(\s*"\K[^"]+' "$src" | sort >"$tmp/routes"

if [ "$list" = "--list" ]; then
  echo "classes:"; cut -f1 "$tmp/classes" | sort -u | sed 's/^/  /'
  echo "routes:"; sort -u "$tmp/routes" | sed 's/^/  /'
fi

pending=" $(grep -v '^#' "$pending_file" 2>/dev/null | awk '{print $1}' | tr '\n' ' ') "
faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }

unreachable=" "
for class in $(cut -f1 "$tmp/classes" | sort -u); do
  own=$(awk -F'\t' -v c="$class" '$1 == c {sub(/\.(h|cpp)$/, "", $2); print $2}' "$tmp/classes" | sort -u)
  if [[ $class =~ (Panel|Popup|PopupUI|PopupUi|UI|Detail|Screen|View)$ ]]; then
    users=$(awk -F'\t' -v c="$class" '$1 == c {f = $2; sub(/\.(h|cpp)$/, "", f); print f}' "$tmp/words" |
      sort -u | grep -vxF -f <(printf '%s\n' "$own") | head -1)
    # A scene's own builder, registered by name, is its hook.
    if [ -z "$users" ] && ! grep -qs 'scenes\.Register(' $(sed 's/$/.cpp/' <<<"$own"); then unreachable+="$class "; fi
  fi
done
for class in $unreachable; do
  [[ $pending == *" $class "* ]] && continue
  fault "the screen $class ($(awk -F'\t' -v c="$class" '$1 == c {print $2; exit}' "$tmp/classes")) is opened by no route, button or hook"
done

standins=$(grep -rhoP '\b(class|struct)\s+\K\w*StandIn\w*' --include='*.h' --include='*.cpp' \
  --exclude="$(basename "$device_services")" "$src" | sort -u)
for class in $standins; do
  [[ $pending == *" $class "* ]] && continue
  fault "the stand-in $class is under src/; the real screen replaces it, or it moves to tests/support/"
done

for route in $(uniq -d "$tmp/routes"); do fault "the route $route is registered twice"; done

for entry in $pending; do
  if [[ $entry == *StandIn* ]]; then
    grep -qxF "$entry" <<<"$standins" || fault "$entry is gone: take it off $(basename "$pending_file")"
  elif [[ $unreachable != *" $entry "* ]]; then
    fault "$entry is reachable now: take it off $(basename "$pending_file")"
  fi
done

echo "$(cut -f1 "$tmp/classes" | sort -u | wc -l) classes, $(sort -u "$tmp/routes" | wc -l) routes," \
  "$(wc -w <<<"$pending") still pending, $faults faults"
[ $faults -eq 0 ]
