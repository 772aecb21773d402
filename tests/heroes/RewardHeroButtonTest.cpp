// The reward cell by reward code: which content shows, the item icon chosen, empty codes.
#include <gtest/gtest.h>

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "heroes/cell/RewardHeroButton.h"
#include "support/HeadlessClient.h"

namespace herotest {
namespace {

// Registers one hero design, 429, then feeds a single reused reward cell a table of drop codes and
// checks which content, background and item icon it reports after each. Because the cell is
// reused, the order of the codes matters: one that shows nothing must also clear what the code
// before it drew, as G100 must after the hero. The last checks read the hero look closely, its
// class icon and its stars.
TEST(RewardHeroButton, EachCodeShowsItsContentAndUnknownCodesLeaveTheCellEmpty) {
  testsupport::HeadlessClient client;
  auto row = std::make_shared<HeroBaseInfo>();
  row->nHeroId = 429;
  row->nRarity = 3;
  row->nMaxEvolutionRarirty = 5;
  row->nUnitType = UnitType::D;
  CGameManager::Instance().GameData().dicHeroDesc.Set(429, row);
  engine::GameObject* root = engine::GameObject::Create("Root");
  heroes::RewardHeroButton* cell = heroes::RewardHeroButton::MakeCell(*root);
  const struct {
    const char* code;
    const char* shown;
    const char* itemSprite;
  } cases[] = {
      {"EXP500", "item", "00_exp_icon"},
      {"C100", "item", "00_coin_icon"},
      {"W12@7", "item", "wp_12_99"},
      {"W12@7@345", "item", "wp_12_99"},
      {"W12@x", "", nullptr},  // no weapon code: nothing drawn
      {"J429", "piece", nullptr},
      {"O30105", "option", nullptr},
      {"429", "hero", nullptr},
      {"G100", "", nullptr},
      {"0", "", nullptr},
      {"", "", nullptr},
      {"777", "", nullptr},
  };
  for (const auto& c : cases) {
    cell->SetDropInfo(c.code, true);
    EXPECT_EQ(cell->shown(), c.shown) << c.code;
    // The expected background follows from the expected content: an empty name means none.
    EXPECT_EQ(cell->backgroundShown(), *c.shown != '\0') << c.code;
    if (c.itemSprite) {
      EXPECT_EQ(cell->itemSprite(), c.itemSprite) << c.code;
    }
  }
  cell->SetDropInfo("429", true);
  EXPECT_EQ(cell->unitTypeSprite(), CUtils::GetUnitIconName(UnitType::D));  // the hero's class
  cell->SetDropInfo("429", true);
  const std::string g = "team_thumb_star_gold", clear = "team_thumb_star_clear";
  // Rarity 3 of at most 5 gives three gold stars and two clear ones.
  EXPECT_EQ(cell->stars(), (std::vector<std::string>{g, g, g, clear, clear}));
}

}  // namespace
}  // namespace herotest
