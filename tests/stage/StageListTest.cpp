// The normal stage list and its rows on the virtual clock: the entries, the block's place,
// the dim rule and pointers, the map's difficulty, the row's stamina, quick-pass table, marks
// and taps (a player's among them), the close guard of the quick-pass result.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "StageFixture.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "lobby/main/MainPanel.h"
#include "stage/StageSetup.h"
#include "stage/doors/MainMenuDoors.h"
#include "stage/info/StageInfoPanel.h"
#include "stage/lists/NormalChapterButton.h"
#include "stage/lists/NormalStageListPanel.h"
#include "stage/lists/StageButton.h"
#include "stage/map/DungeonPanel.h"
#include "support/DrawnOver.h"
#include "support/ShownBefore.h"

using namespace stagetest;

namespace {

// Fixture with two normal chapters for the list to show. Chapter 101 is fully cleared and 102 has
// just its first stage cleared, so a test picks 101 for rows that are all open and 102 for a mix
// of open and dim rows.
class StageListTest : public StageTest {
 protected:
  StageListTest() {
    // A stage's id is its chapter times 10 plus its number, so chapter 101 holds 1011 to 1015. The
    // tests rely on this when they divide an id by 10 to get the chapter back.
    AddChapter(101, 5, 5);
    AddChapter(102, 5, 1);
    // With 1021 cleared, 1022 is the next stage to play. The current stage has to agree with the
    // cleared count above.
    CGameManager::Instance().SetCurrentNormalStageId(1022);
  }
  // Opens the list from a freshly entered lobby by handing one of its entry methods, by name, a
  // single argument, and lets the panel switch finish before the component is looked up. It enters
  // the lobby itself, so a test that needs a second entry calls ShowPanel directly and settles
  // again.
  NormalStageListPanel& List(const std::string& method, const engine::Value& arg) {
    Enter();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::NORMAL_STAGE, method, arg);
    Settle();
    return *CLobbyUIManager::Find()->Panel(LobbyMenu::NORMAL_STAGE)->GetComponent<NormalStageListPanel>();
  }
};

TEST_F(StageListTest, TheWhereToGetEntryOpensTheChapterWithPointersOnItsDrops) {
  // J105 stands second in one stage and first in the other, so the pointers must be found by
  // searching the whole drop list and not by looking at its first entry.
  Stage(1023).dropInfoList = {"C100", "J105"};
  Stage(1025).dropInfoList = {"J105", "C100"};
  // The argument is one string, the stage id and the drop id split by a comma. The chapter follows
  // from the stage: 1023 / 10 = 102.
  NormalStageListPanel& p = List("SetStageInfoWithHeroId", engine::Value("1023,J105"));
  EXPECT_EQ(p.chapterId(), 102);
  EXPECT_EQ(p.dropId(), "J105");
  std::vector<int> pointed;
  for (StageButton* row : p.block()->rows())
    if (row->i_objPointIcon->activeSelf()) pointed.push_back(row->GetStageInfo()->nId);
  // The comparison is ordered, so this also holds the rows to ascending stage order.
  EXPECT_EQ(pointed, (std::vector<int>{1023, 1025}));
  // "SetChapterInfo" clears the drop to point at.
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::NORMAL_STAGE, "SetChapterInfo", engine::Value(101));
  Settle();
  EXPECT_EQ(p.chapterId(), 101);
  EXPECT_EQ(p.dropId(), "");
  // The open list shows the new chapter's stages, none pointed at.
  ASSERT_FALSE(p.block()->rows().empty());
  for (StageButton* row : p.block()->rows()) {
    // Integer division drops the stage number: 1015 / 10 = 101.
    EXPECT_EQ(row->GetStageInfo()->nId / 10, 101) << row->gameObject().name();
    EXPECT_FALSE(row->i_objPointIcon->activeSelf()) << row->gameObject().name();
  }
  // "SetStageInfo" opens the chapter of the stage it names.
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::NORMAL_STAGE, "SetStageInfo", engine::Value(1022));
  Settle();
  EXPECT_EQ(p.chapterId(), 102);
  // Without this an empty block would pass, because the loop below would check nothing.
  ASSERT_FALSE(p.block()->rows().empty());
  for (StageButton* row : p.block()->rows()) EXPECT_EQ(row->GetStageInfo()->nId / 10, 102);
}

