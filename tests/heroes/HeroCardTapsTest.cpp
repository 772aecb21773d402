// The hero card through a finger's taps: every shown control of the card takes its tap, each
// detail button opens what it names, and the close buttons of the card and of what it opened go
// back; the right column's piece count and skin button keep clear of each other.
#include <gtest/gtest.h>

#include <functional>

#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/TapReach.h"
#include "heroes/HeroesSetup.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroImageUI.h"
#include "support/HeadlessClient.h"
#include "support/SampleTexts.h"

namespace {

using heroes::HeroDetailUI;

constexpr int kHeroCardTapsHero = 671;
constexpr int kHeroCardTapsOwned = 11004;

class HeroCardTapsTest : public ::testing::Test {
 protected:
  HeroCardTapsTest() : client_(testsupport::ClientOptions{.frameLength = 0.05, .seed = 7, .silentClips = true}) {
    CSoundManager::Instance().LoadSound();
    heroes::InstallHeroes();
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = kHeroCardTapsHero;
    row->nBaseHeroId = kHeroCardTapsHero;
    row->nDesignId = kHeroCardTapsHero;
    row->nRarity = 3;
    row->nMaxLevel = 30;
    row->nMaxEvolutionRarirty = 6;
    row->isSkin = true;
    row->isCollection = true;
    CGameManager::Instance().GameData().dicHeroDesc.Set(kHeroCardTapsHero, row);
    MyHeroInfo mine;
    mine.nId = kHeroCardTapsOwned;
    mine.nHeroId = kHeroCardTapsHero;
    mine.nType = 2;  // a skin worn: the card shows its image button
    CUserData::Instance().userInfoData.heroList.Set(kHeroCardTapsOwned, mine);
    CUserData::Instance().userInfoData.nLevel = 30;
  }
  ~HeroCardTapsTest() override {
    HeroDetailUI::Reset();
    HeroDetailUI::Panels() = {};
  }
  void OpenCard() {
    HeroDetailUI::Instance().ShowMode(CGameManager::Instance().GenerateHeroInfoData(
                                          *CUserData::Instance().userInfoData.heroList.Find(kHeroCardTapsOwned)),
                                      nullptr, true);
    client_.Frames(40);
  }
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    client_.Frames(30);
    return found;
  }
  // Whether something of the object of that name (a popup page) shows.
  static bool Shown(std::string_view name) {
    for (const auto& s : engine::ui::VisibleWidgets())
      for (const engine::GameObject* o = &s.widget->gameObject(); o; o = o->parent())
        if (o->name() == name) return true;
    return false;
  }

  testsupport::HeadlessClient client_;
};

TEST_F(HeroCardTapsTest, EveryShownControlOfTheCardTakesItsTap) {
  OpenCard();
  ASSERT_TRUE(HeroDetailUI::IsVisible());
  for (const std::string& line : taptest::UnreachedReceivers(HeroDetailUI::Instance().gameObject()))
    ADD_FAILURE() << line;
}

// With 15 pieces owned, the count stands clear of the skin button under the Pieces button, and
// the skin button shows its icon without a caption wider than it.
TEST_F(HeroCardTapsTest, ThePieceCountAndTheSkinButtonKeepClearOfEachOther) {
  CUserData::Instance().userInfoData.itemList.Set("J" + std::to_string(kHeroCardTapsHero), 15);
  OpenCard();
  ASSERT_TRUE(HeroDetailUI::IsVisible());
  const engine::GameObject* skin = nullptr;
  const engine::ui::Label* count = nullptr;
  for (const auto& s : engine::ui::VisibleWidgets()) {
    const engine::GameObject& o = s.widget->gameObject();
    if (o.name() == "Skin") skin = &o;
    if (o.name() == "PieceCount") count = dynamic_cast<const engine::ui::Label*>(s.widget);
  }
  ASSERT_NE(skin, nullptr);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->text(), "x15");
  const engine::render::Rect c = count->WorldRect();
  const engine::render::Rect k = skin->GetComponent<engine::ui::Sprite>()->WorldRect();
  const bool apart = c.x + c.w <= k.x || k.x + k.w <= c.x || c.y + c.h <= k.y || k.y + k.h <= c.y;
  EXPECT_TRUE(apart) << "count (" << c.x << ", " << c.y << ", " << c.w << ", " << c.h << ") skin (" << k.x << ", "
                     << k.y << ", " << k.w << ", " << k.h << ")";
  for (const engine::ui::Label* caption : skin->GetComponentsInChildren<engine::ui::Label>(true))
    EXPECT_FALSE(caption->gameObject().activeInHierarchy()) << caption->text();
}

