// The lobby manager's navigation on the virtual clock: the first panel under its cover, base
// changes that wait, slides by menu order, a repeated panel, the clear-list gate, the back
// history and the return from a battle.
#include <memory>
#include <vector>

#include "LobbyFixture.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/TutorialBackup.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UITween.h"

using engine::GameObject;
using engine::ui::TweenPosition;
using engine::ui::UITweener;

namespace lobbytest {
namespace {

using Menus = std::vector<LobbyMenu>;

TweenPosition* Move(GameObject* panel, int group) {
  for (UITweener* t : UITweener::Under(panel, group, true))
    if (auto* m = dynamic_cast<TweenPosition*>(t)) return m;
  return nullptr;
}

TEST_F(LobbyTest, TheMainScreenOpensUnderABlackCoverWhichFadesOnceItsEntranceEnds) {
  engine::log::SetTraceEnabled(true);
  testsupport::LogCapture log;
  client_.engine().scenes().LoadScene("LobbyScene");
  client_.Frames(1);
  CLobbyUIManager* m = CLobbyUIManager::Find();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->m_isFirstPanel);
  EXPECT_TRUE(m->i_objBlackPanel->activeSelf());
  // Black before MAIN too: no white frame after the scene change's black fade.
  EXPECT_EQ(m->blackSprite()->color(), engine::Color::Black());
  EXPECT_FALSE(CUtils::IsCollisionEnabled(m->rootCamera()));
  ASSERT_TRUE(client_.FramesUntil([&] { return !m->m_isFirstPanel; }));
  EXPECT_EQ(m->CurrentManu(), LobbyMenu::MAIN);
  EXPECT_EQ(Placeholder(LobbyMenu::MAIN)->messages(), std::vector<std::string>{"OnActive"});
  EXPECT_FALSE(m->IsPanelSwitch());
  EXPECT_TRUE(CUtils::IsCollisionEnabled(m->rootCamera()));
  // The group-10 fade runs out and takes the cover away.
  ASSERT_TRUE(client_.FramesUntil([&] { return !m->i_objBlackPanel->activeSelf(); }, 120));
  EXPECT_EQ(log.Count("lobby: arrived as Warden on world"), 1);
}

// The first panel stands at its place and the cover fades off it as soon as it shows: it is
// not held black through an entrance slide first (the fade alone, 0.5 s, stands between the
// panel showing and the cover's going), and it does not move under the cover.
TEST_F(LobbyTest, TheFirstPanelsCoverFadesAsSoonAsThePanelShows) {
  client_.engine().scenes().LoadScene("LobbyScene");
  ASSERT_TRUE(client_.FramesUntil([&] {
    const CLobbyUIManager* m = CLobbyUIManager::Find();
    const GameObject* main = m ? m->Panel(LobbyMenu::MAIN) : nullptr;
    return main && main->activeInHierarchy();
  }));
  CLobbyUIManager* m = CLobbyUIManager::Find();
  GameObject* main = m->Panel(LobbyMenu::MAIN);
  int frames = 0;
  ASSERT_TRUE(client_.FramesUntil(
      [&] {
        ++frames;
        EXPECT_EQ(main->transform().localPosition().x, 0.0f) << "the first panel moved, frame " << frames;
        return !m->i_objBlackPanel->activeSelf();
      },
      200));
  // 60 frames a second: the 0.5 s fade and a frame or two around it.
  EXPECT_LE(frames, 30 + 3) << "the cover waited before its fade";
  EXPECT_FALSE(m->m_isFirstPanel);
  EXPECT_FALSE(m->IsPanelSwitch());
}

// A screen's list in a clipped panel of its own (a hero grid, a strip) stays under the cover
// while the cover is up: the cover is what a player sees there, and what a touch reaches.
TEST_F(LobbyTest, TheCoverHidesAScreensOwnPanelsToo) {
  client_.engine().scenes().LoadScene("LobbyScene");
  client_.Frames(1);
  CLobbyUIManager* m = CLobbyUIManager::Find();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->i_objBlackPanel->activeSelf());
  GameObject* list = GameObject::Create("HeroList", m->i_objRoot);
  list->AddComponent<engine::ui::Panel>()->SetDepth(4);
  layerui::MakeSprite("HeroCell", list, {0, 0, 0}, 100, 100, "hero_cell", engine::Color::White(), 5);
  client_.Frames(1);
  const auto widgets = engine::ui::VisibleWidgets();
  auto rank = [&](const std::string& name) {
    for (std::size_t i = 0; i < widgets.size(); ++i)
      if (widgets[i].widget->gameObject().name() == name) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(rank("HeroCell"), 0);
  ASSERT_GE(rank("BlackPanel"), 0);
  EXPECT_LT(rank("BlackPanel"), rank("HeroCell")) << "the hero cell is drawn over the cover";
}

TEST_F(LobbyTest, AnyOtherFirstPanelIsCoveredBlack) {
  CGameManager::Instance().m_nNextMenu = LobbyMenu::TEAM;
  client_.engine().scenes().LoadScene("LobbyScene");
  client_.Frames(1);
  EXPECT_EQ(CLobbyUIManager::Find()->blackSprite()->color().r, 0.0f);
}

TEST_F(LobbyTest, ABaseChangeWaitsHalfASecondWithInputOffAndNothingMoving) {
  CLobbyUIManager& m = Enter();
  GameObject* main = m.Panel(LobbyMenu::MAIN);
  const engine::Vec3 before = main->transform().localPosition();
  m.ShowPanel(LobbyMenu::STAGE_INFO);
  Seconds(0.45);
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::MAIN);
  EXPECT_TRUE(m.IsPanelSwitch());
  EXPECT_FALSE(CUtils::IsCollisionEnabled(m.rootCamera()));
  EXPECT_EQ(main->transform().localPosition().x, before.x);
  EXPECT_FALSE(m.CheckPanel(LobbyMenu::STAGE_INFO));
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::STAGE_INFO);
  EXPECT_EQ(m.currentBase(), LobbyMenu::READY);
  EXPECT_EQ(m.menuHistory(), (Menus{LobbyMenu::NONE, LobbyMenu::MAIN}));
  EXPECT_TRUE(CUtils::IsCollisionEnabled(m.rootCamera()));
}