TEST_F(StageListTest, RowsOpenInTableOrderOnceEveryEarlierStageIsCleared) {
  NormalStageListPanel& p = List("SetChapterInfo", engine::Value(102));
  std::vector<std::pair<std::string, bool>> rows;
  for (StageButton* r : p.block()->rows()) rows.emplace_back(r->gameObject().name(), r->isDim());
  // 1021 is cleared and 1022 has nothing uncleared before it, so both are open. 1023 waits for
  // 1022, and the later rows wait with it.
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, bool>>{
                      {"1021", false}, {"1022", false}, {"1023", true}, {"1024", true}, {"1025", true}}));
  EXPECT_FLOAT_EQ(p.block()->rows()[2]->i_spriteBG->alpha(), 0.2f);
  // The background grows with the rows: 5 rows of 104 plus a fixed 60 give 580.
  EXPECT_EQ(p.block()->i_spriteChpaterBG->height(), 5 * 104 + 60);
  // A dim row ignores enter, quick pass and drop presses.
  StageButton& dim = *p.block()->rows()[2];
  // All three presses come before one settle, so a panel switch started by any of them has time to
  // show in the checks below.
  dim.OnButtonClick();
  dim.OnQuickButtonClick();
  dim.OnPressHeroButton();
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::NORMAL_STAGE);
  EXPECT_TRUE(DropInfo().calls.empty() || DropInfo().calls.back() == "Hide");
  // A live row's drop cells open and close the block's drop popup.
  p.block()->rows()[0]->OnPressHeroButton();
  EXPECT_EQ(DropInfo().calls.back(), "SetInfo 1021");
  p.block()->rows()[0]->OnReleaseHeroButton();
  EXPECT_EQ(DropInfo().calls.back(), "Hide");
}

// The position does not rise by a fixed step per row: going from 3 to 5 rows adds 50, but going
// from 5 to 9 adds just 40. BlockY is static, so no panel has to be open.
TEST_F(StageListTest, TheBlockSitsByItsRowCount) {
  EXPECT_FLOAT_EQ(NormalStageListPanel::BlockY(9), 340.0f);
  EXPECT_FLOAT_EQ(NormalStageListPanel::BlockY(3), 250.0f);
  EXPECT_FLOAT_EQ(NormalStageListPanel::BlockY(5), 300.0f);
}

TEST_F(StageListTest, TheListSetsTheMapsDifficultyAndRegion) {
  AddChapter(10305, 3);
  AddChapter(20101, 3);
  Enter();
  CLobbyUIManager& m = *CLobbyUIManager::Find();
  // The map is opened first so that its panel exists and its label can be read while the list lies
  // in front of it.
  m.ShowPanel(LobbyMenu::DUNGEON);
  Settle();
  for (const auto& [chapter, level] :
       {std::pair{10305, StageLevel::HARD}, std::pair{20101, StageLevel::HELL}, std::pair{102, StageLevel::NORMAL}}) {
    m.ShowPanel(LobbyMenu::NORMAL_STAGE, "SetChapterInfo", engine::Value(chapter));
    Settle();
    EXPECT_EQ(CGameManager::Instance().m_nLastStageLevel, level) << chapter;
  }
  auto* map = m.Panel(LobbyMenu::DUNGEON)->GetComponent<DungeonPanel>();
  // This depends on the loop ending with chapter 102. Another chapter in last place would leave a
  // different difficulty on the label.
  EXPECT_EQ(map->i_labelStageLevel->text(), "▼ NORMAL");
  m.ShowPanel(LobbyMenu::NORMAL_STAGE, "SetChapterInfo", engine::Value(10305));
  Settle();
  // The map was not shown again in between, so the label has to follow the list's chapter by
  // itself.
  EXPECT_EQ(map->i_labelStageLevel->text(), "▼ HARD");
}

