#!/usr/bin/env bash
# The route check (text_keys.sh) on a stand-in client that plants one fault per route: each
# planted fault fails the check and is named with its route, object path and text; a clean
# route counts no finding; a run without the checks or one that fails says so; the report lists
# every route with its count and the total; a clean route's data folder goes, a failing one's stays.
# Usage: text_keys_planted.sh TEXT_KEYS_SH DATA_DIR
set -u
check=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
fake=$data/fake-tessar
cat > "$fake" <<'FAKE'
#!/usr/bin/env bash
route=
while [ $# -gt 0 ]; do
  case $1 in
    --open) route=$2; shift ;;
    --play) route="play $2"; shift ;;
    --data-dir) mkdir -p "$2" && : > "$2/world.db"; shift ;;
  esac
  shift
done
[ "$route" = unchecked ] || {
  echo "[trace] ui: every frame's labels are checked for their fit"
  echo "[trace] ui: every frame's texts, buttons and pictures are checked as a player sees them"
}
case $route in
  key) echo '[warning] ui: screen check: key: UI/Card/Body/Type "HERO_TYPE_BEASTKIN"' ;;
  markup) echo '[warning] ui: screen check: markup: Lobby/FRIEND/Row/Name "[ff0000]Marrow[-]"' ;;
  empty) echo '[warning] ui: screen check: empty: Lobby/GACHA/Tile/Title/Caption' ;;
  cut) echo '[warning] ui: screen check: off screen: Lobby/MAIN/Strip/DoorMAZE/Name "Maze"' ;;
  covered) echo '[warning] ui: screen check: covered: UI/Shop/Tile/Line "Buy three"' ;;
  placeholder) echo '[warning] ui: screen check: placeholder: UI/Tutorial/NPC/Guide "npc_plain"' ;;
  nokey) echo '[warning] text: no EN_US row for HERO_TYPE' ;;
  overflow) echo '[warning] ui: label overflows its box: UI/Card/Level "Level up"' ;;
  crash) exit 3 ;;
  allowed) echo '[warning] ui: screen check: covered: UI/Hud/Count "12"'
    echo '[warning] ui: screen check: covered: UI/Hud/Other "3"' ;;
  "play plays/a&b c/seen.play") echo '[warning] ui: screen check: placeholder: UI/Banner/Back "bg_event"'
    echo '[warning] text: no EN_US row for CHAPTER_NAME_1'
    echo '[warning] ui: labels overlap: UI/Area/Title "North" and UI/Area/Text "Cold"' ;;
esac
exit 0
FAKE
chmod +x "$fake"
# One finding by design, with its reason; the same kind of finding elsewhere still counts.
printf '# by design\ncovered: UI/Hud/Count\tthe count sits on its badge on purpose\n' > "$data/allowed.txt"
out=$data/out.txt
err=$data/err.txt
TEXT_KEYS_ALLOWED=$data/allowed.txt bash "$check" "$fake" "$data/run" open:key open:markup open:empty open:cut \
  open:covered open:placeholder open:nokey open:overflow open:clean open:unchecked open:crash open:allowed \
  play:some.play "play:plays/a&b c/seen.play" > "$out" 2> "$err"
rc=$?
failed=0
expect() {  # FILE TEXT: the file holds the line
  grep -qxF -- "$2" "$1" || { echo "missing from $(basename "$1"): $2" >&2; failed=1; }
}
[ $rc -eq 1 ] || { echo "the check ended with $rc, not 1" >&2; failed=1; }
expect "$err" 'open:key: key: UI/Card/Body/Type "HERO_TYPE_BEASTKIN"'
expect "$err" 'open:markup: markup: Lobby/FRIEND/Row/Name "[ff0000]Marrow[-]"'
expect "$err" 'open:empty: empty: Lobby/GACHA/Tile/Title/Caption'
expect "$err" 'open:cut: off screen: Lobby/MAIN/Strip/DoorMAZE/Name "Maze"'
expect "$err" 'open:covered: covered: UI/Shop/Tile/Line "Buy three"'
expect "$err" 'open:placeholder: placeholder: UI/Tutorial/NPC/Guide "npc_plain"'
expect "$err" 'open:nokey: no EN_US row for HERO_TYPE'
expect "$err" 'open:overflow: label overflows its box: UI/Card/Level "Level up"'
expect "$err" 'open:unchecked: the labels'"'"' fit was not checked'
expect "$err" 'open:unchecked: the screens were not checked'
expect "$err" 'open:crash: exit code 3'
expect "$out" 'open:clean: 0 findings'
expect "$out" 'open:key: 1 findings'
expect "$out" 'open:unchecked: 2 findings'
expect "$err" 'open:allowed: covered: UI/Hud/Other "3"'
# A play's item is its file's path: its findings are named with it, "/", "&" and spaces and all.
expect "$err" 'play:plays/a&b c/seen.play: placeholder: UI/Banner/Back "bg_event"'
expect "$err" 'play:plays/a&b c/seen.play: no EN_US row for CHAPTER_NAME_1'
expect "$err" 'play:plays/a&b c/seen.play: labels overlap: UI/Area/Title "North" and UI/Area/Text "Cold"'
expect "$out" 'play:some.play: 0 findings'
expect "$out" 'open:allowed: 1 findings'
expect "$out" 'play:plays/a&b c/seen.play: 3 findings'
expect "$out" '14 routes, 15 findings'
if grep -qF 'UI/Hud/Count' "$err"; then
  echo "the finding the allow-list gives as by design was reported" >&2
  failed=1
fi
if grep -q 'open:clean' "$err"; then
  echo "the clean route was reported" >&2
  failed=1
fi
# A clean route leaves its log and no data folder; a route with findings keeps its folder.
for name in open-clean play-some; do
  [ -f "$data/run/$name.log" ] || { echo "the clean route $name left no log" >&2; failed=1; }
  [ ! -e "$data/run/$name" ] || { echo "the clean route $name left its data folder" >&2; failed=1; }
done
for name in open-key open-crash open-unchecked; do
  [ -f "$data/run/$name/world.db" ] || { echo "the failing route $name lost its data folder" >&2; failed=1; }
done
[ $failed -eq 0 ] && echo "every planted fault fails the route check with its route, path and text"
exit $failed
