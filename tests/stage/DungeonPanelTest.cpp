// The adventure map on the virtual clock: the stage-bonus rule, the node looks and rewards,
// the gauge, the lock reasons, the difficulty gates and the first-clear road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "core/assets/CAssetBundleManager.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/assets/Bundle.h"
#include "engine/figure/Figure.h"
#include "engine/render/Picture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyHooks.h"
#include "stage/StageRoad.h"
#include "stage/lists/NormalStageListPanel.h"
#include "stage/map/ChapterPieceInfo.h"
#include "stage/map/DungeonPanel.h"
#include "stage/map/WorldChapterButton.h"
#include "stage/map/WorldRegion.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"
#include "support/ShownBefore.h"
#include "support/SourceTree.h"

using namespace stagetest;

namespace {

class DungeonTest : public StageTest {
 protected:
  DungeonTest() {
    AddChapter(101, 5, 5);
    AddChapter(102, 7, 3);
    AddChapter(103, 5);
    CGameManager::Instance().SetCurrentNormalStageId(1024);
  }
  DungeonPanel& Map() { return Open<DungeonPanel>(LobbyMenu::DUNGEON); }
  static WorldChapterButton& Node(DungeonPanel& d, int region, int chapter) {
    return *d.regions()[region - 1]->i_chapterButtons[chapter - 1];
  }
};

TEST_F(DungeonTest, BonusEventsMarkTheStoryStagesAndAreClearedAgainWhenTheyEnd) {
  AddStage(50011).nStageType = StageType::SPECIAL;
  // Chapter events only: a chapter named for COIN and STAMINA takes STAMINA (the earlier kind).
  Events({Event(GameEventType::NORMAL_STAGE, "COIN", "102"), Event(GameEventType::NORMAL_STAGE, "STAMINA", "102")});
  stage::ApplyStageBonusEvents();
  EXPECT_EQ(Stage(1021).nStageBonus, StageBunus::STAMINA);
  EXPECT_EQ(Stage(1021).nStageType, StageType::BONUS);
  EXPECT_EQ(Stage(1011).nStageType, StageType::NORMAL);
  // Global DROP and EXP events: every story stage takes EXP; special stages are left alone.
  Events({Event(GameEventType::NSTAGE_EVENT, "DROP"), Event(GameEventType::NSTAGE_EVENT, "EXP")});
  stage::ApplyStageBonusEvents();
  for (int id : {1011, 1021, 1035}) EXPECT_EQ(Stage(id).nStageBonus, StageBunus::EXP) << id;
  EXPECT_EQ(Stage(50011).nStageBonus, StageBunus::NONE);
  EXPECT_EQ(Stage(50011).nStageType, StageType::SPECIAL);
  // No event any more: back to NORMAL with no bonus.
  Events({});
  stage::ApplyStageBonusEvents();
  EXPECT_EQ(Stage(1021).nStageBonus, StageBunus::NONE);
  EXPECT_EQ(Stage(1021).nStageType, StageType::NORMAL);
}

TEST_F(DungeonTest, NodesTakeTheLookOfTheProgressWithTheirGaugeAndRewards) {
  DungeonPanel& d = Map();
  // Region 1 with the player in chapter 102: 101 cleared, 102 current, the rest later.
  WorldChapterButton& cleared = Node(d, 1, 1);
  EXPECT_TRUE(cleared.i_objNormal->activeSelf());
  EXPECT_FALSE(cleared.i_objCompleteReward->activeSelf());
  EXPECT_EQ(cleared.i_labelChapterGage->text(), "100%");
  WorldChapterButton& current = Node(d, 1, 2);
  // 3 of 7 stages cleared: 42 %, the new mark, a full-opacity reward of 5 gems.
  EXPECT_EQ(current.i_labelChapterGage->text(), "42%");
  EXPECT_TRUE(current.i_spriteNew->gameObject().activeSelf());
  EXPECT_EQ(current.i_labelCompleteReward->text(), "x5");
  EXPECT_FLOAT_EQ(current.i_spriteCompleteReward->alpha(), 1.0f);
  WorldChapterButton& later = Node(d, 1, 3);
  EXPECT_TRUE(later.i_objLock->activeSelf());
  EXPECT_FLOAT_EQ(later.i_spriteCompleteReward->alpha(), 0.5f);
  // The region's last chapter in the stage table (103) carries the region's reward.
  EXPECT_EQ(later.i_labelCompleteReward->text(), "x10");
  // Region 2 is the closed page after the player's, region 3 is hidden.
  EXPECT_TRUE(d.regions()[1]->i_objDim->activeSelf());
  EXPECT_FALSE(d.regions()[2]->gameObject().activeSelf());
  EXPECT_EQ(d.maxRegion(), 2);
  // An open region with no reached chapter shows every node later, rewards at half opacity.
  d.regions()[0]->SetRegion(1, true, 0, false);
  for (WorldChapterButton* n : d.regions()[0]->i_chapterButtons) {
    if (!n->gameObject().activeSelf()) continue;
    EXPECT_TRUE(n->i_objLock->activeSelf());
    EXPECT_FALSE(n->i_objNormal->activeSelf());
    EXPECT_FLOAT_EQ(n->i_spriteCompleteReward->alpha(), 0.5f);
  }
}

TEST_F(DungeonTest, ChapterTitlesStandClearOfTheirBossesAndTheModeDoorsFit) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  testsupport::LogCapture log;
  DungeonPanel& d = Map();
  // The current chapter guarded by a boss: its figure stands in the node's middle.
  WorldChapterButton& node = Node(d, 1, 2);
  node.SetBoss(1027, 101);
  node.SetBossCharcater();
  Seconds(0.2);
  auto* boss = node.i_objCharacter->GetComponent<engine::figure::Figure>();
  ASSERT_NE(boss, nullptr);
  const engine::Vec3 at = boss->transform().position();
  const float r = boss->radius * boss->transform().lossyScale().x;
  const engine::render::Rect token{at.x - r, at.y - r, 2 * r, 2 * r};
  const engine::render::Rect title = node.i_labelChapterName->TextRect();
  const engine::render::Rect both = token.Intersect(title);
  EXPECT_TRUE(both.w <= 0 || both.h <= 0) << "the boss covers the title " << node.i_labelChapterName->text();
  // Neighbouring titles, the badges and the mode doors' captions all fit and stay apart.
  EXPECT_EQ(log.Count("ui: label overflows its box"), 0) << log.Text();
  EXPECT_EQ(log.Count("ui: labels overlap"), 0) << log.Text();
  // Each mode door's caption keeps a margin inside its button, the longest names too.
  constexpr float kMargin = 6.0f;
  for (const char* key : {"MODE_STORY", "MODE_PVP", "MODE_SPECIAL", "MODE_INFINITY", "MODE_ARENA", "MODE_GUILD_WAR",
                          "MODE_MAZE", "MODE_LOST", "MODE_AWAR"}) {
    engine::Transform* door = d.transform().Find(key);
    ASSERT_NE(door, nullptr) << key;
    const engine::render::Rect button = door->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect();
    auto* caption = door->Find("Caption")->gameObject().GetComponent<engine::ui::Label>();
    const engine::render::Rect text = caption->TextRect();
    EXPECT_EQ(caption->text(), engine::ui::Localization::Get(key));
    EXPECT_GE(text.x, button.x + kMargin) << key;
    EXPECT_LE(text.right(), button.right() - kMargin) << key;
    EXPECT_GE(text.y, button.y) << key;
    EXPECT_LE(text.top(), button.top()) << key;
  }
}

