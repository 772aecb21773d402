// The special-mode tile's drop preview: one reward code drawn as a hero (icon, stars up to the
// hero's highest rarity, gold up to its rarity), a hero piece or an item; a hero code naming no
// known hero leaves only the background, the code "0" hides the preview whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyFixture.h"
#include "stage/doors/LobbySpecialInfo.h"

namespace {

class LobbySpecialInfoTest : public lobbytest::LobbyTest {
 protected:
  LobbySpecialInfoTest() {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 7001;
    row->nBaseHeroId = 7001;
    row->nDesignId = 7001;
    row->nRarity = 3;
    row->nMaxEvolutionRarirty = 5;
    CGameManager::Instance().GameData().dicHeroDesc.Set(row->nHeroId, row);
    // Hero 1, the first of the hero table.
    auto first = std::make_shared<HeroBaseInfo>(*row);
    first->nHeroId = first->nBaseHeroId = first->nDesignId = 1;
    CGameManager::Instance().GameData().dicHeroDesc.Set(1, first);
    info_ = LobbySpecialInfo::Make(*engine::GameObject::Create("Tile"), "Preview", {0, 0, 0});
  }
  LobbySpecialInfo* info_ = nullptr;
};

TEST_F(LobbySpecialInfoTest, EachCodeShowsItsGroup) {
  struct Case {
    const char* code;
    bool background, hero, piece, item;
  };
  const Case cases[] = {
      {"H7001", true, true, false, false}, {"7001", true, true, false, false},
      {"J7001", true, false, true, false}, {"P24", true, false, false, true},
      {"C", true, false, false, true},     {"EXP", true, false, false, true},
      {"W12", true, false, false, true},   {"H999999", true, false, false, false},
      {"0", false, false, false, false},   {"424242", false, false, false, false},
      {"1", true, true, false, false},     {"H1", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    info_->SetDropInfo(c.code);
    EXPECT_EQ(info_->backgroundShown(), c.background);
    EXPECT_EQ(info_->heroShown(), c.hero);
    EXPECT_EQ(info_->pieceShown(), c.piece);
    EXPECT_EQ(info_->itemShown(), c.item);
  }
}

TEST_F(LobbySpecialInfoTest, AHeroShowsItsStarsAndItemsTheirIcons) {
  info_->SetDropInfo("H7001");
  for (int i = 0; i < LobbySpecialInfo::kStars; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(info_->star(i)->gameObject().activeSelf(), i < 5);
    if (i < 5) {
      EXPECT_EQ(info_->star(i)->spriteName(), i < 3 ? "team_thumb_star_gold" : "team_thumb_star_clear");
    }
  }
  EXPECT_EQ(info_->heroIcon()->width(), 100);
  info_->SetDropInfo("EXP_50");
  EXPECT_EQ(info_->itemIcon()->spriteName(), "00_exp_icon");
  info_->SetDropInfo("C_100");
  EXPECT_EQ(info_->itemIcon()->spriteName(), "00_coin_icon");
}

}  // namespace
