// The memory stage result: the story table and its stored key, the quest wait with and without
// the perfect clear, the token cells' width, the reveal with the boost and event marks (a battle
// without a multiplier paying the plain count), the next-stage button on the last stage, the
// memory story of a first clear shown once, the automatic repeat, the fast forward and back key,
// and the buttons that leave.
#include <gtest/gtest.h>

#include "ModeResultFakes.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/results/MemoryQuestButton.h"
#include "battle/hud/results/MemoryResultDetail.h"
#include "battle/hud/results/MemoryStoryPlayer.h"
#include "battle/hud/results/ResultHeroScript.h"
#include "battle/hud/results/VictoryDetail.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameui/popups/DropTessarScript.h"
#include "support/battle/MemoryStoryPlayerStandIn.h"
#include "support/battle/ResultCellStandIns.h"

namespace {

using mode_result_test::ModeFixture;

// The stage ids used with the fixture are this number with one digit appended, 1040011 to 1040015.
// It is also the last part of the key the seen story is stored under.
constexpr int kChapter = 104001;

// The order of questStatus becomes the order of the quest rows. In these tests status 2 is a quest
// completed in this battle, 1 one completed earlier and 0 one still open; star 7 is a stage with
// all its stars.
std::shared_ptr<StageInfo> MemoryStage(int id, int star, std::vector<int> questStatus) {
  auto s = std::make_shared<StageInfo>();
  s->nId = id;
  s->nChapterId = kChapter;
  s->nStageType = StageType::MEMORY;
  s->nStar = star;
  for (int status : questStatus) {
    StageQuest q;
    q.nStatus = status;
    s->stageQuests.emplace_back(q);
  }
  return s;
}

// Puts the memory result screen over a mode controller with one current stage. Everything a battle
// hands to the screen is set before MakeScreen; values a test sets after construction must be in
// place before Open.
struct Memory : ModeFixture {
  MemoryResultDetail* s = nullptr;
  int replays = 0;
  explicit Memory(int stageId = 1040011, std::vector<std::string> codes = {"C100"}, int star = 3,
                  std::vector<int> quests = {1, 0, 0}) {
    CGameManager& gm = CGameManager::Instance();
    gm.m_currentStageInfo = MemoryStage(stageId, star, std::move(quests));
    // The stage table holds just these two stages, so 1040012 is the last one and has no next
    // stage. They are separate objects from the current stage, so its stars and quests do not
    // reach the table.
    gm.GameData().dicStageData.Add(1040011, MemoryStage(1040011, 0, {}));
    gm.GameData().dicStageData.Add(1040012, MemoryStage(1040012, 0, {}));
    // The story tests build their key with the same user id, 77; with another id here they would
    // look under a key the screen does not write.
    CUserData::Instance().userInfoData.nUserId = 77;
    c->m_listGetTessar = std::move(codes);
    c->m_currentStageInfo = gm.m_currentStageInfo;
    MemoryStoryPlayerStandIn::Shared().m_listShown.clear();
    MemoryStoryPlayerStandIn::Shared().m_isActive = false;
    s = MakeScreen<MemoryResultDetail>("MemoryResult");
    s->onAutoReplay = [this] { ++replays; };
  }
  // The handler is called by its name in a string, so renaming ShowVictory in the screen would
  // still compile and show up here as screens that do not reach their end.
  void Open() {
    s->gameObject().SetActive(true);
    s->gameObject().SendMessage("ShowVictory");
  }
  // Status 2 is the state in which everything has been shown. RunUntil gives the time at which the
  // condition came true, or a negative number when the limit passes first.
  bool Done(double limit = 30.0) {
    return RunUntil([&] { return s->m_nStatus == 2; }, limit) >= 0;
  }
};

TEST(MemoryResult, StoryTableAndItsKey) {
  // A result of 0 means no story. The groups differ in length: 1040104 has a story while 1040064
  // and 1040124 have none. Ids before the first stage (1040010), after the last group (1040131) or
  // of another form (1011) must also give 0.
  const std::pair<int, int> cases[] = {{1040011, 101},  {1040014, 701}, {1040015, 0},    {1040024, 1801},
                                       {1040063, 5001}, {1040064, 0},   {1040104, 7601}, {1040123, 8801},
                                       {1040124, 0},    {1040010, 0},   {1011, 0},       {1040131, 0}};
  for (auto [stage, story] : cases) EXPECT_EQ(MemoryResultDetail::StoryOf(stage), story) << stage;
  // The key holds both user and chapter, so two users of one device keep separate marks. It names
  // a value already stored on devices: another format would lose the marks, and stories seen
  // before would open again.
  EXPECT_EQ(MemoryResultDetail::StoryKey(77, kChapter), "M_S_77_104001");
  EXPECT_EQ(MemoryResultDetail::TokenCellWidth(5), 140);
  EXPECT_EQ(MemoryResultDetail::TokenCellWidth(6), 90);
}

TEST(MemoryResult, QuestWaitAndThePerfectClear) {
  struct Case {
    const char* name;
    int star;
    std::vector<int> quests;
    bool banner;
    double tokensAt;  // when the token panel shows
  };
  // The expected times add up from parts: 1.5 s for a quest completed now, 2.5 s for the banner,
  // and 0.5 s before the tokens in every case. That gives 4.5, 2.0 and 0.5 s.
  const Case cases[] = {
      {"a quest completed now, all stars", 7, {2, 1, 1}, true, 1.5 + 2.5 + 0.5},
      {"a quest completed now, not all stars", 3, {2, 0, 0}, false, 1.5 + 0.5},
      // All quests done in earlier battles: straight to the tokens, no banner.
      {"a perfect clear from earlier battles", 7, {1, 1, 1}, false, 0.5},
  };
  for (const Case& k : cases) {
    Memory m(1040011, {"C100"}, k.star, k.quests);
    m.Open();
    auto* quest = dynamic_cast<MemoryQuestButtonStandIn*>(m.s->i_memoryQuests[0]);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->m_isComplete, k.quests[0] == 2) << k.name;
    bool bannerSeen = false;
    // The condition also records the banner at each check, because by the time the tokens show it
    // may be hidden again and a look at the end would miss it. A timeout gives a negative t, which
    // fails the time check below.
    const double t = m.RunUntil([&] {
      bannerSeen = bannerSeen || m.s->i_objPerfectClear->activeSelf();
      return m.s->i_objTessarInfo->activeSelf();
    });
    EXPECT_NEAR(t, k.tokensAt, 0.1) << k.name;
    EXPECT_EQ(bannerSeen, k.banner) << k.name;
  }
}