// A page holds a node for each chapter of its region and shows those whose chapter the stage
// table holds at the map's difficulty: a passed region of one chapter shows that one node,
// cleared, and no page titles a node "Chapter 0". Each row: the region, the difficulty, the chapters shown.
TEST_F(DungeonTest, APageShowsTheNodesOfTheChaptersTheWorldHas) {
  AddChapter(201, 5, 5);
  AddChapter(301, 5, 1);
  AddChapter(10101, 5);
  AddChapter(10102, 5);
  CGameManager::Instance().SetCurrentNormalStageId(3011);
  CGameManager::Instance().SetCurrentHardStageId(101011);
  engine::ui::Localization::LoadCsv("EN_US", "KEY,EN_US\nCHAPTER_PROPERTY,Chapter\n");
  engine::ui::Localization::SetLocale("EN_US");
  DungeonPanel& d = Map();
  const struct {
    int region;
    StageLevel level;
    std::vector<int> shown;  // chapter numbers of the shown nodes
  } cases[] = {
      {1, StageLevel::NORMAL, {1, 2, 3}}, {2, StageLevel::NORMAL, {1}}, {3, StageLevel::NORMAL, {1}},
      {1, StageLevel::HARD, {1, 2}},      {2, StageLevel::HARD, {}},
  };
  for (const auto& c : cases) {
    CGameManager::Instance().m_nLastStageLevel = c.level;
    d.regions()[c.region - 1]->SetRegion(c.region, true, 10, false);
    std::vector<int> shown;
    for (WorldChapterButton* n : d.regions()[c.region - 1]->i_chapterButtons) {
      if (!n->gameObject().activeSelf()) continue;
      shown.push_back(CUtils::ParseInt(n->gameObject().name()) % 100);
      EXPECT_EQ(n->i_labelChapterName->text(), "Chapter " + std::to_string(shown.back())) << c.region;
    }
    EXPECT_EQ(shown, c.shown) << "region " << c.region << " level " << static_cast<int>(c.level);
  }
  // As the map builds it: region 2, passed, shows its one chapter cleared and region 3 its
  // current one; the last node of each page carries the region's reward.
  CGameManager::Instance().m_nLastStageLevel = StageLevel::NORMAL;
  d.OnActive();
  EXPECT_TRUE(Node(d, 2, 1).i_objNormal->activeSelf());
  EXPECT_EQ(d.regions()[1]->i_chapterButtons.size(), 1u) << "region 2 holds its one chapter's node";
  EXPECT_EQ(Node(d, 3, 1).i_labelChapterGage->text(), "20%");
  EXPECT_EQ(Node(d, 3, 1).i_labelCompleteReward->text(), "x10");
}