TEST_F(StageListTest, ClosingWaitsForTheQuickPassResult) {
  NormalStageListPanel& p = List("SetChapterInfo", engine::Value(101));
  QuickResult().retrying = true;
  p.ClosePanel();
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::NORMAL_STAGE);
  QuickResult().retrying = false;
  p.ClosePanel();
  Settle();
  // The list was opened straight from the main screen, so closing it leads there and not to the
  // map.
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
  EXPECT_FALSE(p.isOpen());
}

// The base stamina is 9, an odd number, so the rounding shows: half is 4.5 and the expected cost
// is 5, where rounding down would give 4.
TEST(StageButtonRules, StaminaIsHalvedRoundedUpForItsBonusKinds) {
  struct Row {
    StageType type;
    StageBunus bonus;
    int stamina;
  };
  // The discount depends on the pair of type and bonus. DROP_STAMINA halves a SPECIAL stage but
  // not a BONUS one, while STAMINA halves BONUS and DAILY stages but leaves a NORMAL one at 9.
  for (const Row r :
       {Row{StageType::SPECIAL, StageBunus::DROP_STAMINA, 5}, Row{StageType::BONUS, StageBunus::DROP_STAMINA, 9},
        Row{StageType::BONUS, StageBunus::STAMINA, 5}, Row{StageType::DAILY, StageBunus::STAMINA, 5},
        Row{StageType::EVENT, StageBunus::DROP, 9}, Row{StageType::NORMAL, StageBunus::STAMINA, 9}}) {
    StageInfo s;
    s.nStamina = 9;
    s.nStageType = r.type;
    s.nStageBonus = r.bonus;
    EXPECT_EQ(StageButton::StaminaOf(s), r.stamina) << static_cast<int>(r.type) << " " << static_cast<int>(r.bonus);
  }
}

TEST(StageButtonRules, QuickPassNeedsThreeStarsAndTheVipOfTheStageNumber) {
  struct Row {
    StageType type;
    int number;
    int vip;
    int tickets;
    bool offered;
  };
  // The rows sit on both sides of a limit where they can: TRIAL stage 4 is refused at VIP 15 and
  // offered at 16, TRIAL 3 turns at 13 and LOST 3 at 15, all without tickets. The NORMAL rows keep
  // VIP at 0 and differ in tickets alone.
  for (const Row r : {Row{StageType::TRIAL, 4, 15, 0, false}, Row{StageType::TRIAL, 4, 16, 0, true},
                      Row{StageType::TRIAL, 3, 13, 0, true}, Row{StageType::TRIAL, 3, 12, 0, false},
                      Row{StageType::TRIAL, 1, 7, 0, true}, Row{StageType::LOST, 3, 14, 0, false},
                      Row{StageType::LOST, 3, 15, 0, true}, Row{StageType::LOST, 2, 12, 0, true},
                      Row{StageType::NORMAL, 1, 0, 0, false}, Row{StageType::NORMAL, 1, 0, 2, true}}) {
    StageInfo s;
    // The last digit carries the stage number that the VIP limit is chosen by, for example 7001 *
    // 10 + 4 = 70014.
    s.nId = 7001 * 10 + r.number;
    s.nStageType = r.type;
    s.nStar = 3;
    s.nAutoTicket = r.tickets;
    EXPECT_EQ(StageButton::QuickPassOffered(s, r.vip), r.offered)
        << static_cast<int>(r.type) << " n" << r.number << " vip" << r.vip;
    s.nStar = 2;
    // VIP 20 is above every level in the table, so the missing third star is the sole reason for
    // the refusal, even for the row with tickets.
    EXPECT_FALSE(StageButton::QuickPassOffered(s, 20));
  }
}