TEST_F(HeroCardTapsTest, EachDetailButtonOpensWhatItNames) {
  struct Case {
    const char* button;
    std::function<bool()> opened;
    const char* back;  // what goes back to the card; empty: the same button again
  };
  HeroDetailUI* card = nullptr;
  const Case cases[] = {
      {"Evolution", [] { return Shown("UI/PopupMenu/EVOLUTION"); }, "Close"},
      {"Piece", [] { return Shown("UI/PopupMenu/HERO_PIECE_INFO"); }, "Close"},
      {"Image", [] { return heroes::HeroImageUI::IsVisible(); }, "Close"},
      {"Skin", [&] { return card->page(4)->activeSelf() && !card->page(1)->activeSelf(); }, ""},
      {"Forum", [&] { return card->page(3)->activeSelf(); }, ""},
      {"Flip", [&] { return card->page1Back()->activeSelf() && !card->page1Front()->activeSelf(); }, ""},
      {"Like", [] { return CUtils::IsHeroLock(kHeroCardTapsOwned); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    OpenCard();
    card = &HeroDetailUI::Instance();
    ASSERT_TRUE(Tap(c.button));
    EXPECT_TRUE(c.opened());
    if (*c.back) {
      ASSERT_TRUE(Tap(c.back));
      EXPECT_FALSE(c.opened());
    }
    HeroDetailUI::Reset();
    heroes::HeroImageUI::Instance().Hide();
    client_.Frames(10);
  }
}

TEST_F(HeroCardTapsTest, TheCloseHidesTheCardAndGivesTheScreenBack) {
  OpenCard();
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(HeroDetailUI::IsVisible());
  // An opened image closes with a tap on it and leaves the card in front.
  OpenCard();
  ASSERT_TRUE(Tap("Image"));
  ASSERT_TRUE(heroes::HeroImageUI::IsVisible());
  ASSERT_TRUE(Tap("Close"));  // the image's own, over the card's
  EXPECT_FALSE(heroes::HeroImageUI::IsVisible());
  EXPECT_TRUE(HeroDetailUI::IsVisible());
}

// The like mark tells a locked hero from an unlocked one in its own colours: a tap flips its
// picture and the button draws it untinted (the buttons' blue tint made both look alike).
TEST_F(HeroCardTapsTest, TheLikeMarkShowsTheLockInItsOwnColours) {
  OpenCard();
  const auto mark = []() -> const engine::ui::Sprite* {
    for (const auto& s : engine::ui::VisibleWidgets())
      if (s.widget->gameObject().name() == "Like") return dynamic_cast<const engine::ui::Sprite*>(s.widget);
    return nullptr;
  };
  ASSERT_NE(mark(), nullptr);
  EXPECT_EQ(mark()->spriteName(), "team_icon_like_sel");
  EXPECT_EQ(mark()->color(), engine::Color::White());
  ASSERT_TRUE(Tap("Like"));
  ASSERT_TRUE(CUtils::IsHeroLock(kHeroCardTapsOwned));
  EXPECT_EQ(mark()->spriteName(), "team_icon_like");
  EXPECT_EQ(mark()->color(), engine::Color::White());
}

// Each reason the card's Sell refuses a hero is told in the player's words: a tap on Sell of a
// locked hero, a team member, a rented or training hero or the representative shows its sentence,
// never its key (the nine refusals had no English rows, so the toast read "HERO_LOCK_ERROR").
TEST_F(HeroCardTapsTest, EachSaleRefusalIsToldInWords) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  const int id = kHeroCardTapsOwned;
  UserInfo& u = CUserData::Instance().userInfoData;
  const struct {
    const char* key;
    std::function<void(MyHeroInfo&)> plant;
  } cases[] = {
      {"HERO_DETAIL_RENT_SELL_ERROR", [](MyHeroInfo& h) { h.nSubStat3 = 2099010100; }},
      {"SELL_HERO_ERROR_REPRESENTATIVE", [&](MyHeroInfo&) { u.nRepresentativeHeroId = id; }},
      {"HERO_TRAINING_ERROR", [](MyHeroInfo& h) { h.isTraining = true; }},
      {"HERO_LOCK_ERROR", [](MyHeroInfo& h) { h.isLock = true; }},
      {"HERO_SELL_ERROR", [&](MyHeroInfo&) { u.nHeroTeamList_3.at(1) = id; }},
      {"PVP_HERO_SELL_ERROR", [&](MyHeroInfo&) { u.nHeroPVPTeamList_2.at(0) = id; }},
      {"ARENA_HERO_SELL_ERROR", [&](MyHeroInfo&) { u.nHeroArenaTeamList.at(0) = id; }},
      {"AWAR_HERO_SELL_ERROR", [&](MyHeroInfo&) { u.nHeroAWarTeamList.at(2) = id; }},
      {"SKY_ARENA_HERO_SELL_ERROR", [&](MyHeroInfo&) { u.nHeroSkyArenaTeamList.at(0) = id; }},
  };
  const MyHeroInfo plain = *u.heroList.Find(id);
  const UserInfo before = u;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    u = before;
    MyHeroInfo hero = plain;
    c.plant(hero);
    u.heroList.Set(id, hero);
    HeroDetailUI::Instance().ShowTeamPanelMode(CGameManager::Instance().GenerateHeroInfoData(hero), nullptr, true);
    client_.Frames(40);
    ASSERT_TRUE(Tap("Sell"));
    ASSERT_TRUE(ToastUI::IsVisible());
    const std::string shown = ToastUI::Instance().descLabel()->text();
    EXPECT_TRUE(engine::ui::Localization::Exists(c.key));
    EXPECT_EQ(shown, engine::ui::Localization::Get(c.key));
    EXPECT_NE(shown, c.key);
    HeroDetailUI::Reset();
    client_.Frames(80);  // the toast goes
  }
  u = before;
}

}  // namespace
