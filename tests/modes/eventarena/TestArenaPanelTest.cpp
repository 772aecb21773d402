// The test arena panel against the sandbox: the first opening and a broken stored team, the
// setup drop-down tapped as a player would (its choice kept across reopening), the power
// flash, the start's checks, the own team's text and the comment as one value, and a run from
// the schedule to the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventArenaFixture.h"
#include "Server.h"
#include "WorldCommands.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/OpponentTeamText.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/TextInput.h"
#include "heroes/cell/HeroButtonScript.h"
#include "modes/arena/test/TestArenaInfoPanel.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"

using engine::ui::Localization;
using modes::TestArenaInfoPanel;

namespace {

constexpr const char* kTestArenaPanelMain = "Rts/rts.main.php";
constexpr const char* kSchedule = "Rts/rts.schedule.php";
const std::string kList = R"({"result":1,"rts_list":[{"no":3,"comm":"Wall"},{"no":8,"comm":"Two healers"}]})";

class TestArenaPanelTest : public eventarenatest::EventArenaTest {
 protected:
  TestArenaPanelTest() { TestArenaInfoPanel::ForgetChosenSetup(); }
  TestArenaInfoPanel& Open() {
    Script(kTestArenaPanelMain, kList);
    return OpenPanel<TestArenaInfoPanel>(LobbyMenu::TEST_ARENA_INFO, kTestArenaPanelMain);
  }
  void Close(TestArenaInfoPanel& p) {
    p.OnClickBack();
    Wait(1.0);
  }
  // Chooses a setup by taps on the drop-down and its row.
  bool Choose(const std::string& row) {
    if (!client_.Tap("SetupList")) return false;
    return client_.Tap(row);
  }
};

TEST_F(TestArenaPanelTest, TheFirstOpeningShowsSixEmptySlotsAndABrokenTeamReadsEmpty) {
  for (const char* stored : {"", "1|2|3|4|5"}) {
    if (!CLobbyUIManager::Find()) Enter();
    Hero(1, 3101, 101);
    if (*stored) Store(TestArenaInfoPanel::kTeamPrefix, stored);
    TestArenaInfoPanel& p = Open();
    EXPECT_TRUE(p.basicShown());
    EXPECT_EQ(p.titleLabel()->text(), Localization::Get("ARENA_LEVEL_TEST"));
    EXPECT_EQ(p.teamList(), std::vector<int>(6, 0)) << stored;
    for (int s = 0; s < 6; ++s) EXPECT_TRUE(p.editor()->slot(1, s)->emptyShown()) << s;
    EXPECT_EQ(p.editor()->costText(), "0 / 100000");
    EXPECT_EQ(p.editor()->leaderText(), "");
    EXPECT_EQ(p.editor()->ArenaRemindCost(), 10000);
    Close(p);
  }
}

TEST_F(TestArenaPanelTest, TheChosenSetupSurvivesReopening) {
  TestArenaInfoPanel& p = Open();
  EXPECT_EQ(p.npcType(), -1);
  ASSERT_TRUE(Choose("8. Two healers"));
  EXPECT_EQ(p.npcType(), 8);
  EXPECT_FALSE(p.popupList()->isOpen());
  Close(p);
  TestArenaInfoPanel& again = Open();
  EXPECT_EQ(again.npcType(), 8);
  EXPECT_EQ(again.popupList()->value(), "8. Two healers");
  EXPECT_EQ(again.popupList()->items().size(), 2u);
}

// The open list's rows stand over the comment and count fields: those and their captions step
// aside while it is open and come back, with what they hold, when a row is chosen.
TEST_F(TestArenaPanelTest, TheFieldsUnderTheOpenListStepAsideUntilItCloses) {
  TestArenaInfoPanel& p = Open();
  engine::GameObject& count = p.countInput()->gameObject();
  p.countInput()->SetValue("4");
  ASSERT_TRUE(client_.Tap("SetupList"));
  Wait(0.1);
  EXPECT_TRUE(p.popupList()->isOpen());
  EXPECT_FALSE(count.activeSelf());
  EXPECT_FALSE(p.commentInput()->gameObject().activeSelf());
  EXPECT_FALSE(engine::GameObject::Find("CountCaption"));
  ASSERT_TRUE(client_.Tap("3. Wall"));
  Wait(0.1);
  EXPECT_FALSE(p.popupList()->isOpen());
  EXPECT_TRUE(count.activeSelf());
  EXPECT_TRUE(p.commentInput()->gameObject().activeSelf());
  EXPECT_TRUE(engine::GameObject::Find("CountCaption"));
  EXPECT_EQ(p.countInput()->value(), "4");
  Close(p);
}

TEST_F(TestArenaPanelTest, ThePowerFlashesOnlyAfterAFirstPowerWasShown) {
  Enter();
  Hero(1, 3101, 101);
  Hero(2, 3102, 102);
  TestArenaInfoPanel& p = Open();
  modes::LadderTeamEditor& e = *p.editor();
  const int flashes = e.powerFlashes();
  p.teamList() = {1, 0, 0, 0, 0, 0};
  e.SetTeamInfo();
  EXPECT_EQ(e.powerFlashes(), flashes);  // from 0: no flash
  p.teamList() = {1, 2, 0, 0, 0, 0};
  e.SetTeamInfo();
  EXPECT_EQ(e.powerFlashes(), flashes + 1);
  // An empty slot tapped, then a filled one: the two slots swap and the team counts as changed.
  EXPECT_FALSE(e.isChanged(1));
  ASSERT_TRUE(client_.Tap(e.slot(1, 2)->gameObject()));
  ASSERT_TRUE(client_.Tap(e.slot(1, 0)->gameObject()));
  EXPECT_EQ(p.teamList(), (std::vector<int>{0, 2, 1, 0, 0, 0}));
  EXPECT_TRUE(e.isChanged(1));
}

// An empty slot's tap opens the list with the player's heroes drawn in the test arena's cells;
// a hero's tap places it in that slot.
TEST_F(TestArenaPanelTest, TheListDrawsTheHeroesAndATappedOneTakesTheSlot) {
  Enter();
  Hero(1, 3101, 101);
  Hero(2, 3102, 102);
  TestArenaInfoPanel& p = Open();
  modes::LadderTeamEditor& e = *p.editor();
  ASSERT_TRUE(client_.Tap(e.slot(1, 3)->gameObject()));
  ASSERT_TRUE(e.isInvenShown());
  client_.Steps(2, 1.0 / 60.0);
  engine::GameObject* cell = nullptr;
  for (const auto& [index, ref] : e.invenGrid()->activeCells()) {
    auto* c = ref.Get() ? ref.Get()->GetComponent<heroes::HeroButtonScript>() : nullptr;
    if (c && c->hero() && c->hero()->nId == 2) cell = ref.Get();
  }
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(client_.Tap(*cell));
  EXPECT_EQ(p.teamList(), (std::vector<int>{0, 0, 0, 2, 0, 0}));
}

TEST_F(TestArenaPanelTest, TheStartChecksThenSendsTheTeamTextAndTheCommentAsOneValue) {
  Enter();
  Hero(1, 3101, 101);
  Hero(2, 3102, 102);
  Store(TestArenaInfoPanel::kTeamPrefix, "0|2|0|0|0|0");
  TestArenaInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap("StartButton"));
  EXPECT_EQ(LastToast(), Localization::Get("SELECT_NPC_TYPE"));
  Seconds(3.5);  // the toast goes
  ASSERT_TRUE(Choose("3. Wall"));
  ASSERT_TRUE(client_.Tap("StartButton"));
  EXPECT_EQ(LastToast(), Localization::Get("ERROR_TEAM_LEADER_EMPTY"));
  EXPECT_TRUE(Arrivals(kSchedule).empty());

