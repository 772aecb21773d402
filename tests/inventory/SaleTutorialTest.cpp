// The hero-sale tutorial of the first TEAM visit at level 6 and more, played by taps against the
// sandbox with the sample tutorial table: the guide's lines, then the stand-in hero's cell, the
// card's sell button and the sale page's OK, each tapped where the player sees it. The tutorial
// sale goes out, its answer brings the guide's line on selling, and once the tutorial has ended
// the hero grid lists only owned heroes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/ui/PopupUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableLoad.h"
#include "data/tables/TableLoaders.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/card/HeroCardScreens.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/TutorialHeroCard.h"
#include "heroes/cell/HeroButtonScript.h"
#include "inventory/sell/HeroSellDetail.h"
#include "inventory/sell/HeroSellResultDetail.h"
#include "inventory/sell/SellSetup.h"
#include "lobby/tutorial/TutorialInstall.h"
#include "lobby/tutorial/TutorialUI.h"
#include "sandbox/SampleDataCopy.h"
#include "support/SampleTexts.h"
#include "teams/TeamFixture.h"

namespace {

using heroes::HeroDetailUI;

// The first object of that name under root (root included).
const engine::GameObject* Named(const engine::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (const engine::GameObject* child : root.transform().children())
    if (const engine::GameObject* found = Named(*child, name)) return found;
  return nullptr;
}

std::string SampleTable(const std::string& name) {
  std::ifstream in(sandbox::DefaultDataDir() / "tables" / (name + ".tsv"));
  std::stringstream body;
  body << in.rdbuf();
  return body.str();
}

class SaleTutorialTest : public teamtest::TeamTest {
 protected:
  SaleTutorialTest()
      : TeamTest(true, [] {
          inventory::InstallSell();
          heroes::InstallHeroCard();
          heroes::InstallTutorialHeroCard();
          lobby::InstallTutorial();
        }) {
    // The guide's lines in the player's words: the overlay hides a line whose text is missing.
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    EXPECT_TRUE(tables::TutorialLoad(CGameManager::Instance().GameData(), SampleTable("tutorialData")));
    // The hero and hero level tables of the sandbox: the stand-in (hero 201 at level 1) prices
    // its sale by them. (The hero rows carry no row check here, which the loader reports; they
    // are added all the same.)
    tables::HeroInfoLoad(CGameManager::Instance().GameData(), SampleTable("heroData"),
                         [](std::string_view key) { return std::string(key); });
    EXPECT_TRUE(tables::LoadTable(CGameManager::Instance().GameData(), "heroRankUpData",
                                  SampleTable("heroRankUpData")));
    UserInfo& u = CUserData::Instance().userInfoData;
    // Level 10 with the sale tutorial not done (the team-cost talk of step 16 is).
    u.strTutorialDone = std::string(50, '0');
    CUserData::Instance().SetTutorialDone(16);
    for (int id = 1; id <= 3; ++id) Hero(id);
    LeadAll(1);
  }
  ~SaleTutorialTest() override { HeroDetailUI::Reset(); }

