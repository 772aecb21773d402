// The TEAM screen through a finger's taps, as a player plays it: every shown control takes its
// tap; an inventory cell opens its hero's card and the card's close goes back to the screen; a
// strip token opens its hero's card, an empty one starts choosing and a cell then fills it; and
// an edit made by taps is saved when the screen's back button leaves it; the information button
// opens the team summary, which its OK closes; a team save the server refuses shows its reason
// and leaves the strip on the team the server keeps.
#include <gtest/gtest.h>

#include "TeamFixture.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "gameui/TapReach.h"
#include "gameui/widgets/TeamCostAlert.h"
#include "heroes/card/HeroCardScreens.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/slots/TeamHeroButton.h"
#include "support/DrawnOver.h"
#include "support/SampleTexts.h"
#include "teams/team/TeamInfoDetail.h"

using teamtest::TeamTest;

namespace {

using heroes::HeroDetailUI;

// The inventory grid's cell that shows the hero of inventory id `id`.
heroes::HeroButtonScript* CellOf(TeamPanel& p, int id) {
  for (auto* c : p.i_objInvenGrid->gameObject().GetComponentsInChildren<heroes::HeroButtonScript>())
    if (c->hero() && c->hero()->nId == id) return c;
  return nullptr;
}

bool CardShows(int id) { return HeroDetailUI::IsVisible() && HeroDetailUI::Instance().HeroData().nId == id; }

class TeamTapsTest : public TeamTest {
 protected:
  // withServer: against the sandbox (member 1001), as TeamServerTest.
  explicit TeamTapsTest(bool withServer = false) : TeamTest(withServer) { heroes::InstallHeroCard(); }
  ~TeamTapsTest() override { HeroDetailUI::Reset(); }
  TeamPanel& OpenWithHeroes() {
    for (int id = 1; id <= 6; ++id) Hero(id);
    return OpenLedByOne({1, 2, 0, 0});
  }
  // Opens the screen with every normal team led by hero 1 (team 1 as given), once it has settled.
  TeamPanel& OpenLedByOne(std::vector<int> first = {1, 0, 0, 0}) {
    LeadAll(1);
    Normal(1) = std::move(first);
    TeamPanel& p = Open();
    Frames(30);
    return p;
  }
  bool Tap(const engine::GameObject& o) {
    const bool found = client_.Tap(o);
    Frames(40);
    return found;
  }
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    Frames(40);
    return found;
  }
};

TEST_F(TeamTapsTest, EveryShownControlOfTheScreenAndTheCardTakesItsTap) {
  TeamPanel& p = OpenWithHeroes();
  for (const std::string& line : taptest::UnreachedReceivers(p.gameObject())) ADD_FAILURE() << line;
  ASSERT_TRUE(Tap(CellOf(p, 3)->gameObject()));
  ASSERT_TRUE(CardShows(3));
  for (const std::string& line : taptest::UnreachedReceivers(HeroDetailUI::Instance().gameObject()))
    ADD_FAILURE() << line;
}

TEST_F(TeamTapsTest, AGridCellOpensItsHerosCardAndTheCloseGoesBack) {
  TeamPanel& p = OpenWithHeroes();
  for (int id : {3, 1}) {  // a hero outside the team and the leader
    SCOPED_TRACE(id);
    heroes::HeroButtonScript* cell = CellOf(p, id);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Tap(cell->gameObject()));
    ASSERT_TRUE(CardShows(id));
    ASSERT_TRUE(Tap("Close"));
    EXPECT_FALSE(HeroDetailUI::IsVisible());
    EXPECT_TRUE(engine::ui::FindOnScreen(cell->gameObject()).has_value());  // the screen is back under the finger
  }
}

TEST_F(TeamTapsTest, StripTokensOpenTheirCardOrChooseACellForTheirPosition) {
  TeamPanel& p = OpenWithHeroes();
  // A filled token opens its hero's card; the card's release takes the hero out.
  ASSERT_TRUE(Tap(p.Slot(1, 2)->gameObject()));
  ASSERT_TRUE(CardShows(2));
  ASSERT_TRUE(Tap("Button_5"));
  EXPECT_EQ(Normal(1), (std::vector<int>{1, 0, 0, 0}));
  // An empty token starts choosing; the tapped cell's hero takes that position.
  ASSERT_TRUE(Tap(p.Slot(1, 3)->gameObject()));
  ASSERT_TRUE(p.IsSelectMode());
  ASSERT_TRUE(Tap(CellOf(p, 5)->gameObject()));
  EXPECT_EQ(Normal(1), (std::vector<int>{1, 0, 5, 0}));
  EXPECT_FALSE(p.IsSelectMode());
  EXPECT_TRUE(p.isTeamListChange());
}

// A team over the account's cost limit runs the cost-over banner; its scrolling strips pass
// beside the help button, which stays in sight and takes its tap the whole time.
TEST_F(TeamTapsTest, TheCostBannerOfATeamOverItsLimitLeavesTheHelpButtonInSight) {
  for (int id = 1; id <= 4; ++id) Hero(id, 30);  // 120 against the limit of 100
  TeamPanel& p = OpenLedByOne({1, 2, 3, 4});
  ASSERT_TRUE(p.i_AlertCost->running());
  ASSERT_NE(p.i_objHelpButton, nullptr);
  const engine::ui::Widget* face = p.i_objHelpButton->GetComponent<engine::ui::Sprite>();
  const engine::ui::Widget* caption = p.i_objHelpButton->GetComponentInChildren<engine::ui::Label>();
  ASSERT_TRUE(face && caption);
  // Over one full pass of the slower strip, a look every half second.
  for (int look = 0; look < 12; ++look) {
    SCOPED_TRACE(look);
    // Only its own caption lies on the button's face.
    EXPECT_EQ(testsupport::DrawnOver(*face), std::vector<std::string>{"label ? (Caption)"});
    EXPECT_EQ(testsupport::DrawnOver(*caption), std::vector<std::string>{});
    Frames(30);
  }
  EXPECT_TRUE(Tap(*p.i_objHelpButton));
  EXPECT_TRUE(p.i_AlertCost->running());
}