TEST_F(LobbyTest, APanelOfTheSameBaseSlidesAtOnce) {
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::STAGE_INFO);
  Settle();
  GameObject* stage = m.Panel(LobbyMenu::STAGE_INFO);
  m.ShowPanel(LobbyMenu::ARENA_INFO);
  client_.Frames(1);
  EXPECT_TRUE(Move(stage, 8)->enabled());  // the exit is already playing
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::ARENA_INFO);
  EXPECT_FALSE(stage->activeSelf());
  EXPECT_EQ(Placeholder(LobbyMenu::STAGE_INFO)->messages(), (std::vector<std::string>{"OnActive", "OnClose"}));
}

TEST_F(LobbyTest, ALowerMenuSendsTheOldPanelRightAndBringsTheNewOneFromTheLeft) {
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::TEAM);
  Settle();
  m.ShowPanel(LobbyMenu::SHOP);  // higher: old to the left, new from the right
  Settle();
  EXPECT_EQ(Move(m.Panel(LobbyMenu::TEAM), 8)->to.x, -900.0f);
  EXPECT_EQ(Move(m.Panel(LobbyMenu::SHOP), 9)->from.x, 900.0f);
  m.ShowPanel(LobbyMenu::TEAM);  // lower: old to the right, new from the left
  Settle();
  EXPECT_EQ(Move(m.Panel(LobbyMenu::SHOP), 8)->to.x, 900.0f);
  EXPECT_EQ(Move(m.Panel(LobbyMenu::TEAM), 9)->from.x, -900.0f);
  EXPECT_EQ(m.Panel(LobbyMenu::TEAM)->transform().localPosition().x, 0.0f);
}

TEST_F(LobbyTest, ARepeatedPanelWithAMethodReceivesOnlyThatMethod) {
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::TEAM);
  Settle();
  PlaceholderPanel* team = Placeholder(LobbyMenu::TEAM);
  team->ClearMessages();
  const Menus history = m.menuHistory();
  m.ShowPanel(LobbyMenu::TEAM, "ShowTab", 3);
  EXPECT_FALSE(m.IsPanelSwitch());
  client_.Frames(30);
  EXPECT_EQ(team->messages(), std::vector<std::string>{"ShowTab 3"});
  EXPECT_EQ(m.menuHistory(), history);
  // Without a method nothing is sent at all.
  m.ShowPanel(LobbyMenu::TEAM);
  EXPECT_EQ(team->messages(), std::vector<std::string>{"ShowTab 3"});
}

