#!/usr/bin/env bash
# After the headless first-hour play: the account the sandbox stored in the play's data folder
# holds what the play saw on the screen at its end (level 3, 10,000 coins, 145 gems, full
# stamina of 30, five heroes in 35 slots, chapter 1 cleared to stage 1015).
# Usage: first_hour_stored.sh DATA_DIR
set -u
db="$1/sandbox/world.db"
if [ ! -f "$db" ]; then
  echo "no sandbox world at $db (the headless first-hour play runs first)" >&2
  exit 1
fi
python3 - "$db" <<'PY'
import json, sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("SELECT user_data FROM accounts").fetchall()
players = [json.loads(r[0]) for r in rows if json.loads(r[0]).get("NAME") == "Mirela"]
if len(players) != 1:
    sys.exit(f"expected one stored account named Mirela, found {len(players)}")
d = players[0]
seen = {"LEVEL": 3, "COINS": 10000, "GEMS": 145, "CURRENT_STAMINA": 30, "MAX_STAMINA": 30,
        "MAX_INVEN": 35, "NORMAL_STAGE": 1015}
wrong = [f"{k}: the screen showed {v}, the sandbox stored {d.get(k)}" for k, v in seen.items() if d.get(k) != v]
heroes = len(d.get("invenList", []))
if heroes != 5:
    wrong.append(f"heroes: the screen showed 5, the sandbox stored {heroes}")
if wrong:
    sys.exit("\n".join(wrong))
print("the stored account matches what the player saw")
PY