  // One hero in slot 0: its fourteen values, five empty entries, "#" and the mana.
  p.teamList() = {1, 0, 0, 0, 0, 0};
  p.editor()->SetTeamInfo();
  const HeroInfo r = Record(1);
  const std::string own = p.GetArenaData();
  const std::string empty = "0,0,0,0,0,0,0,0,0,0,0,0,,0|";
  EXPECT_EQ(own.rfind(std::to_string(r.nHeroId) + "," + std::to_string(r.nLevel) + ",", 0), 0u) << own;
  EXPECT_EQ(own.substr(own.find('|') + 1),
            empty + empty + empty + empty + empty + "#" + std::to_string(CUserData::Instance().userInfoData.nMana));
  const std::string comment = "a b & c=d%";
  p.commentInput()->SetValue(comment);
  Script(kSchedule, R"({"result":1,"idx":41})", 2.0);
  ASSERT_TRUE(AwaitToastClosed());  // the refusal's toast holds the taps while it shows
  ASSERT_TRUE(client_.Tap("StartButton"));
  ASSERT_TRUE(client_.TapCovered("StartButton"));  // under way: the loading cover takes it
  ASSERT_TRUE(RunUntil([this] { return !Arrivals(kSchedule).empty(); }));
  ASSERT_EQ(Arrivals(kSchedule).size(), 1u);
  const auto query = sandbox::Query::Parse(Arrivals(kSchedule)[0]);
  ASSERT_TRUE(query);
  ASSERT_NE(query->Find("comm"), nullptr);
  EXPECT_EQ(*query->Find("comm"), comment);
  EXPECT_EQ(*query->Find("no"), "3");
  EXPECT_EQ(*query->Find("team"), own);
  EXPECT_EQ(Stored(TestArenaInfoPanel::kTeamPrefix), "1|0|0|0|0|0");
  // The schedule answer's index fetches the run's opponent.
  EXPECT_TRUE(RunUntil([this] { return !Arrivals("Rts/rts.get.team.php").empty(); }, 5.0));
  EXPECT_EQ(CommandParams(Arrivals("Rts/rts.get.team.php")[0]),
            (std::vector<std::pair<std::string, std::string>>{{"idx", "41"}}));
}

}  // namespace