// Each region page holds a node for each chapter of its region in the sample world's stage
// table, and the page's picture (assets/TEXTURE_MAP) draws a place under each of those nodes
// and none where no node stands: a place a player sees is a chapter to play.
TEST_F(DungeonTest, EachPagesPictureDrawsAPlaceUnderEachOfItsNodesAndNoOther) {
  const std::filesystem::path path = testsupport::SourceTree() / "sandbox/data/tables/stageData.tsv";
  std::ifstream table(path);
  ASSERT_TRUE(table.good()) << "no sample stage table at " << path;
  std::map<int, int> stages;  // chapter id -> its stage count
  for (std::string line; std::getline(table, line);)
    if (const int chapter = CUtils::ParseInt(line.substr(0, line.find('\t'))); chapter > 100) ++stages[chapter];
  for (const auto& [chapter, n] : stages) AddChapter(chapter, n);
  constexpr int kRegions = 7;
  engine::GameObject* pages = engine::GameObject::Create("Pages");
  // The place colour of the pictures' road circles.
  const auto isPlace = [](engine::render::Picture::Rgba c) {
    return std::abs(c.r - 90) < 12 && std::abs(c.g - 70) < 12 && std::abs(c.b - 45) < 12;
  };
  for (int region = 1; region <= kRegions; ++region) {
    WorldRegion* page = WorldRegion::Make(*pages, region, 0);
    page->gameObject().SetActive(false);
    page->gameObject().SetActive(true);
    ASSERT_TRUE(page->hasPicture()) << region;
    const engine::render::Picture& picture = *page->m_mainTexture->picture();
    ASSERT_EQ(picture.width(), 680);
    ASSERT_EQ(picture.height(), 600);
    ASSERT_FALSE(page->i_chapterButtons.empty()) << "region " << region << " has chapters in the sample world";
    std::vector<engine::Vec3> nodes;
    for (WorldChapterButton* node : page->i_chapterButtons) {
      const engine::Vec3 at = node->transform().localPosition();
      nodes.push_back(at);
      EXPECT_TRUE(isPlace(picture.PixelAt(static_cast<int>(340 + at.x), static_cast<int>(300 - at.y))))
          << "region " << region << ": no place under node " << node->gameObject().name();
    }
    // Every place a page of any size would put a node, away from this page's nodes, is land or
    // road, never a place.
    for (int n = 1; n <= WorldRegion::kChapters; ++n)
      for (int i = 0; i < n; ++i) {
        const engine::Vec3 at = WorldRegion::NodePlace(i, n);
        const bool nearNode = std::any_of(nodes.begin(), nodes.end(), [&](const engine::Vec3& v) {
          return std::hypot(v.x - at.x, v.y - at.y) < 45.0f;
        });
        if (nearNode) continue;
        EXPECT_FALSE(isPlace(picture.PixelAt(static_cast<int>(340 + at.x), static_cast<int>(300 - at.y))))
            << "region " << region << ": a place with no node at " << at.x << ", " << at.y;
      }
  }
  engine::GameObject::Destroy(pages);
}