TEST(MemoryResult, TokensOpenWithTheirMultipliersAndMarks) {
  // The number after the underscore is the plain count: 2 for the item and 3 for the piece. Six
  // codes are also the smallest number seen here that takes the narrow 90 wide cells; five still
  // get 140.
  const std::vector<std::string> codes = {"P101_2", "J201_3", "W5@1_1", "C100", "X9", "G5"};
  struct Case {
    const char* name;
    int bonus, eventBonus;
    const char* item;  // the item's count
    const char* itemMark;
    const char* itemIcon;
    const char* piece;
    const char* pieceMark;
  };
  // With boost 3 the item pays 2 x 3 = 6 and the piece 3 x 3 = 9. An event bonus of 2 replaces the
  // boost on the item, 2 x 2 = 4, rather than multiplying with it, and leaves the piece at 9. A
  // null mark stands for a hidden mark label.
  const Case cases[] = {
      {"boost 3", 3, 0, "x6", "x3", "icon_boost", "x9", "x3"},
      {"event 2 over boost 3", 3, 2, "x4", "x2", "icon_event", "x9", "x3"},
      {"no multiplier", 1, 1, "x2", nullptr, "", "x3", nullptr},
      // An answer without "sbonus" (0) pays the plain count rather than none.
      {"multiplier missing", 0, 0, "x2", nullptr, "", "x3", nullptr},
  };
  for (const Case& k : cases) {
    Memory m(1040011, codes);
    m.c->m_nBonus = k.bonus;
    m.c->m_nBBonus = k.eventBonus;
    m.Open();
    ASSERT_TRUE(m.Done()) << k.name;
    EXPECT_EQ(m.s->m_nTokenCellWidth, 90) << k.name;
    const auto& cells = m.s->i_tessar;
    EXPECT_EQ(cells[0]->face(), DropTessarScript::Face::ITEM);
    EXPECT_EQ(cells[0]->countLabel()->text(), k.item) << k.name;
    EXPECT_EQ(cells[0]->markLabel()->gameObject().activeSelf(), k.itemMark != nullptr) << k.name;
    if (k.itemMark) {
      EXPECT_EQ(cells[0]->markLabel()->text(), k.itemMark) << k.name;
    }
    EXPECT_EQ(cells[0]->markIcon(), k.itemIcon) << k.name;
    EXPECT_EQ(cells[1]->countLabel()->text(), k.piece) << k.name;
    EXPECT_EQ(cells[1]->markLabel()->gameObject().activeSelf(), k.pieceMark != nullptr) << k.name;
    EXPECT_EQ(cells[2]->face(), DropTessarScript::Face::WEAPON);
    EXPECT_TRUE(cells[3]->m_isOpen);
    EXPECT_FALSE(cells[4]->m_isOpen);  // an unknown letter stays closed
    EXPECT_TRUE(cells[5]->m_isOpen);
    // The row has more cells than there are codes; the seventh has nothing to show and must be
    // switched off, not left as a closed token.
    EXPECT_FALSE(cells[6]->gameObject().activeSelf());
  }
}