TEST_F(LobbyTest, TwoGatedCallsDuringTheClearListFetchOpenTheLaterPanel) {
  CLobbyUIManager& m = Enter();
  CUserData::Instance().userInfoData.isClearList = false;
  m.ShowPanel(LobbyMenu::DUNGEON);
  m.ShowPanel(LobbyMenu::SPECIAL_STAGE, "ShowList", 2);
  EXPECT_FALSE(m.IsPanelSwitch());  // nothing is locked while the list is fetched
  // Both answers arrive: the first opens the later panel, the second is a running switch.
  m.gameObject().SendMessage("CompleteClearList", std::string("{}"));
  m.gameObject().SendMessage("CompleteClearList", std::string("{}"));
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::SPECIAL_STAGE);
  EXPECT_FALSE(m.CheckPanel(LobbyMenu::DUNGEON));
  EXPECT_EQ(Placeholder(LobbyMenu::SPECIAL_STAGE)->messages(), std::vector<std::string>{"ShowList 2"});
  EXPECT_EQ(m.menuHistory(), (Menus{LobbyMenu::NONE, LobbyMenu::MAIN}));
}

struct BackCase {
  LobbyMenu first;
  LobbyMenu target;
  Menus historyAfter;
};

class FirstPanelBack : public LobbyTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(FirstPanelBack, LeadsWhereTheHistoryBottomSays) {
  CGameManager::Instance().m_nNextMenu = GetParam().first;
  CLobbyUIManager& m = Enter();
  EXPECT_EQ(m.menuHistory(), Menus{LobbyMenu::NONE});
  m.ClosePanel();
  Settle();
  EXPECT_EQ(m.CurrentManu(), GetParam().target);
  EXPECT_EQ(m.menuHistory(), GetParam().historyAfter);
}

INSTANTIATE_TEST_SUITE_P(Lobby, FirstPanelBack,
                         ::testing::Values(BackCase{LobbyMenu::ARENA_INFO, LobbyMenu::MAIN, {}},
                                           BackCase{LobbyMenu::TEAM, LobbyMenu::MAIN, {}},
                                           BackCase{LobbyMenu::RAID_INFO, LobbyMenu::GUILD, {LobbyMenu::NONE}},
                                           BackCase{LobbyMenu::GUILD_WAR_INFO, LobbyMenu::GUILD, {LobbyMenu::NONE}}));

TEST_F(LobbyTest, BackWithAnEmptyHistoryReadsAsItsBottomAndNeverPopsAnEmptyStack) {
  CGameManager::Instance().m_nNextMenu = LobbyMenu::TEAM;
  CLobbyUIManager& m = Enter();
  m.ClosePanel();
  Settle();
  ASSERT_TRUE(m.menuHistory().empty());
  m.ShowPanel(LobbyMenu::SHOP, {}, {}, true);  // a back move pushes nothing
  Settle();
  ASSERT_TRUE(m.menuHistory().empty());
  m.ClosePanel();
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::MAIN);
  EXPECT_TRUE(m.menuHistory().empty());
}

TEST_F(LobbyTest, ABackPressDuringASwitchIsDropped) {
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::TEAM);
  m.ClosePanel();
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::TEAM);
  EXPECT_EQ(m.menuHistory(), (Menus{LobbyMenu::NONE, LobbyMenu::MAIN}));
}

struct ReturnCase {
  StageType type;
  Menus backs;  // the panels each back press opens
};

class BattleReturn : public LobbyTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(BattleReturn, TheStageInformationPanelBacksOntoTheListItCameFrom) {
  auto stage = std::make_shared<StageInfo>();
  stage->nId = 10111;
  stage->nStageType = GetParam().type;
  CGameManager& gm = CGameManager::Instance();
  gm.GameData().dicStageData.Set(stage->nId, stage);
  gm.m_nNextMenu = LobbyMenu::STAGE_INFO;
  gm.m_nTargetStage = stage->nId;
  gm.m_nFirstClearStageId = 7;
  CLobbyUIManager& m = Enter();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::STAGE_INFO);
  ASSERT_NE(m.m_selectStageInfo, nullptr);
  EXPECT_EQ(m.m_selectStageInfo->nId, 10111);
  EXPECT_EQ(gm.m_nTargetStage, 0);
  EXPECT_EQ(gm.m_nFirstClearStageId, GetParam().type == StageType::NORMAL ? 0 : 7);
  for (LobbyMenu expected : GetParam().backs) {
    m.ClosePanel();
    Settle();
    EXPECT_EQ(m.CurrentManu(), expected);
  }
  EXPECT_TRUE(m.menuHistory().empty());
}