TEST_F(StageListTest, RowsShowEnterOrQuickPassAndThePieceCounterByChapter) {
  Enter();
  engine::GameObject* parent = engine::GameObject::Create("Rows");
  StageButton* row = StageButton::Make(*parent, "row");
  // Three stars without tickets: the enter button with the stamina.
  StageInfo& s = AddStage(1011, true, 3);
  s.nAutoTicket = 0;
  // The row is built by hand, outside any list. The test calls SetButton again after each change
  // to the stage, so one row object goes through all the states below and must also undo what an
  // earlier state showed.
  row->SetButton(&s, parent, false, false);
  EXPECT_TRUE(row->i_objNormalButton->activeSelf());
  EXPECT_FALSE(row->i_objQuickButton->activeSelf());
  EXPECT_EQ(row->i_labelNormalStamina->text(), "STAGE_ENTER");
  EXPECT_TRUE(row->i_spritePerfect->gameObject().activeSelf());
  s.nAutoTicket = 2;
  row->SetButton(&s, parent, false, false);
  EXPECT_TRUE(row->i_objQuickButton->activeSelf());
  EXPECT_EQ(row->i_labelQuickPass->text(), "2");
  // The piece counter: not for chapters 8000 to 10000; an empty drop list shows none.
  for (const auto& [chapter, counter] : {std::pair{9000, false}, std::pair{7999, true}, std::pair{10001, true}}) {
    StageInfo& st = AddStage(chapter * 10 + 1);
    st.dropInfoList = {"J17_1"};
    row->SetButton(&st, parent, false, false);
    EXPECT_EQ(row->i_objPieceCount->activeSelf(), counter) << chapter;
  }
  StageInfo& bare = AddStage(1019);
  bare.dropInfoList.clear();
  // The event is already running while the drop list is empty, so the hidden badge below is due to
  // the missing piece and not to a missing event.
  Events({Event(GameEventType::NSTAGE_DROP_EVENT, "2", "1")});
  row->SetButton(&bare, parent, false, false);
  EXPECT_FALSE(row->i_objPieceCount->activeSelf());
  EXPECT_FALSE(row->i_objPieceBonus->gameObject().activeSelf());
  EXPECT_EQ(row->i_heroButtonLabel[0]->text(), "");
  // With a piece first, the drop-rate event of the region shows its badge.
  bare.dropInfoList = {"J17_1"};
  row->SetButton(&bare, parent, false, false);
  EXPECT_TRUE(row->i_objPieceBonus->gameObject().activeSelf());
  EXPECT_EQ(row->i_objPieceBonus->spriteName(), "img_dropratex2");
}

TEST_F(StageListTest, TheQuickPassButtonShowsItsStaminaAndItsTicketsEachAfterItsIcon) {
  // Tickets and stamina get different values because ShownBefore finds each label by its text.
  // They are set before the list opens, so the rows are filled with them.
  Stage(1011).nAutoTicket = 7;
  Stage(1011).nStamina = 8;
  List("SetChapterInfo", engine::Value(101));
  EXPECT_EQ(testsupport::ShownBefore("8"), "sprite stage_icon_stamina");
  EXPECT_EQ(testsupport::ShownBefore("7"), "sprite icon_quick_ticket") << "the number of quick-pass tickets";
}

// A drop's amount stands under its icon: no amount or badge is drawn across a drop icon.
TEST_F(StageListTest, TheDropAmountsStandUnderTheirIcons) {
  Stage(1011).dropInfoList = {"C100", "J105_1", "P24_2", "EXP50"};
  NormalStageListPanel& p = List("SetChapterInfo", engine::Value(101));
  client_.Frames(2);
  int amounts = 0;
  for (StageButton* row : p.block()->rows())
    for (std::size_t i = 0; i < row->i_heroButton.size(); ++i) {
      // Hidden cells and cells without an amount are skipped, since they have no label that could
      // cross an icon.
      if (!row->i_heroButton[i]->gameObject().activeInHierarchy() || row->i_heroButtonLabel[i]->text().empty())
        continue;
      ++amounts;
      EXPECT_EQ(testsupport::DrawnOver(*row->i_heroButton[i]), std::vector<std::string>{})
          << row->gameObject().name() << " drop " << i;
    }
  // Stage 1011 has four drops, so at least four amounts must have been checked. This keeps the
  // test from passing when the cells are hidden or blank.
  EXPECT_GE(amounts, 4);
}

