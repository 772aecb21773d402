// The league arena's three teams of six (ids 6, 12, 13) on the ladders' team editor: the
// arena's policy row (the player model's arena team arrays, the league's cost cap, banned
// heroes locked in place, the "arena_sort" list, the "ARENA" save) and the one entry the arena
// panel opens them through.
#pragma once

#include <functional>

#include "data/game/HeroInfo.h"
#include "modes/ladder/LadderPolicy.h"

namespace engine {
class GameObject;
}

namespace modes {

class LadderTeamEditor;

// What the arena panel lends the teams: the league's cost cap, its ban check of a hero, and
// the last opponent's heroes. Unset: no cap beyond the account's cost, nothing banned, no
// opponent.
struct ArenaTeamContext {
  std::function<int()> costCap;
  std::function<bool(const HeroInfo&)> isBanHero;
  std::function<const HeroInfo*(int index)> opponentHero;
  std::function<void()> teamsBack;  // the server's teams came back after a refused save
};

class ArenaTeamEditor {
 public:
  static constexpr int kTeamIds[3] = {6, 12, 13};

  // The arena's row of the ladders' table.
  static LadderPolicy Policy(ArenaTeamContext context = {});
  // The teams' editor under parent (made on the first call, the same one after), opened.
  static LadderTeamEditor* Open(engine::GameObject& parent, ArenaTeamContext context = {});
  // The route "arena:team": the arena teams over the lobby.
  static void InstallRoute();
};

}  // namespace modes
