// The hero card's growth panels through a finger's taps: the skin page, the potential page,
// the evolution popup and the piece popup each have every shown control take its tap, and one
// main action of each runs from a tap.
#include <gtest/gtest.h>

#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "gameui/TapReach.h"
#include "heroes/HeroesSetup.h"
#include "heroes/card/HeroDetailUI.h"
#include "support/HeadlessClient.h"

namespace {

using heroes::HeroDetailUI;

// The base hero id as well as the id of the unevolved row. The evolution row takes kHero + 1 but
// keeps kHero as its base id, which ties the two together.
constexpr int kHero = 671;
// The key of the owned copy in heroList, separate from the hero id. OpenCard finds the hero by
// this number, while the data tables are keyed by kHero.
constexpr int kOwned = 11004;

// Turns each returned line into its own non-fatal failure, so one run names every control that
// missed its tap and the test still goes on. An empty list passes.
void Lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) ADD_FAILURE() << line;
}

// The constructor fills the game tables and the user's data, and each test then opens the card and
// taps through it. That data sits in singletons, so the card must be opened only after the rows
// are in place.
class GrowthPanelTapsTest : public ::testing::Test {
 protected:
  GrowthPanelTapsTest() : client_(testsupport::ClientOptions{.frameLength = 0.05, .seed = 7, .silentClips = true}) {
    CSoundManager::Instance().LoadSound();
    heroes::InstallHeroes();
    auto& data = CGameManager::Instance().GameData();
    for (int id : {kHero, kHero + 1}) {  // the hero and its evolution
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = id;
      row->nBaseHeroId = kHero;
      row->nDesignId = id;
      row->nRarity = 3;
      row->nMaxLevel = 30;
      row->nMaxEvolutionRarirty = 6;
      row->isSkin = true;
      row->isCollection = true;
      // The quest source behind the piece popup's Go button; the piece test expects its tap to
      // raise the GETINFO_QUEST_INFO toast.
      row->strGetPieceInfos = {"QUEST_1", "", "", ""};
      data.dicHeroDesc.Set(id, row);
    }
    // Keys run from 671_1 to 671_3. Every step has the same three costs, so the stock given below
    // covers exactly one step.
    for (int step = 1; step <= 3; ++step) {
      auto p = std::make_shared<HeroPotentialInfo>();
      p->nHeroId = kHero;
      p->nStep = step;
      p->strPieceList = {"J671_10", "P25_5", "P13_1"};
      p->nPotentialKey = step;
      p->nPotentialValue = 10 * step;
      data.dicHeroPotentialData.Set(std::to_string(kHero) + "_" + std::to_string(step), p);
    }
    for (int skin = 1; skin <= 3; ++skin) {
      auto s = std::make_shared<HeroSkinInfo>();
      s->nHeroId = kHero;
      s->nSkinId = skin;
      s->nPrice = 300;
      s->nBuffType = 1;
      s->strBuffData = "10_20_30";
      // Only skin 1 is owned, which is why selecting Skin2 brings up a Buy button.
      s->isGet = skin == 1;
      data.dicHeroSkinData.Set(std::to_string(kHero) + "_" + std::to_string(skin), s);
    }
    MyHeroInfo mine;
    mine.nId = kOwned;
    mine.nHeroId = kHero;
    mine.nType = 1;
    UserInfo& u = CUserData::Instance().userInfoData;
    u.heroList.Set(kOwned, mine);
    u.nLevel = 30;
    u.nGems = 5000;
    // The stock meets the costs to the piece: 10 of J671 for J671_10, 5 of P25 and 1 of P13. One
    // fewer would turn the potential test's confirmation into a refusal.
    u.itemList.Set("J671", 10);
    u.itemList.Set("P25", 5);
    u.itemList.Set("P13", 1);
  }
  // Drops the card and its panel hooks so nothing carries over to the next test. The body runs
  // before members are destroyed, so client_ is still alive while the card goes.
  ~GrowthPanelTapsTest() override {
    HeroDetailUI::Reset();
    HeroDetailUI::Panels() = {};
  }
  // Builds the card's hero from the owned record, so kOwned must already be in heroList because
  // the result of Find is dereferenced directly.
  HeroDetailUI& OpenCard() {
    HeroDetailUI::Instance().ShowMode(
        CGameManager::Instance().GenerateHeroInfoData(*CUserData::Instance().userInfoData.heroList.Find(kOwned)),
        nullptr, true);
    // 40 frames of 0.05 seconds give the card 2 simulated seconds to open before the first tap.
    client_.Frames(40);
    return HeroDetailUI::Instance();
  }
  // Runs 30 frames, 1.5 simulated seconds, after the tap whether or not it found its target, so
  // callers can check the result straight away.
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    client_.Frames(30);
    return found;
  }
  bool Tap(const engine::GameObject& o) {
    const bool found = client_.Tap(o);
    client_.Frames(30);
    return found;
  }
  // Walks the tree depth first with an explicit stack. The root itself can match, inactive objects
  // are passed over, and among equal names the later sibling's branch is found first, since the
  // last child pushed is the first popped.
  static engine::GameObject* Under(engine::GameObject& root, std::string_view name) {
    std::vector<engine::GameObject*> todo{&root};
    while (!todo.empty()) {
      engine::GameObject* o = todo.back();
      todo.pop_back();
      if (o->name() == name && o->activeInHierarchy()) return o;
      for (engine::GameObject* c : o->transform().children()) todo.push_back(c);
    }
    return nullptr;
  }
  // Gives an empty string when no toast is showing, so a hidden toast's old text can't satisfy a
  // comparison.
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }

  testsupport::HeadlessClient client_;
};