TEST(MemoryResult, TheMarkKindChoosesItsIconAndOtherKindsKeepIt) {
  Memory m;
  DropTessarScript* cell = m.s->i_tessar[0];
  // The order matters: kind 0 comes after kind 1, so the icon it keeps is the event one. Placed
  // after kind 5 it would be expected to keep the boost icon.
  const std::pair<int, const char*> marks[] = {
      {2, "icon_boost"}, {5, "icon_boost"}, {1, "icon_event"}, {0, "icon_event"}};
  // The count grows with each step, so a label left over from the step before cannot pass for the
  // new one.
  int count = 2;
  for (auto [kind, icon] : marks) {
    cell->SetEventMark(kind, count);
    EXPECT_EQ(cell->markIcon(), icon) << kind;
    EXPECT_EQ(cell->markLabel()->text(), "x" + std::to_string(count)) << kind;
    EXPECT_TRUE(cell->markLabel()->gameObject().activeSelf());
    ++count;
  }
  // A closed cell has no mark.
  cell->SetNone();
  EXPECT_FALSE(cell->markLabel()->gameObject().activeSelf());
}

TEST(MemoryResult, TheFirstClearOpensItsStoryOnce) {
  const std::string key = MemoryResultDetail::StoryKey(77, kChapter);
  struct Case {
    const char* name;
    int stage;
    bool firstClear;
    int stored;  // -1: no key
    std::vector<int> shown;
    int storedAfter;
  };
  // A story opens when the stage is cleared for the first time and its number is above the stored
  // one. With 101 stored, 301 opens and replaces it; with 301 stored, 101 stays closed and the
  // mark does not go back. A replay stores nothing.
  const Case cases[] = {
      {"first clear, no key", 1040011, true, -1, {101}, 101},
      {"replay", 1040011, false, -1, {}, -1},
      {"story already shown", 1040011, true, 101, {}, 101},
      {"later story of the chapter", 1040012, true, 101, {301}, 301},
      {"earlier story after a later one", 1040011, true, 301, {}, 301},
      {"a stage without a story", 1040015, true, -1, {}, -1},
  };
  for (const Case& k : cases) {
    Memory m(k.stage);
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    // The settings outlive the fixture. A failed ASSERT below returns before the delete at the end
    // of the loop, so the key is removed at the start too.
    settings.DeleteKey(key);
    if (k.stored >= 0) settings.SetInt(key, k.stored);
    CGameManager::Instance().m_isFirstClear = k.firstClear;
    m.Open();
    ASSERT_TRUE(m.Done()) << k.name;
    EXPECT_EQ(MemoryStoryPlayerStandIn::Shared().m_listShown, k.shown) << k.name;
    EXPECT_EQ(settings.HasKey(key) ? settings.GetInt(key) : -1, k.storedAfter) << k.name;
    settings.DeleteKey(key);
  }
}