INSTANTIATE_TEST_SUITE_P(Lobby, BattleReturn,
                         ::testing::Values(ReturnCase{StageType::NORMAL,
                                                      {LobbyMenu::NORMAL_STAGE, LobbyMenu::DUNGEON, LobbyMenu::MAIN}},
                                           ReturnCase{StageType::SPECIAL, {LobbyMenu::SPECIAL_STAGE, LobbyMenu::MAIN}},
                                           ReturnCase{StageType::EVENT, {LobbyMenu::SPECIAL_STAGE, LobbyMenu::MAIN}},
                                           ReturnCase{StageType::DAILY, {LobbyMenu::SPECIAL_STAGE, LobbyMenu::MAIN}}));

// Opening a panel of another base switches the map off before its exit slide is armed, so the
// slide waits on the switched-off map. Back on the map, that old exit must not play against
// the entrance: on a slow frame that ends both, the exit would be applied last and leave the
// map off the screen.
TEST_F(LobbyTest, TheMapBackFromAnotherBaseSlidesInAndStaysWhateverItsFramesAre) {
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::DUNGEON);
  Settle();
  m.ShowPanel(LobbyMenu::AWAR_INFO);
  Settle();
  GameObject* map = m.Panel(LobbyMenu::DUNGEON);
  ASSERT_FALSE(map->activeSelf());
  m.ClosePanel();
  ASSERT_TRUE(client_.FramesUntil([&] { return map->activeSelf() && Move(map, 9)->enabled(); }));
  EXPECT_FALSE(Move(map, 8)->enabled());  // the old exit does not play on the panel shown
  client_.Steps(1, 1.0 / 3.0);            // one slow frame: longer than the slide
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::DUNGEON);
  EXPECT_EQ(map->transform().localPosition().x, 0.0f);
  EXPECT_FALSE(Move(map, 8)->enabled());
}

TEST_F(LobbyTest, TheWorldBackdropStaysUnderTheStageListAndGoesAfterTheWaitBackToMain) {
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::DUNGEON);
  Settle();
  EXPECT_FALSE(m.i_objBGPanel->activeSelf());
  m.ShowPanel(LobbyMenu::NORMAL_STAGE);
  Settle();
  EXPECT_TRUE(m.Panel(LobbyMenu::DUNGEON)->activeSelf());
  EXPECT_TRUE(m.Panel(LobbyMenu::NORMAL_STAGE)->activeSelf());
  m.ShowPanel(LobbyMenu::MAIN);
  Seconds(0.3);
  EXPECT_TRUE(m.Panel(LobbyMenu::DUNGEON)->activeSelf());
  Settle();
  EXPECT_FALSE(m.Panel(LobbyMenu::DUNGEON)->activeSelf());
  EXPECT_TRUE(m.i_objBGPanel->activeSelf());
}

TEST_F(LobbyTest, TheTipPageNamesAPanelByItsNumberAndAnUnknownNumberOpensNothing) {
  CLobbyUIManager& m = Enter();
  m.gameObject().SendMessage("ShowPanel", 99);
  EXPECT_FALSE(m.IsPanelSwitch());
  m.gameObject().SendMessage("ShowPanel", static_cast<int>(LobbyMenu::TRAINING));
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::TRAINING);
}

}  // namespace
}  // namespace lobbytest

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"