// A chapter not reached shows its lock and its reward, never a bare number for a title: the
// title comes with the open look. Both the later look of an open page and the nodes of a
// closed page are read.
TEST_F(DungeonTest, ANodeNotReachedShowsOnlyItsReward) {
  DungeonPanel& d = Map();
  const auto shownTexts = [](WorldChapterButton& node) {
    std::vector<std::string> texts;
    for (const engine::ui::Label* l : node.gameObject().GetComponentsInChildren<engine::ui::Label>())
      if (!l->text().empty()) texts.push_back(l->text());
    return texts;
  };
  WorldChapterButton& later = Node(d, 1, 3);
  ASSERT_TRUE(later.i_objLock->activeSelf());
  EXPECT_EQ(shownTexts(later), std::vector<std::string>{"x10"});
  d.regions()[0]->SetRegion(1, false, 0, false);
  for (WorldChapterButton* node : d.regions()[0]->i_chapterButtons) {
    ASSERT_TRUE(node->gameObject().activeSelf()) << "a closed page shows all its nodes, locked";
    EXPECT_TRUE(node->i_objLock->activeSelf());
    const std::vector<std::string> texts = shownTexts(*node);
    ASSERT_EQ(texts.size(), 1u) << node->gameObject().name();
    EXPECT_EQ(texts[0][0], 'x') << texts[0];
  }
}

TEST_F(DungeonTest, TheGaugeOfAChapterWithoutStagesReadsZero) {
  EXPECT_EQ(WorldChapterButton::GaugePercent(109), 0);
  EXPECT_EQ(WorldChapterButton::GaugePercent(102), 42);
}

TEST_F(DungeonTest, HellRewardsGrowWithTheRegionAndTheLastNodeGivesACardPack) {
  struct Row {
    int chapter;
    int amount;
  };
  for (const Row r : {Row{20301, 30}, Row{20401, 40}, Row{20701, 50}, Row{20901, 60}, Row{20601, 40}})
    EXPECT_EQ(WorldChapterButton::RewardOf(StageLevel::HELL, r.chapter, false).amount, r.amount) << r.chapter;
  const auto pack = WorldChapterButton::RewardOf(StageLevel::HELL, 20310, true);
  EXPECT_STREQ(pack.picture, "item_cardpack_p");
  EXPECT_EQ(pack.amount, 0);
  EXPECT_EQ(pack.width, 40);
  EXPECT_EQ(WorldChapterButton::RewardOf(StageLevel::HARD, 10301, false).amount, 5);
  EXPECT_EQ(WorldChapterButton::RewardOf(StageLevel::NORMAL, 110, true).amount, 10);
}

TEST_F(DungeonTest, ClosedRegionsNameTheirLockReasonByDifficulty) {
  CGameManager& gm = CGameManager::Instance();
  gm.SetCurrentNormalStageId(3021);  // normal progress in region 3
  struct Row {
    StageLevel level;
    int region;
    const char* key;
  };
  for (const Row r :
       {Row{StageLevel::NORMAL, 2, "PREV_WORLD_CLEAR"}, Row{StageLevel::NORMAL, 4, "WORLD_COMING_SOON"},
        Row{StageLevel::HARD, 2, "PREV_WORLD_CLEAR"}, Row{StageLevel::HARD, 3, "PREV_NORMAL_WORLD_CLEAR"},
        Row{StageLevel::HELL, 3, "PREV_HARD_WORLD_CLEAR"}, Row{StageLevel::HELL, 2, "PREV_WORLD_CLEAR"}}) {
    gm.m_nLastStageLevel = r.level;
    EXPECT_STREQ(WorldRegion::LockReasonKey(r.region), r.key) << static_cast<int>(r.level) << " " << r.region;
  }
}

