#!/usr/bin/env bash
# Runs the client headless as the sandbox's lobby sample account with each route of the sort
# popup, of the count picker, of the item thumbnails, of the weapon detail and of the multi-sell
# mode (the last two on the inventory sample account, which owns the weapon and the sellable
# heroes) and checks that the page opened and that the picture was written.
set -u
tessar=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
check() {
  local route=$1 expect=$2 account=${3:-1101}
  local name=${route//:/-}
  out=$("$tessar" --headless --seconds 20 --trace --data-dir "$data/$name" --account "$account" --open "$route" \
    --screenshot "$data/$name.png" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then printf '%s\n' "$out"; echo "$route: exit code $rc" >&2; exit 1; fi
  grep -q "^\[trace\] lobby: opening $route\$" <<<"$out" || { printf '%s\n' "$out"; echo "$route never opened" >&2; exit 1; }
  if grep -q "unknown route" <<<"$out"; then echo "$route is not registered" >&2; exit 1; fi
  grep -qF "$expect" <<<"$out" || { printf '%s\n' "$out"; echo "$route: no '$expect'" >&2; exit 1; }
  [ -s "$data/$name.png" ] || { echo "$route: no screenshot" >&2; exit 1; }
}
check sort:7 "[trace] sort: [SORT SetInfo] DESCENDING"
check sort:12 "[trace] sort: [SORT SetInfo] DESCENDING"
check sort:32 "[trace] sort: [SORT SetInfo] DESCENDING"
check sort:17 "[trace] sort: [SORT OnlyFilter] groups 17"
check picker:sell:37 "[trace] count picker: sale of P21, 37 owned"
check picker:buy:7 "[trace] count picker: purchase of P7 at P21_5"
check item:P44 "[trace] item detail: P44 x"
check item-thumbs "[trace] item thumb: 12 sample thumbs drawn"
# The sky arena sample is level 75 and past the TEAM menu's lessons: the piece detail over the
# menu starts no lesson and sells nothing.
check item:J201 "[trace] item detail: J201 x" 1641
if grep -qE "^\[trace\] tutorial: step|inven\.sell\.hero" <<<"$out"; then
  printf '%s\n' "$out"
  echo "item:J201: a lesson ran over the piece detail of an account past it" >&2
  exit 1
fi
check weapon-detail:3 "[trace] weapon detail: route: weapon 3 shown" 1301
check sell:HEROES:3 "[trace] sell: sell route: 3 of 3 heroes chosen" 1301
echo "every sort, count picker, item detail, item thumbnail, weapon detail and multi-sell route opened for the sample accounts"
