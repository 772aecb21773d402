// The team rows of the pillage PvP panel and the friend match panel on the ladders' shared
// team editor: three teams of five, the leader in slot 0, the hero list under "PVP_sort".
// The pillage teams are the account's PvP teams 9, 10 and 11, edited in place and saved with
// "BATTLE" when something changed; the friend match's teams are its own, kept on the device.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "modes/ladder/LadderPolicy.h"

namespace engine {
class GameObject;
}

namespace modes {

class LadderTeamEditor;

class PvpTeamEditor {
 public:
  static constexpr int kTeamIds[3] = {9, 10, 11};
  static constexpr const char* kName = "pvp";
  static constexpr const char* kFMatchName = "fmatch";

  // The pillage panel's row; `opponentHero` lends the shown opponent's heroes.
  static LadderPolicy Policy(std::function<const HeroInfo*(int)> opponentHero = {});
  // The friend match's row over its own three arrays (held by its panel); `store` keeps them
  // on the device when the editor is left after a change.
  static LadderPolicy FMatchPolicy(std::function<std::vector<int>&(int)> teams, std::function<int()> currentTeam,
                                   std::function<void(int)> setCurrentTeam, std::function<void()> store,
                                   std::function<const HeroInfo*(int)> opponentHero = {});
  // The editor of that row under parent (made once, then reopened).
  static LadderTeamEditor* Open(engine::GameObject& parent, LadderPolicy policy);
};

}  // namespace modes