// Without a story player the first clear ends as usual, with no story, and the story is not
// marked as seen (it shows once a player is there).
TEST(MemoryResult, WithoutAStoryPlayerTheFirstClearEndsWithoutItsStory) {
  const std::string key = MemoryResultDetail::StoryKey(77, kChapter);
  Memory m(1040011);
  MemoryStoryPlayer::SetCurrent(nullptr);
  engine::StoredSettings::Current().DeleteKey(key);
  CGameManager::Instance().m_isFirstClear = true;
  m.Open();
  ASSERT_TRUE(m.Done());
  EXPECT_TRUE(MemoryStoryPlayerStandIn::Shared().m_listShown.empty());
  EXPECT_FALSE(engine::StoredSettings::Current().HasKey(key));
  EXPECT_TRUE(m.s->i_objNextPanel->activeSelf());
}

// Without a quest cell maker the screen has no quest rows and still plays to its end.
TEST(MemoryResult, WithoutAQuestCellMakerTheScreenPlaysWithoutQuestRows) {
  Memory m(1040011, {"C100"}, 3, {2, 1, 0});
  MemoryQuestButton::SetMaker(nullptr);
  // The fixture has already built a screen while a maker was set. That one is switched off and a
  // second is made without a maker; m.s must point to the new one, since Open and Done work
  // through it.
  m.s->gameObject().SetActive(false);
  m.s = m.MakeScreen<MemoryResultDetail>("BareMemoryResult");
  EXPECT_TRUE(m.s->i_memoryQuests.empty());
  m.Open();
  ASSERT_TRUE(m.Done());
  EXPECT_TRUE(m.s->i_objNextPanel->activeSelf());
}

TEST(MemoryResult, NextStageOnlyWhenTheTableHasOneAndTheButtonsLeave) {
  struct Case {
    int stage;
    bool next;
  };
  for (const Case& k : {Case{1040011, true}, Case{1040012, false}}) {
    Memory m(k.stage);
    m.Open();
    ASSERT_TRUE(m.Done());
    EXPECT_EQ(m.s->i_buttonNext->isEnabled(), k.next) << k.stage;
    EXPECT_TRUE(m.s->i_objNextPanel->activeSelf());
  }
  using Click = void (MemoryResultDetail::*)();
  // The second value is the stage the button leaves for, with 0 for none. OnClickNextDouble leaves
  // here because the screen has finished; pressed earlier, it speeds the screen up instead.
  const std::pair<Click, int> buttons[] = {{&MemoryResultDetail::OnClickNextStage, 1040012},
                                           {&MemoryResultDetail::OnClickReplayStage, 1040011},
                                           {&MemoryResultDetail::OnClickQuit, 0},
                                           {&MemoryResultDetail::OnClickNextDouble, 0}};
  for (const auto& [click, target] : buttons) {
    Memory m(1040011);
    CGameManager::Instance().m_nTargetStage = 0;
    m.Open();
    ASSERT_TRUE(m.Done());
    // A speed other than 1 is set on purpose: only then does the check after the click show that
    // leaving puts the speed back.
    engine::Time::SetTimeScale(10.0f);
    (m.s->*click)();
    EXPECT_TRUE(m.Left()) << target;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(CGameManager::Instance().m_nTargetStage, target);
  }
}

TEST(MemoryResult, FastForwardUntilEverythingShowsAndTheBackKey) {
  Memory m(1040011, {"C1", "C2", "C3"});
  m.Open();
  m.s->OnClickNextDouble();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), MemoryResultDetail::kFastForward);
  EXPECT_FALSE(m.Left());
  // Back to 1 by hand, so that the next change of speed can come from the back key alone.
  engine::Time::SetTimeScale(1.0f);
  // The back key does nothing while the memory story is open.
  MemoryStoryPlayerStandIn::Shared().m_isActive = true;
  m.driver.BackKey();
  m.Run(0.1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  MemoryStoryPlayerStandIn::Shared().m_isActive = false;
  m.driver.BackKey();
  m.Run(0.1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), MemoryResultDetail::kFastForward);
  ASSERT_TRUE(m.Done(5.0));
  // Everything shown: the speed is back to 1 and the back key no longer speeds anything up.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  m.driver.BackKey();
  m.Run(0.1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(m.Left());
}