TEST_F(StageListTest, EnterKeepsTheStageAndOpensTheInformationPanel) {
  NormalStageListPanel& p = List("SetChapterInfo", engine::Value(102));
  p.block()->rows()[0]->OnButtonClick();
  Settle();
  CLobbyUIManager& m = *CLobbyUIManager::Find();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::STAGE_INFO);
  // The assertion stops the test before the null pointer would be read on the next line.
  ASSERT_NE(m.m_selectStageInfo, nullptr);
  EXPECT_EQ(m.m_selectStageInfo->nId, 1021);
}

TEST_F(StageListTest, APlayerTapsARowsEnterAndTheStagesInformationOpens) {
  NormalStageListPanel& p = List("SetChapterInfo", engine::Value(102));
  client_.Frames(2);
  StageButton& row = *p.block()->rows()[0];
  // The press goes through the client's input, not straight to the row's handler as in the test
  // above, so the button must be reachable on screen. The two frames before it let the list be
  // drawn.
  ASSERT_TRUE(client_.Tap(*row.i_objNormalButton));
  Settle();
  CLobbyUIManager& m = *CLobbyUIManager::Find();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::STAGE_INFO);
  ASSERT_NE(m.m_selectStageInfo, nullptr);
  EXPECT_EQ(m.m_selectStageInfo->nId, 1021);
}

TEST_F(StageListTest, AQuickPassAnswerShowsTheResultWithTheRowsRetries) {
  NormalStageListPanel& p = List("SetChapterInfo", engine::Value(101));
  StageButton& row = *p.block()->rows()[0];
  // The server's answer is handed to the row directly, so no quick pass has to be requested first.
  row.SuccessQuickPass(R"({"result":1,"stage_info":{"stage_id":1011},"reward_factor":[]})");
  // The order counts: the popup is closed before the new result is shown.
  EXPECT_EQ(QuickResult().calls, (std::vector<std::string>{"ClosePopup", "ShowQuickResult 1011 5"}));
  EXPECT_TRUE(QuickResult().IsRetry());
  EXPECT_TRUE(static_cast<bool>(QuickResult().lastRetry.quick));
}

}  // namespace

namespace {

// The road from the main screen's NORMAL door to the stage information panel and back, with
// the sandbox's world answering the lobby's commands.
class StageRoadTest : public StageTest {
 protected:
  StageRoadTest() : StageTest(true) {
    // The main screen has to be installed before the lobby is entered, because the road starts at
    // its MainPanel.
    stage::InstallMainScreen();
    AddChapter(101, 5, 5);
    AddChapter(102, 5, 2);
    // Two stages of chapter 102 are cleared, which makes 1023 the next one.
    CGameManager::Instance().SetCurrentNormalStageId(1023);
  }
};

TEST_F(StageRoadTest, TheNormalDoorLeadsToTheStageInformationAndBackThriceToTheMainScreen) {
  CLobbyUIManager& m = Enter();
  // Waits until the lobby reports no panel switch in progress. An ASSERT inside a lambda leaves
  // just the lambda, so the panel check after each call is what ends the test when a switch goes
  // wrong.
  auto settle = [&] { ASSERT_TRUE(RunUntil([&] { return !m.IsPanelSwitch(); })); };
  m.Panel(LobbyMenu::MAIN)->GetComponent<MainPanel>()->OnClickNormalDungeon();
  settle();
  ASSERT_EQ(m.CurrentManu(), LobbyMenu::DUNGEON);
  // The map's button passes its chapter as a string, unlike the list's own "SetChapterInfo" entry,
  // which is given a number.
  m.Panel(LobbyMenu::DUNGEON)->SendMessage("OnClickChapterButton", engine::Value("101"));
  settle();
  ASSERT_EQ(m.CurrentManu(), LobbyMenu::NORMAL_STAGE);
  auto* list = m.Panel(LobbyMenu::NORMAL_STAGE)->GetComponent<NormalStageListPanel>();
  ASSERT_EQ(list->block()->rows().front()->gameObject().name(), "1011");
  list->block()->rows().front()->OnButtonClick();
  settle();
  ASSERT_EQ(m.CurrentManu(), LobbyMenu::STAGE_INFO);
  EXPECT_NE(m.Panel(LobbyMenu::STAGE_INFO)->GetComponent<StageInfoPanel>(), nullptr);
  ASSERT_NE(m.m_selectStageInfo, nullptr);
  EXPECT_EQ(m.m_selectStageInfo->nId, 1011);
  // Three closes retrace the way in, one panel at a time. The array names the panel expected after
  // each close.
  for (LobbyMenu back : {LobbyMenu::NORMAL_STAGE, LobbyMenu::DUNGEON, LobbyMenu::MAIN}) {
    m.ClosePanel();
    settle();
    EXPECT_EQ(m.CurrentManu(), back);
  }
}

}  // namespace