TEST_F(DungeonTest, AStaminaBonusChapterShowsItsHalfBadge) {
  Events({Event(GameEventType::NORMAL_STAGE, "STAMINA", "102")});
  DungeonPanel& d = Map();
  WorldChapterButton& n = Node(d, 1, 2);
  EXPECT_TRUE(n.i_spriteBonus->gameObject().activeSelf());
  EXPECT_EQ(n.i_spriteBonus->spriteName(), "08_map_event_stamina");
  EXPECT_EQ(n.i_labelBonus->text(), "1/2");
  EXPECT_FALSE(Node(d, 1, 1).i_spriteBonus->gameObject().activeSelf());
}

// The map's auto ticket count is the player's count of the ticket item (24), not its neighbours'.
TEST_F(DungeonTest, TheAutoTicketCountIsTheTicketItems) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.itemList.Set("P23", 3);
  u.itemList.Set("P24", 7);
  u.itemList.Set("P25", 5);
  DungeonPanel& d = Map();
  EXPECT_EQ(d.i_labelAutoTicket->text(), "7");
  EXPECT_EQ(testsupport::ShownBefore("7"), "sprite icon_quick_ticket");
}

// The map's quest button, tapped, opens the quest popup on its main-mission tab with the map as
// the receiver of its return.
TEST_F(DungeonTest, TheQuestButtonOpensTheMainMissions) {
  Map();
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  calls.clear();
  ASSERT_TRUE(client_.Tap("Quest"));
  EXPECT_EQ(calls, (std::vector<std::string>{"QuestPopupUI.ShowMainMission ShowQuestButtons "}));
}

TEST_F(DungeonTest, DifficultyButtonsKeepTheirGates) {
  CGameManager::Instance().SetCurrentNormalStageId(1024);
  DungeonPanel& d = Map();
  d.OnClickHard();
  EXPECT_EQ(ToastText(), "NO_HARD_MODE");
  EXPECT_EQ(CGameManager::Instance().m_nLastStageLevel, StageLevel::NORMAL);
  d.OnClickHell();  // no HELL_OPEN setting
  EXPECT_EQ(ToastText(), "ERROR_NOT_READY");
  EXPECT_EQ(d.i_labelStageLevel->text(), "▼ NORMAL");
  EXPECT_EQ(d.levelButtonLooks(),
            (std::vector<std::string>{"00_button_gold_brown_s", "00_button_silver_gray_s", "00_button_silver_gray_s"}));
  // Hard without gates: the label follows, the first hard view shows tutorial 4801 once.
  d.GoHardMode();
  Settle();
  EXPECT_EQ(d.i_labelStageLevel->text(), "▼ HARD");
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "TutorialUI.ShowTutorial 4801"), 1);
  EXPECT_TRUE(CUtils::IsDoneTutorial(30));
}

// The difficulty popup opens over the region's map: its buttons are tapped where they are
// drawn, above the chapter nodes, and its Hard button turns the map to hard mode.
TEST_F(DungeonTest, TheDifficultyPopupIsTappedOverTheMapAndItsHardButtonTurnsTheMapHard) {
  AddChapter(201, 5);
  CGameManager::Instance().SetCurrentNormalStageId(2011);
  DungeonPanel& d = Map();
  Settle();
  ASSERT_TRUE(client_.Tap("LevelChoice"));
  Settle();
  ASSERT_TRUE(d.i_objLevelPopup->activeInHierarchy());
  ASSERT_TRUE(client_.Tap("HARD"));
  Settle();
  EXPECT_EQ(d.i_labelStageLevel->text(), "▼ HARD");
  EXPECT_EQ(CGameManager::Instance().m_nLastStageLevel, StageLevel::HARD);
  EXPECT_FALSE(d.i_objLevelPopup->activeSelf());
}