TEST(MemoryResult, AutomaticRepeatRunsAgainWithoutTheEndPanel) {
  Memory m(1040011);
  CGameManager::Instance().m_isStageAuto = true;
  m.Open();
  ASSERT_TRUE(m.Done());
  EXPECT_FALSE(m.s->i_objNextPanel->activeSelf());
  // The repeat comes about one second after the end state: not yet at 0.9 s, and exactly once by
  // 1.1 s.
  m.Run(0.9);
  EXPECT_EQ(m.replays, 0);
  m.Run(0.2);
  EXPECT_EQ(m.replays, 1);
  // Stopping the repeat now shows the end panel.
  CGameManager::Instance().m_isStageAuto = false;
  m.s->FinishAuto();
  EXPECT_TRUE(m.s->i_objNextPanel->activeSelf());
}

TEST(MemoryResult, ForeignHeroesGetNoCard) {
  Memory m(1040011);
  HeroInfo own = controller_test::TeamHero(201);
  own.nId = 5;
  HeroInfo helper = controller_test::TeamHero(202);
  helper.nId = -1;
  // The helper stands first, so the checks show that cards keep the place of their hero in the
  // team: card 0 stays hidden and the own hero gets card 1 instead of moving up.
  CGameManager::Instance().m_playerInfoData = PlayerInfo({helper, own}, {});
  m.Open();
  ASSERT_TRUE(m.Done());
  EXPECT_FALSE(m.s->heroLevelInfos[0]->gameObject().activeSelf());
  EXPECT_TRUE(m.s->heroLevelInfos[1]->gameObject().activeSelf());
  EXPECT_FALSE(m.s->heroLevelInfos[2]->gameObject().activeSelf());
  // With no own hero the hero step ends after 0.25 s.
  Memory none(1040011);
  CGameManager::Instance().m_playerInfoData = PlayerInfo({helper}, {});
  none.Open();
  ASSERT_TRUE(none.Done());
  EXPECT_FALSE(none.s->heroLevelInfos[0]->gameObject().activeSelf());
}

}  // namespace

namespace {

TEST(MemoryResult, TheHudOpensItForAMemoryStageInPlaceOfTheStageVictory) {
  // Both rounds use the same stage id, so the stage type alone decides which of the two popups
  // opens.
  for (StageType type : {StageType::MEMORY, StageType::NORMAL}) {
    controller_test::ControllerFixture f;
    auto stage = controller_test::Stage({{"H1101_5"}}, 1040011);
    stage->nStageType = type;
    CGameController* c = f.SetUp(stage);
    engine::GameObject* o = engine::GameObject::Create("UIManager");
    o->SetTag("GameUIManager");
    auto* hud = o->AddComponent<CGameUIManager>();
    hud->SetScripted(false);
    c->SetUIManager(hud);
    f.engine.Frame();
    hud->OpenVictoryPopup();
    const bool memory = type == StageType::MEMORY;
    EXPECT_EQ(hud->i_objMemoryVictoryPopup->gameObject().activeSelf(), memory);
    EXPECT_EQ(hud->i_objVictoryPopup->gameObject().activeSelf(), !memory);
    if (!memory) continue;
    // At 30 frames a second this waits 20 s at most, so a screen that hangs fails the next check
    // rather than blocking the run.
    for (int i = 0; i < 30 * 20 && hud->i_objMemoryVictoryPopup->m_nStatus != 2; ++i) f.engine.Frame();
    ASSERT_EQ(hud->i_objMemoryVictoryPopup->m_nStatus, 2);
    hud->i_objMemoryVictoryPopup->OnClickQuit();
    EXPECT_TRUE(c->IsExiting());
    EXPECT_FALSE(hud->i_objMemoryVictoryPopup->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

}  // namespace