namespace lobbytest {
namespace {

TEST_F(LobbyTest, AFinishedSwitchDoesNotFreeInputAPopupHolds) {
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::TEAM);
  EXPECT_EQ(m.rootCamera()->coverCount(), 1);
  PopupUI::Instance().Show("", "covering", 1);
  EXPECT_EQ(m.rootCamera()->coverCount(), 2);
  Settle();
  EXPECT_EQ(m.rootCamera()->coverCount(), 1);
  EXPECT_FALSE(CUtils::IsCollisionEnabled(m.rootCamera()));
  PopupUI::Instance().Hide();
  EXPECT_TRUE(CUtils::IsCollisionEnabled(m.rootCamera()));
}

TEST_F(LobbyTest, TheBackKeyClosesAPanelButNotUnderAPopupOrInTheTutorial) {
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::TEAM);
  Settle();
  PopupUI::Instance().Show("", "covering", 1);
  client_.driver().BackKey();
  client_.Frames(2);
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::TEAM);
  PopupUI::Instance().Hide();
  CUserData::Instance().userInfoData.isTutorial = true;
  client_.driver().BackKey();
  client_.Frames(2);
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::TEAM);
  CUserData::Instance().userInfoData.isTutorial = false;
  client_.driver().BackKey();
  client_.Frames(2);
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::MAIN);
  // On the main screen the back key asks to leave the game.
  client_.driver().BackKey();
  client_.Frames(2);
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), "ANDROID_GAME_EXIT");
}

TEST_F(LobbyTest, TheFirstPortraitTapShowsItsTutorialStepOnce) {
  Enter();
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  calls.clear();
  Header().OnClickChangeHero();
  Header().OnClickChangeHero();
  EXPECT_EQ(calls, (std::vector<std::string>{"LeaderHeroPopupUI.Show", "TutorialUI.ShowTutorial 7301",
                                             "LeaderHeroPopupUI.Show"}));
  EXPECT_TRUE(CUtils::IsDoneTutorial(55));
}

}  // namespace
}  // namespace lobbytest

namespace lobbytest {
namespace {

TEST_F(LobbyTest, TheStageListStraightFromMainLoadsTheWorldBackdropFirstAndRefreshesWithIt) {
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::NORMAL_STAGE);
  Settle();
  ASSERT_TRUE(m.CheckPanel(LobbyMenu::DUNGEON));
  EXPECT_TRUE(m.Panel(LobbyMenu::DUNGEON)->activeSelf());
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::NORMAL_STAGE);
  Placeholder(LobbyMenu::DUNGEON)->ClearMessages();
  Placeholder(LobbyMenu::NORMAL_STAGE)->ClearMessages();
  m.RefreshTargetPanel();
  EXPECT_EQ(Placeholder(LobbyMenu::DUNGEON)->messages(), std::vector<std::string>{"OnRefresh"});
  EXPECT_EQ(Placeholder(LobbyMenu::NORMAL_STAGE)->messages(), std::vector<std::string>{"OnRefresh"});
}

}  // namespace
}  // namespace lobbytest

namespace lobbytest {
namespace {

class PortraitTutorialServerTest : public LobbyTest {
 protected:
  PortraitTutorialServerTest() : LobbyTest(true) {}
};

// The portrait's guide step marks its step done and sends the marks to the server, so the
// step does not show again after a restart.
TEST_F(PortraitTutorialServerTest, TheFirstPortraitTapSavesItsDoneMark) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.strTutorialDone = std::string(50, '1');
  u.strTutorialDone2 = std::string(50, '0');
  Enter();
  Settle();
  ASSERT_TRUE(AwaitAnswers());
  Idle(0.5);
  ASSERT_FALSE(CUtils::IsDoneTutorial(55));
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  calls.clear();
  const std::size_t saves = Count("profile.update.backup.php");
  ASSERT_TRUE(engine::ui::TapOn(client_.driver(), "Portrait"));
  ASSERT_TRUE(RunUntil([&] { return Count("profile.update.backup.php") > saves; }))
      << testing::PrintToString(calls) << testing::PrintToString(engine::ui::VisibleTexts());
  const std::string query = LastQuery("profile.update.backup.php");
  const std::size_t at = query.find("backup_data=");
  ASSERT_NE(at, std::string::npos) << query;
  std::string text = query.substr(at + 12);
  text = text.substr(0, text.find('&'));
  const std::optional<TutorialProgress> saved = DecodeTutorialBackup(text);
  ASSERT_TRUE(saved.has_value()) << text;
  ASSERT_GT(saved->strTutorialDone2.size(), 4u);
  EXPECT_EQ(saved->strTutorialDone2[55 - 51], '1') << text;
  EXPECT_TRUE(CUtils::IsDoneTutorial(55));
}

}  // namespace
}  // namespace lobbytest