TEST_F(GrowthPanelTapsTest, TheSkinPageTakesItsTapsAndATappedSkinOffersItsPurchase) {
  HeroDetailUI& card = OpenCard();
  ASSERT_TRUE(Tap("Skin"));
  ASSERT_TRUE(card.page(4)->activeSelf());
  Lines(taptest::UnreachedReceivers(card.gameObject()));
  engine::GameObject* second = Under(*card.page(4), "Skin2");
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(Tap(*second));
  // Looked up only after Skin2 is tapped, because the button depends on which skin is selected.
  engine::GameObject* buy = Under(*card.page(4), "Buy");
  ASSERT_NE(buy, nullptr);  // a skin not owned: its price in place of OK
  ASSERT_TRUE(Tap(*buy));
  EXPECT_TRUE(PopupUI::IsVisible());  // the gem purchase asks first
}

TEST_F(GrowthPanelTapsTest, ThePotentialPageTakesItsTapsAndTheNextStepAsksToOpen) {
  HeroDetailUI& card = OpenCard();
  // The destructor empties the hooks after each test, so this stops the test if installing did not
  // fill this one again, before it is called.
  ASSERT_TRUE(HeroDetailUI::Panels().showPotential);
  HeroDetailUI::Panels().showPotential(card);
  client_.Frames(30);
  ASSERT_TRUE(card.page(5)->activeSelf());
  Lines(taptest::UnreachedReceivers(card.gameObject()));
  engine::GameObject* step = Under(*card.page(5), "Potential1");
  ASSERT_NE(step, nullptr);
  // Searched under the step rather than the page, so the button found belongs to step 1.
  engine::GameObject* open = Under(*step, "Button");
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(Tap(*open));
  EXPECT_TRUE(PopupUI::IsVisible());  // costs covered: the step's confirmation
  ASSERT_TRUE(Tap("Cancel"));
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST_F(GrowthPanelTapsTest, TheEvolutionPopupTakesItsTapsAndACellOpensThatHero) {
  OpenCard();
  ASSERT_TRUE(Tap("Evolution"));
  ASSERT_TRUE(PopupUI::IsVisible());
  engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::EVOLUTION);
  ASSERT_NE(page, nullptr);
  Lines(taptest::UnreachedReceivers(PopupUI::Instance().gameObject()));
  std::vector<engine::GameObject*> cells;
  for (engine::GameObject* c : Under(*page, "EvolutionGrid")->transform().children())
    if (c->activeInHierarchy()) cells.push_back(c);
  // One cell for each of the two rows that share the base id; the second is the evolution, kHero +
  // 1.
  ASSERT_EQ(cells.size(), 2u);
  ASSERT_TRUE(Tap(*cells[1]));
  EXPECT_FALSE(PopupUI::IsVisible());
  ASSERT_TRUE(HeroDetailUI::IsVisible());
  EXPECT_EQ(HeroDetailUI::Instance().HeroData().nHeroId, kHero + 1);
}

TEST_F(GrowthPanelTapsTest, ThePiecePopupTakesItsTapsAndARowsGoSaysWhereToGet) {
  OpenCard();
  ASSERT_TRUE(Tap("Piece"));
  ASSERT_TRUE(PopupUI::IsVisible());
  Lines(taptest::UnreachedReceivers(PopupUI::Instance().gameObject()));
  ASSERT_TRUE(Tap("Go"));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("GETINFO_QUEST_INFO"));
}

}  // namespace