  static int Step() {
    const TutorialInfo* s = TutorialUI::HasInstance() && TutorialUI::IsShowing() ? TutorialUI::Instance().current()
                                                                                 : nullptr;
    return s ? s->nTutorialId : 0;
  }
  bool StepWaits(int id) {
    return Until([id] { return Step() == id && TutorialUI::Instance().isNext(); });
  }
  // The hero ids the grid's hero rows show, in order.
  static std::vector<int> GridHeroes(const TeamPanel& p) {
    std::vector<int> ids;
    for (const auto& row : p.shownRows())
      if (const HeroInfo* h = row.Hero(0)) ids.push_back(h->nId);
    return ids;
  }
  // A finger on a control the overlay's box lies over: the overlay takes the touch.
  bool TapUnderTheBox(const engine::GameObject& control) {
    const bool tapped = client_.TapCovered(control);
    Frames(20);
    return tapped;
  }
};

TEST_F(SaleTutorialTest, TheFirstVisitSellsTheStandInByTapsAndTheGridThenListsOnlyOwnedHeroes) {
  TeamPanel& p = Open();
  // The guide's two lines; the stand-in leads the grid meanwhile.
  for (int id : {2903, 2904}) {
    ASSERT_TRUE(StepWaits(id)) << id << " (shown: " << Step() << ")";
    ASSERT_FALSE(GridHeroes(p).empty());
    EXPECT_EQ(GridHeroes(p).front(), -1);
    while (Step() == id) {
      client_.Tap("Text");
      Frames(5);
    }
  }
  // Its cell: the card opens on the stand-in.
  ASSERT_TRUE(StepWaits(2905)) << Step();
  heroes::HeroButtonScript* cell = nullptr;
  for (auto* c : p.i_objInvenGrid->gameObject().GetComponentsInChildren<heroes::HeroButtonScript>())
    if (c->hero() && c->hero()->nId == -1) cell = c;
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(TapUnderTheBox(cell->gameObject()));
  ASSERT_TRUE(Until([] { return HeroDetailUI::IsVisible() && HeroDetailUI::Instance().HeroData().nId == -1; }));
  // The card's sell button: the sale page opens.
  ASSERT_TRUE(StepWaits(2906)) << Step();
  const engine::GameObject* sell = Named(HeroDetailUI::Instance().gameObject(), "Button_6");
  ASSERT_NE(sell, nullptr);
  ASSERT_TRUE(TapUnderTheBox(*sell));
  ASSERT_TRUE(Until([] { return PopupUI::IsVisible(); }));
  // The sale page's OK: the tutorial ends and the tutorial sale goes out.
  ASSERT_TRUE(StepWaits(2907)) << Step();
  engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::HERO_SELL);
  ASSERT_NE(page, nullptr);
  // The page prices the stand-in the card shows, which no inventory holds.
  const HeroInfo& standIn = HeroDetailUI::Instance().HeroData();
  ASSERT_GT(standIn.nSellPrice, 0);
  const auto* detail = page->GetComponent<inventory::HeroSellDetail>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->i_labelCoins->text(), std::to_string(standIn.nSellPrice));
  EXPECT_EQ(detail->i_labelPowder->text(), std::to_string(CUtils::GetHeroSellMileage(standIn)));
  EXPECT_NE(detail->i_labelPowder->text(), "0");
  const int shownPrice = standIn.nSellPrice;
  const engine::GameObject* ok = Named(*page, "Ok");
  ASSERT_NE(ok, nullptr);
  // The guide's box lies on OK, and its line, on its plate, stands inside the page's window and
  // covers no label of the page.
  Frames(30);
  const auto* okWidget = ok->GetComponent<engine::ui::Widget>();
  ASSERT_NE(okWidget, nullptr);
  const engine::render::Rect okRect = okWidget->WorldRect();
  EXPECT_TRUE(TutorialUI::Instance().touchBox()->WorldRect().Contains({okRect.x + okRect.w / 2,
                                                                       okRect.y + okRect.h / 2}));
  const engine::ui::Label* line = TutorialUI::Instance().touchLabel();
  ASSERT_TRUE(line->gameObject().activeInHierarchy());
  ASSERT_GT(line->gameObject().transform().childCount(), 0u);
  const auto* plate = line->gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::ui::Sprite>();
  ASSERT_NE(plate, nullptr);
  const engine::render::Rect plateRect = plate->WorldRect();
  const engine::GameObject* window = Named(*page, "Window");
  ASSERT_NE(window, nullptr);
  const engine::render::Rect windowRect = window->GetComponent<engine::ui::Sprite>()->WorldRect();
  EXPECT_EQ(plateRect.Intersect(windowRect), plateRect) << "the guide's line stands out of the page";
  for (const engine::ui::Label* label : page->GetComponentsInChildren<engine::ui::Label>()) {
    if (!label->gameObject().activeInHierarchy() || label->text().empty()) continue;
    const engine::render::Rect r = label->WorldRect();
    const engine::render::Rect both = r.Intersect(plateRect);
    EXPECT_TRUE(both.w <= 0 || both.h <= 0) << "the guide's line covers \"" << label->text() << "\"";
  }
  ASSERT_TRUE(TapUnderTheBox(*ok));
  ASSERT_TRUE(Until([&] { return Count("inven.sell.hero.php") == 1 && AwaitAnswers(); }));
  EXPECT_NE(LastQuery("inven.sell.hero.php").find("sell_item_id=-1&sell_coins=0&tutorial_code=T4"), std::string::npos)
      << LastQuery("inven.sell.hero.php");
  // The sale's answer brings the guide's line on selling; a tap ends it.
  ASSERT_TRUE(StepWaits(3001)) << Step();
  while (Step() == 3001) {
    client_.Tap("Text");
    Frames(5);
  }
  EXPECT_FALSE(TutorialUI::IsShowing());
  EXPECT_FALSE(HeroDetailUI::IsVisible());
  // The common popup now shows the sale's result, not the sale page.
  engine::GameObject* result = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::HERO_SELL_RESULT);
  ASSERT_TRUE(result && result->activeInHierarchy());
  // It shows what the sandbox paid: the coins the sale page showed, and the mileage beside them.
  const auto* paid = result->GetComponent<inventory::HeroSellResultDetail>();
  ASSERT_NE(paid, nullptr);
  EXPECT_EQ(paid->coinsLabel()->text(), std::to_string(shownPrice));
  EXPECT_EQ(paid->shownEntries(), 2) << "the coins and the mileage";
  EXPECT_FALSE(page->activeInHierarchy());
  EXPECT_TRUE(CUtils::IsDoneTutorial(4));
  // Outside the tutorial the grid lists the owned heroes only, now and at the next listing.
  ASSERT_TRUE(Until([&] { return !GridHeroes(p).empty() && GridHeroes(p).front() != -1; }));
  for (int pass = 0; pass < 2; ++pass) {
    for (int id : GridHeroes(p)) EXPECT_GE(id, 0) << pass;
    EXPECT_EQ(GridHeroes(p).size(), 3u) << pass;
    p.ShowInven(true);
  }
}

}  // namespace