namespace {

TEST_F(StageRoadTest, TheStageInformationPanelTakesTheSandboxHelperAndStartsTheBattle) {
  CLobbyUIManager& m = Enter();
  auto settle = [&] { ASSERT_TRUE(RunUntil([&] { return !m.IsPanelSwitch(); })); };
  UserInfo& u = CUserData::Instance().userInfoData;
  // One hero of the player's own leads team 1 (the start sends no team: none changed).
  auto row = std::make_shared<HeroBaseInfo>();
  row->nHeroId = 4101;
  row->nBaseHeroId = 4101;
  row->nCost = 10;
  CGameManager::Instance().GameData().dicHeroDesc.Set(4101, row);
  MyHeroInfo mine;
  mine.nId = 77;
  mine.nHeroId = 4101;
  u.heroList.Set(77, mine);
  // The team holds the id of the player's own hero, 77, which leads to the hero table through
  // nHeroId 4101. The zeros are empty places.
  u.nHeroTeamList_1 = {77, 0, 0, 0};
  u.nCurrentTeam = 1;
  u.nMaxInven = 500;
  // The limit of 500 leaves ample room for the one hero's cost of 10.
  u.nCost = 500;
  // The panel is opened without a row's enter press, so the selected stage has to be set here
  // first.
  m.m_selectStageInfo = &Stage(1011);
  m.ShowPanel(LobbyMenu::STAGE_INFO);
  settle();
  auto* p = m.Panel(LobbyMenu::STAGE_INFO)->GetComponent<StageInfoPanel>();
  // The helpers can arrive after the panel switch has ended, so the list needs a wait of its own.
  ASSERT_TRUE(RunUntil([&] { return !p->helperList().empty(); }));
  // The sandbox friend is not in today's history: 10 points; the passer-by and the recommended
  // player give 5; the friend already used today is not offered.
  std::map<std::int64_t, int> points;
  // Keying by user id makes the check independent of the order in which the helpers are listed.
  for (const HelperHeroInfo& h : p->helperList()) points[h.nHelperUserId] = h.nPoint;
  EXPECT_EQ(points, (std::map<std::int64_t, int>{{9001, 10}, {9002, 5}, {9003, 5}}));
  p->OnClickHelperTutorial();
  ASSERT_NE(p->helper(), nullptr);
  p->OnClickStart();
  ASSERT_TRUE(RunUntil([] { return CGameManager::Instance().NextScene() == "GameScene"; }));
  // The start must copy the chosen helper into the user's data. The comparison uses the panel's
  // own choice, so it holds whichever helper was picked.
  EXPECT_EQ(u.helperInfo.nHelperUserId, p->helper()->nHelperUserId);
}

}  // namespace
