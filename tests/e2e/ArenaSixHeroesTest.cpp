// The arenas' battles field six heroes a side: the league and event arena battles the launcher
// starts with the player's six-hero arena team are fought against the sandbox to their result,
// and every hero on the field has its own bottom slot in the battle HUD (shown, filled with its
// unit, inside the screen and clear of its neighbours), its own cell on the result screen and
// its own row in the battle statistics, as does every hero of the opponent.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ClientRoadFixture.h"
#include "app/SandboxAccount.h"
#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManagerDuel.h"
#include "battle/hud/InGameHeroScript.h"
#include "battle/hud/InGameSlots.h"
#include "battle/hud/results/ArenaResultDetail.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "battle/hud/results/ResultDetailThumbScript.h"
#include "battle/unit/CAIBaseScript.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "lobby/LobbyHooks.h"

namespace {

struct ArenaCase {
  const char* name;
  const char* mode;  // the launcher's battle kind
};

// What the HUD showed once the fight was on.
struct HudLook {
  int units = 0;        // the player's units on the field
  int filledSlots = 0;  // bottom slots showing a unit of the player's side
  int enemies = 0;      // the opponent's units
  int enemySlots = 0;   // opponent slots shown
  std::vector<std::string> faults;
};

// What the result screen showed.
struct ResultLook {
  int team = 0;       // heroes of the launched team
  int cells = 0;      // hero cells shown
  int heroRows = 0;   // statistics rows of the player's side showing a hero
  int enemyRows = 0;  // statistics rows of the opponent's side showing a hero
  int opponents = 0;  // the opponent's units
};

class ArenaSixHeroes : public e2e::ClientRoadFixture, public ::testing::WithParamInterface<ArenaCase> {
 protected:
  ArenaSixHeroes() : ClientRoadFixture("tessar-arena-six", true) {}

  static CGameController* Controller() {
    engine::GameObject* o = engine::GameObject::FindWithTag("GameController");
    return o ? o->GetComponent<CGameController>() : nullptr;
  }
  static CGameUIManagerDuel* Hud() {
    engine::GameObject* o = engine::GameObject::FindWithTag("GameUIManager");
    return o ? o->GetComponent<CGameUIManagerDuel>() : nullptr;
  }

  static int Count(const std::vector<engine::Ref<CAIBaseScript>>& list) {
    int n = 0;
    for (const auto& ref : list)
      if (ref.Get()) ++n;
    return n;
  }

  static HudLook LookAtHud(CGameController& c, CGameUIManagerDuel& hud) {
    HudLook look;
    look.units = Count(c.m_objMyHeros);
    look.enemies = Count(c.m_objEnemyHeros);
    // The slots' spans across the bottom row, in the row's own units (720 wide, centred).
    std::vector<std::pair<float, float>> spans;
    for (std::size_t i = 0; i < hud.i_InGameHeroButtons.size(); ++i) {
      InGameHeroScript* slot = hud.i_InGameHeroButtons[i];
      if (!slot->gameObject().activeInHierarchy() || !slot->HasBody()) continue;
      ++look.filledSlots;
      if (i >= c.m_objMyHeros.size() || slot->Hero() != c.m_objMyHeros[i].Get())
        look.faults.push_back("slot " + std::to_string(i) + " does not show unit " + std::to_string(i));
      const float x = slot->transform().localPosition().x, half = 68.0f * slot->transform().localScale().x;
      spans.emplace_back(x - half, x + half);
      if (x - half < -360.0f || x + half > 360.0f)
        look.faults.push_back("slot " + std::to_string(i) + " reaches past the screen's edge");
    }
    for (std::size_t i = 1; i < spans.size(); ++i)
      if (spans[i].first < spans[i - 1].second - 0.5f)
        look.faults.push_back("slot " + std::to_string(i) + " lies over the slot before it");
    for (InGameEnemyScript* slot : hud.i_InGameEnemyButtons)
      if (slot->gameObject().activeInHierarchy()) ++look.enemySlots;
    return look;
  }

  static std::optional<ResultLook> LookAtResult(CGameController& c) {
    ArenaResultDetail* result = engine::GameObject::FindObjectOfType<ArenaResultDetail>();
    if (!result || result->i_heros.empty() || !result->i_heros[0] || !result->i_heros[0]->CellObject().activeSelf())
      return std::nullopt;
    ResultLook look;
    const auto& team = CGameManager::Instance().m_playerInfoData.heroList;
    look.team = static_cast<int>(team.size());
    for (HeroThumbScript* cell : result->i_heros)
      if (cell && cell->CellObject().activeSelf()) ++look.cells;
    auto shown = [](const std::vector<ResultDetailThumbScript*>& rows) {
      int n = 0;
      for (const ResultDetailThumbScript* row : rows)
        if (row->i_labelRank && !row->i_labelRank->text().empty()) ++n;
      return n;
    };
    look.heroRows = shown(result->i_resultDetailPopup->i_heroResults);
    look.enemyRows = shown(result->i_resultDetailPopup->i_emenyheroResults);
    look.opponents = Count(c.m_objEnemyHeros);
    return look;
  }
};

TEST_P(ArenaSixHeroes, EveryHeroOnTheFieldHasItsSlotItsResultCellAndItsStatisticsRow) {
  ASSERT_TRUE(StartServer());
  StartClient(true, 7);
  std::string error;
  ASSERT_TRUE(app::UseSandboxAccount(sandbox::DefaultDataDir(), 1101, error)) << error;
  LobbyHooks::Current().battleMode = GetParam().mode;
  std::optional<HudLook> hud;
  std::optional<ResultLook> result;
  const bool ended = RunUntil(
      [&] {
        CGameController* c = Controller();
        if (!c) return false;
        if (!hud && CGameManager::Instance().m_gameStatus == GameStatus::GAME)
          if (CGameUIManagerDuel* h = Hud()) hud = LookAtHud(*c, *h);
        if (hud) result = LookAtResult(*c);
        return result.has_value();
      },
      300);
  ASSERT_TRUE(hud.has_value()) << "the fight was not seen";
  ASSERT_TRUE(ended) << "the result screen did not show its heroes";
  // The arena team fields six.
  EXPECT_EQ(hud->units, 6);
  EXPECT_EQ(hud->filledSlots, hud->units);
  EXPECT_EQ(hud->enemySlots, hud->enemies);
  for (const std::string& fault : hud->faults) ADD_FAILURE() << fault;
  EXPECT_EQ(result->team, 6);
  EXPECT_EQ(result->cells, result->team);
  EXPECT_EQ(result->heroRows, result->team);
  EXPECT_EQ(result->enemyRows, result->opponents);
}

INSTANTIATE_TEST_SUITE_P(LeagueAndEvent, ArenaSixHeroes,
                         ::testing::Values(ArenaCase{"league", "arena"}, ArenaCase{"event", "arena:event"}),
                         [](const ::testing::TestParamInfo<ArenaCase>& info) { return std::string(info.param.name); });

}  // namespace