// The screen against the sandbox, played by taps.
class TeamServerTapsTest : public TeamTapsTest {
 protected:
  TeamServerTapsTest() : TeamTapsTest(true) {}
};

TEST_F(TeamServerTapsTest, AnEditByTapsIsSavedWhenTheBackButtonLeaves) {
  for (int id = 1; id <= 4; ++id) Hero(id);
  TeamPanel& p = OpenLedByOne();
  const std::size_t before = Saves().size();
  ASSERT_TRUE(Tap(p.Slot(1, 2)->gameObject()));
  heroes::HeroButtonScript* cell = CellOf(p, 4);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(Tap(cell->gameObject()));
  ASSERT_EQ(Normal(1), (std::vector<int>{1, 4, 0, 0}));
  ASSERT_TRUE(Tap("Back"));
  ASSERT_TRUE(Until([&] { return Saves().size() > before; }));
  EXPECT_NE(Saves().back().find("herolist_id=1,1,4,0,0|"), std::string::npos) << Saves().back();
}

// The sandbox's account owns none of the heroes the model is given here, so it refuses every
// team save that names one. A hero put at the leader's place by taps is saved at once; the
// refusal's reason shows, and the account model and the strip are back on the team the server
// keeps (its leader, its cost), not on the refused edit.
TEST_F(TeamServerTapsTest, ARefusedSaveShowsItsReasonAndTheStripTheTeamTheServerKeeps) {
  for (int id = 1; id <= 2; ++id) Hero(id);
  Hero(3, 25);
  TeamPanel& p = OpenLedByOne();
  const std::size_t before = Saves().size();
  heroes::HeroButtonScript* cell = CellOf(p, 3);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(Tap(cell->gameObject()));
  ASSERT_TRUE(CardShows(3));
  ASSERT_TRUE(Tap("Button_3"));  // the card's join: the slots wait for a position
  ASSERT_TRUE(Tap(p.Slot(1, 1)->gameObject()));
  ASSERT_TRUE(Until([&] { return Saves().size() > before; }));
  EXPECT_NE(Saves().back().find("herolist_id=1,3,0,0,0|"), std::string::npos) << Saves().back();
  const std::string reason = engine::ui::Localization::Get("SERVERERROR_HERO_NOT_FOUND");
  ASSERT_TRUE(Until([&] { return ToastUI::IsVisible() && ToastUI::Instance().descLabel()->text() == reason; }))
      << (ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : "no toast");
  EXPECT_EQ(Normal(1), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(p.Slot(1, 1)->heroInfo().nId, 1);
  EXPECT_EQ(p.i_labelCurrentCost->text(), "10/100");
  EXPECT_FALSE(p.isTeamListChange());
}

// Two heroes of the shown team carry a critical card of 5 % each, the second a gold card of 10 %
// too: the summary the information button opens adds them up under their own names, and its OK
// closes it and leaves the screen as it was.
TEST_F(TeamTapsTest, TheInformationButtonOpensTheTeamSummaryAndItsOkClosesIt) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  auto card = [](int id, float power) {
    auto row = std::make_shared<OptionInfo>();
    row->nId = id;
    row->nRarity = 3;
    row->nLevel = 1;
    row->fPowers = row->fRealPowers = power;
    CGameManager::Instance().GameData().dicOptionData.Set(id, row);
  };
  card(10301, 0.05f);
  card(30501, 0.1f);
  TeamPanel& p = OpenWithHeroes();
  auto& heroes = CUserData::Instance().userInfoData.heroList;
  heroes.Find(1)->nOption1 = 10301;
  heroes.Find(2)->nOption1 = 10301;
  heroes.Find(2)->nOption2 = 30501;
  heroes.Find(3)->nOption1 = 10301;  // not in the team
  ASSERT_TRUE(Tap("TeamInfo"));
  engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::TEAM_INFO);
  ASSERT_TRUE(page && page->activeInHierarchy());
  auto* info = page->GetComponent<TeamInfoDetail>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->optionTotals[3], 100);   // critical chance
  EXPECT_EQ(info->optionTotals[18], 100);  // gold gain
  EXPECT_EQ(info->optionTotals[4], 0);     // critical damage: no card gives it
  std::string shown;
  for (const std::string& text : engine::ui::VisibleTexts()) shown += "|" + text + "|";
  for (const char* text : {"|Team information|", "|OK|", "Critical chance", "Gold gain", "Vs. Dark", "All stats"})
    EXPECT_NE(shown.find(text), std::string::npos) << text << " in " << shown;
  EXPECT_NE(info->i_labelROptionData->text().find("[FFFF00]+10.0%[-]"), std::string::npos)
      << info->i_labelROptionData->text();
  engine::GameObject* ok = nullptr;
  for (engine::GameObject* child : page->transform().children())
    if (child->name() == "Ok") ok = child;
  ASSERT_TRUE(ok);
  ASSERT_TRUE(Tap(*ok));
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_TRUE(p.gameObject().activeInHierarchy());
}

}  // namespace
