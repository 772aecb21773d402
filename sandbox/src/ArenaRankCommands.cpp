// The arena ranking ("arena.rank.php"): a sample top list of the asked league, the way the
// live server sends it: names quoted with "\u" escapes, a colour, a level and the player's
// team as an opponent team text. League 1 and 2 have players; the others have none yet.
#include <nlohmann/json.hpp>

#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {

namespace {

json Ranking(CommandContext& c) {
  const std::string& league = c.Require("arena_type");
  json rows = json::array();
  if (league == "1" || league == "2") {
    const char* names[] = {"\"Ren\\u00e9e\"", "\"Kai\"", "\"Mi\\u00f1a\"", "\"Odo\"", "\"Teodor\""};
    const char* colors[] = {"ffcc00", "7fdcff", "ffffff", "ffffff", "ffffff"};
    const char* teams[] = {
        "101,60,5,1,5,5,0,0,0,0|494,58,4,1,4,4,0,0,0,0|685,55,3,1,4,3,0,0,0,0|101,50,2,1,3,3,0,0,0,0|494,50,2,1,3,"
        "3,0,0,0,0|685,48,2,1,3,2,0,0,0,0#150",
        "494,55,3,1,4,4,0,0,0,0|685,52,3,1,3,3,0,0,0,0|101,50,2,1,3,3,0,0,0,0|494,45,2,1,2,2,0,0,0,0#120",
        "685,50,3,1,3,3,0,0,0,0|101,48,2,1,3,3,0,0,0,0|494,47,2,1,2,2,0,0,0,0#100",
        "101,45,2,1,2,2,0,0,0,0|685,44,2,1,2,2,0,0,0,0#100",
        "494,40,1,1,2,2,0,0,0,0#100",
    };
    for (int i = 0; i < 5; ++i)
      rows.push_back({{"ranking", i + 1},
                      {"id", 90000000001LL + i},
                      {"score", 2400 - 120 * i},
                      {"name", names[i]},
                      {"color", colors[i]},
                      {"level", 60 - 3 * i},
                      {"team", teams[i]}});
  }
  return {{"result", 1}, {"aranking", rows}};
}

}  // namespace

void AddArenaRankCommands(CommandTable& table) { table["arena.rank.php"] = Ranking; }

}  // namespace sandbox
