#!/usr/bin/env bash
# After the headless special_room play: the account the sandbox stored in the play's data folder
# holds what the play's results showed (Aria one limit break up with 10 pieces left, Brann two
# prisms up and all six stars fused, Doran at level 70's experience, Celia's leader skill up, no
# prism, leader stone or maximum ticket left, 198,000 coins, four of ten tickets), and the
# client started again on that folder shows it
# (special_room_again.play: Aria's next limit break at 10 of 100 pieces, the coins in the header).
# Usage: special_room_again.sh TESSAR DATA_DIR
set -u
tessar=$1
data=$2
db="$data/sandbox/world.db"
if [ ! -f "$db" ]; then
  echo "no sandbox world at $db (the headless special_room play runs first)" >&2
  exit 1
fi
python3 - "$db" <<'PY' || exit 1
import json, sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("SELECT user_data FROM accounts WHERE memberno = 1105").fetchall()
if len(rows) != 1:
    sys.exit("the growth sample account 1105 is not stored")
d = json.loads(rows[0][0])
heroes = {h.get("ITEM_ID"): h for h in d.get("invenList", [])}
items = {e.get("ITEM_ID"): e.get("ITEM_CNT") for e in d.get("itemList", [])}
seen = [("coins", d.get("COINS"), 198000),
        ("Aria's limit count", heroes.get(429, {}).get("SKIN"), 1),
        ("Brann's limit count", heroes.get(664, {}).get("SKIN"), 2),
        ("Brann's fusion count", heroes.get(664, {}).get("FUSION_COUNT"), 6),
        ("Doran's experience", heroes.get(671, {}).get("EXP"), 69300),
        ("Aria's pieces", items.get("J429"), 10),
        ("prisms", items.get("P47"), 0),
        ("maximum-level tickets", items.get("P58"), 0),
        ("maximum-fusion tickets", items.get("P57"), 0),
        ("leader stones", items.get("P7"), 0),
        ("training tickets", items.get("P13"), 4)]
leader = heroes.get(531, {}).get("LEADER_SKILL", 1)
if not 2 <= leader <= 4:
    seen.append(("Celia's leader skill (a level and the run's bonus)", leader, "2 to 4"))
wrong = [f"{what}: the play showed {want}, the sandbox stored {have}" for what, have, want in seen if have != want]
if wrong:
    sys.exit("\n".join(wrong))
print("the stored account matches what the play's results showed")
PY
"$tessar" --headless --data-dir "$data" --play "$(dirname "$0")/special_room_again.play" --shots "$data/../again-shots" 2>&1