TEST_F(DungeonTest, TheArrowsPageBetweenTheShownRegionsOnly) {
  DungeonPanel& d = Map();
  EXPECT_EQ(d.GetCurrentRegion(), 1);
  EXPECT_FALSE(d.i_objLeftArrow->activeSelf());
  EXPECT_TRUE(d.i_objRightArrow->activeSelf());
  d.OnClickRight();
  Seconds(1);
  EXPECT_EQ(d.GetCurrentRegion(), 2);
  EXPECT_EQ(d.i_labelRegion->text(), "REGION_2");
  EXPECT_FALSE(d.i_objRightArrow->activeSelf());
  // The last shown region: the right arrow does nothing.
  d.OnClickRight();
  Seconds(1);
  EXPECT_EQ(d.GetCurrentRegion(), 2);
  d.OnClickLeft();
  Seconds(1);
  EXPECT_EQ(d.GetCurrentRegion(), 1);
}

TEST_F(DungeonTest, ANodeTapOpensItsChapterAndIgnoresChaptersAheadWithALoggedLine) {
  DungeonPanel& d = Map();
  testsupport::LogCapture log;
  d.OnClickChapterButton("103");
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::DUNGEON);
  EXPECT_TRUE(log.Has("chapter 103 is not reached yet")) << log.Text();
  d.OnClickChapterButton("101");
  Settle();
  auto& m = *CLobbyUIManager::Find();
  ASSERT_EQ(m.CurrentManu(), LobbyMenu::NORMAL_STAGE);
  EXPECT_EQ(m.Panel(LobbyMenu::NORMAL_STAGE)->GetComponent<NormalStageListPanel>()->chapterId(), 101);
}

TEST_F(DungeonTest, AFirstChapterClearShowsThePopupAndItsOkOpensTheNextChapter) {
  AddChapter(104, 5, 5);
  AddChapter(105, 9, 9);
  AddChapter(106, 5);
  CGameManager& gm = CGameManager::Instance();
  gm.SetCurrentNormalStageId(1061);
  gm.m_nFirstClearStageId = 1059;
  engine::ui::Localization::LoadCsv("EN_US", "KEY,EN_US\nCHAPTER_CLEAR_POPUP,{0} is cleared\n");
  engine::ui::Localization::SetLocale("EN_US");
  DungeonPanel& d = Map();
  EXPECT_EQ(gm.m_nFirstClearStageId, 0);
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_NE(PopupUI::Instance().descLabel()->text().find("CHAPTER_NAME_105"), std::string::npos);
  // Five chapters open, the sixth still shut until the path opens.
  EXPECT_TRUE(Node(d, 1, 5).i_objNormal->activeSelf());
  EXPECT_TRUE(Node(d, 1, 6).i_objLock->activeSelf());
  PopupUI::Instance().OnPressOk();
  // The opening: input off, 0.8 s, the dots, 0.5 s, 1 s; then the current look.
  EXPECT_FALSE(CUtils::IsCollisionEnabled(CLobbyUIManager::Find()->i_uiCamera));
  Seconds(0.8 + 0.1 * 3 + 0.5 + 1.1);
  WorldChapterButton& n = Node(d, 1, 6);
  EXPECT_TRUE(n.i_objNormal->activeSelf());
  EXPECT_FALSE(n.i_objLock->activeSelf());
  EXPECT_EQ(n.i_labelChapterGage->text(), "0%");
  EXPECT_TRUE(CUtils::IsCollisionEnabled(CLobbyUIManager::Find()->i_uiCamera));
}

// The boss of a NORMAL node stands over it, drawn through the hero figure set-up, until its
// boss stage is beaten; in a closed region it keeps the locked look and stands still; at HARD
// it never shows. Chapter 103 is guarded by hero 101 (boss stage 1035), 203 by hero 671.
TEST_F(DungeonTest, BossFiguresGuardTheirNodesUntilTheBossIsBeaten) {
  for (int id : {101, 671}) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = id;
    row->nDesignId = id;
    CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
  }
  Stage(1031).strIcon = "J187";
  AddChapter(203, 5);
  AddChapter(10103, 5);
  DungeonPanel& d = Map();
  WorldChapterButton& guarded = Node(d, 1, 3);
  ASSERT_NE(guarded.i_objCharacter, nullptr);
  EXPECT_EQ(Node(d, 1, 2).i_objCharacter, nullptr);
  auto* figure = guarded.i_objCharacter->GetComponent<engine::figure::Figure>();
  EXPECT_TRUE(guarded.i_objCharacter->activeSelf());
  EXPECT_EQ(figure->shortName, "101");
  EXPECT_EQ(figure->sortingOrder, 1600);
  EXPECT_FLOAT_EQ(figure->outlineWidth, 0.005f);
  EXPECT_FALSE(figure->grey);
  EXPECT_FLOAT_EQ(figure->timeScale, 1.0f);
  EXPECT_TRUE(guarded.i_objCharacter->transform().Find("lights")->gameObject().activeSelf());
  EXPECT_FALSE(guarded.i_infoIcon->gameObject().activeSelf());

  // The closed region's boss: the locked look, still, without its lights.
  WorldChapterButton& closed = Node(d, 2, 3);
  auto* still = closed.i_objCharacter->GetComponent<engine::figure::Figure>();
  EXPECT_TRUE(closed.i_objCharacter->activeSelf());
  EXPECT_EQ(still->shortName, "671");
  EXPECT_TRUE(still->grey);
  EXPECT_FLOAT_EQ(still->timeScale, 0.0f);
  EXPECT_FALSE(closed.i_objCharacter->transform().Find("lights")->gameObject().activeSelf());

  // Beaten: the piece icon comes back in the figure's place.
  CUserData::Instance().userInfoData.bossList.push_back(1035);
  d.regions()[0]->SetRegion(1, true, 2, false);
  EXPECT_FALSE(guarded.i_objCharacter->activeSelf());
  EXPECT_TRUE(guarded.i_infoIcon->gameObject().activeSelf());

  // At HARD no boss shows, beaten or not.
  CUserData::Instance().userInfoData.bossList.clear();
  CGameManager::Instance().m_nLastStageLevel = StageLevel::HARD;
  d.regions()[0]->SetRegion(1, true, 2, false);
  EXPECT_FALSE(guarded.i_objCharacter->activeSelf());
}

// A shown page holds its picture from the map pictures of the bundles and lets it go when it
// is hidden; a page whose picture is missing keeps its plain background and says so once.
TEST_F(DungeonTest, ShownPagesHoldTheirPictureAndAMissingOneIsLogged) {
  engine::assets::BundleWriter w;
  ASSERT_TRUE(
      w.Add("region_map_1", engine::assets::AssetKind::Image,
            std::string(
                "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08"
                "\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\x70\x68\x70\x00\x22\x06"
                "\x08\x05\x00\x1c\x0e\x04\x01\x79\x10\x12\x9e\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
                73))
          .ok());
  auto bundle = engine::assets::Bundle::Parse(w.Finish());
  ASSERT_TRUE(bundle.ok());
  CAssetBundleManager::Instance().AddBundle(std::move(bundle).value());
  testsupport::LogCapture log;
  DungeonPanel& d = Map();
  WorldRegion& first = *d.regions()[0];
  EXPECT_TRUE(first.hasPicture());
  EXPECT_EQ(first.m_mainTexture->textureName(), "region_map_1");
  // The second page's picture is the client's own drawn map (assets/TEXTURE_MAP).
  EXPECT_TRUE(d.regions()[1]->hasPicture());
  EXPECT_EQ(log.Count("region picture"), 0);
  first.gameObject().SetActive(false);
  EXPECT_FALSE(first.hasPicture());
  first.gameObject().SetActive(true);
  EXPECT_TRUE(first.hasPicture());
  // A page of a region with no picture anywhere keeps its plain background and says so once.
  WorldRegion* far = WorldRegion::Make(first.gameObject(), 97, 0);
  far->gameObject().SetActive(false);
  far->gameObject().SetActive(true);
  EXPECT_FALSE(far->hasPicture());
  EXPECT_EQ(log.Count("region picture 'region_map_97'"), 1);
  far->gameObject().SetActive(false);
  far->gameObject().SetActive(true);
  EXPECT_EQ(log.Count("region picture 'region_map_97'"), 1);
}

// The advertisement button opens nothing; the story door needs room in the inventories, as
// every door does, and the level doors their level.
TEST_F(DungeonTest, TheAdvertisementButtonOpensNothingAndTheDoorsKeepTheirGates) {
  DungeonPanel& d = Map();
  d.OnClickAdvertisement();
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::DUNGEON);
  EXPECT_EQ(ToastText(), "");
  CUserData::Instance().userInfoData.nMaxWeapon = -1;  // the weapon inventory is over full
  d.OnClickDoor(DungeonPanel::Door::STORY);
  EXPECT_EQ(ToastText(), "WARNING_WEAPON_INVEN");
  CUserData::Instance().userInfoData.nMaxWeapon = 100;
  CUserData::Instance().userInfoData.nLevel = 11;
  d.OnClickDoor(DungeonPanel::Door::SPECIAL);
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::DUNGEON);
  CUserData::Instance().userInfoData.nLevel = 12;
  d.OnClickDoor(DungeonPanel::Door::SPECIAL);
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::SPECIAL_STAGE);
}

// Each mode door's gates, at the gate and one short of it: a level short toasts the level, a
// closed mode or a missing guild its reason, and nothing opens; through the gates the door
// opens its panel.
TEST_F(DungeonTest, EachModeDoorOpensItsPanelOnlyPastItsGates) {
  using D = DungeonPanel::Door;
  struct Case {
    const char* what;
    D door;
    int level;
    std::function<void()> set;  // the account and settings besides the level
    LobbyMenu opens;            // NONE: the map stays
    const char* toast;          // a part of the toast's text; empty: no toast
  };
  auto settings = [](int guildWar, int maze, int guild) {
    CGameData& d = CGameManager::Instance().GameData();
    d.dicZLSetting.Set("GUILDWAR_OPEN", guildWar);
    d.dicZLSetting.Set("MAZE_OPEN", maze);
    CUserData::Instance().userInfoData.nGuildId = guild;
  };
  const Case cases[] = {
      {"pvp short", D::PVP, 5, [] {}, LobbyMenu::NONE, "ERROR_LEVEL"},
      {"pvp", D::PVP, 6, [] {}, LobbyMenu::PVP_INFO, ""},
      {"tower short", D::INFINITY_, 7, [] {}, LobbyMenu::NONE, "ERROR_LEVEL"},
      {"tower", D::INFINITY_, 8, [] {}, LobbyMenu::INFINITY_INFO, ""},
      {"guild war closed", D::GUILD_WAR, 60, [&] { settings(0, 1, 5); }, LobbyMenu::NONE, "ERROR_NOT_READY"},
      {"guild war without a guild", D::GUILD_WAR, 60, [&] { settings(1, 1, 0); }, LobbyMenu::NONE, "NO_GUILD"},
      {"guild war", D::GUILD_WAR, 60, [&] { settings(1, 1, 5); }, LobbyMenu::GUILD_WAR_INFO, ""},
      {"maze closed", D::MAZE, 60, [&] { settings(1, 0, 5); }, LobbyMenu::NONE, "ERROR_NOT_READY"},
      {"maze short", D::MAZE, 29, [&] { settings(1, 1, 5); }, LobbyMenu::NONE, "ERROR_LEVEL"},
      {"maze", D::MAZE, 30, [&] { settings(1, 1, 5); }, LobbyMenu::MAZE_INFO, ""},
      {"lost before the sixth hard region", D::LOST, 60, [] { CGameManager::Instance().SetCurrentHardStageId(106011); },
       LobbyMenu::NONE, "LOST_STAGE_UNOPEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DungeonPanel& d = Map();
    if (ToastUI::HasInstance()) ToastUI::Instance().descLabel()->SetText("");
    CUserData::Instance().userInfoData.nLevel = c.level;
    c.set();
    d.OnClickDoor(c.door);
    Settle();
    EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), c.opens == LobbyMenu::NONE ? LobbyMenu::DUNGEON : c.opens);
    if (*c.toast) {
      EXPECT_NE(ToastText().find(c.toast), std::string::npos) << ToastText();
    }
  }
}

}  // namespace
