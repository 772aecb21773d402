// The hero of a busy room on the tile and on the room information (figure, stars, line), the
// kind buttons' faces and locks, the training-event mark, the pending set-up request, the
// tutorial steps the menu and the room information run, and the texts they save.

#include "TrainingFixture.h"
#include "data/player/TutorialBackup.h"
#include "data/tables/TableLoaders.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"
#include "lobby/tutorial/TutorialInstall.h"
#include "lobby/tutorial/TutorialUI.h"
#include "support/SampleTexts.h"
#include "support/SourceTree.h"
#include "teams/training/TrainingQuestSave.h"

namespace trainingtest {
namespace {

class TrainingRoomHero : public TrainingTest {
 protected:
  TrainingRoomHero() {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 429;
    row->nBaseHeroId = 429;
    row->nRarity = 4;
    row->nMaxEvolutionRarirty = 6;
    row->nMaxLevel = 60;
    row->strName = "Aria";
    CGameManager::Instance().GameData().dicHeroDesc.Set(429, row);
    LobbyHooks::Current().neighbours.standIn->calls.clear();
  }
  // The real tutorial overlay over the sample's tutorial table and English texts.
  static bool SampleTutorial() {
    lobby::InstallTutorial();
    if (!testsupport::LoadSampleTexts()) return false;
    return tables::TutorialLoad(CGameManager::Instance().GameData(),
                                testsupport::SourceText("sandbox/data/tables/tutorialData.tsv"));
  }
  void Owned(int id, int fusion, int skins = 0) {
    MyHeroInfo h;
    h.nId = id;
    h.nHeroId = 429;
    h.nFusionCount = fusion;
    h.nSkinCount = skins;
    CUserData::Instance().userInfoData.heroList.Set(id, h);
  }
  TrainingRoom Busy(int id, int hero, TrainingType kind) {
    TrainingRoom r = Room(id, 1, 1, 500.0f, 600, kind);
    r.nHeroId = hero;
    return r;
  }
  TrainingPanel& Draw(std::vector<TrainingRoom> rooms) {
    TrainingPanel& p = Open();
    CUserData::Instance().userInfoData.trainingList = std::move(rooms);
    p.SetTrainingRoom("");
    return p;
  }
  static std::shared_ptr<const engine::figure::SkeletonData> Skeleton() {
    const std::string text = R"({"skins":["normal"],"animations":{"enchant":{"duration":1.0,"events":[]},)"
                             R"("skill":{"duration":1.0,"events":[]},"evolution":{"duration":1.0,"events":[]}}})";
    return engine::figure::SkeletonData::Parse(text);
  }
  static std::vector<std::string> Stars(const std::vector<engine::ui::Sprite*>& stars) {
    std::vector<std::string> names;
    for (auto* s : stars) names.push_back(s->gameObject().activeSelf() ? s->spriteName() : "-");
    return names;
  }
  bool TutorialShown(int step) const {
    return LobbyHooks::Current().neighbours.standIn->Called("TutorialUI.ShowTutorial " + std::to_string(step));
  }
};

TEST_F(TrainingRoomHero, TheTileShowsTheHeroFigureAndItsStars) {
  Owned(11001, 2);
  Owned(11002, 2, 2);
  TrainingPanel& p = Draw({Busy(1, 11001, TrainingType::FUSION), Busy(2, 11002, TrainingType::SKILL),
                           Busy(3, 0, TrainingType::UPGRADE), Room(100, 1)});
  TrainingRoomButton& a = *p.Tile(0);
  EXPECT_TRUE(a.i_hero->gameObject().activeSelf());
  EXPECT_EQ(a.i_hero->sortingOrder, TrainingRoomButton::kRenderQueue);
  EXPECT_EQ(Stars(a.i_spriteRarity),
            (std::vector<std::string>{"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_gold",
                                      "team_thumb_star_gold", "team_thumb_star_clear", "team_thumb_star_clear", "-"}));
  EXPECT_EQ(Stars(p.Tile(1)->i_spriteRarity),
            (std::vector<std::string>{"limit_star_red", "limit_star_red", "team_thumb_star_gold",
                                      "team_thumb_star_gold", "team_thumb_star_clear", "team_thumb_star_clear", "-"}));
  EXPECT_NE(a.i_labelHeroInfo->text().find("Aria"), std::string::npos);
  EXPECT_TRUE(CUserData::Instance().userInfoData.heroList.Find(11001)->isTraining);
  // The animation of the kind starts a frame later (the sample figures have no asset here).
  for (int i : {0, 1}) p.Tile(i)->i_hero->SetSkeleton(Skeleton());
  client_.Steps(2, 1.0 / 60.0);
  ASSERT_NE(a.i_hero->GetCurrent(0), nullptr);
  EXPECT_EQ(a.i_hero->GetCurrent(0)->animation, "enchant");
  EXPECT_EQ(p.Tile(1)->i_hero->GetCurrent(0)->animation, "skill");
  // An upgrade shows its step and no hero.
  EXPECT_FALSE(p.Tile(2)->i_hero->gameObject().activeSelf());
  EXPECT_EQ(Stars(p.Tile(2)->i_spriteRarity), std::vector<std::string>(7, "-"));
}

TEST_F(TrainingRoomHero, TheRoomInformationDrawsTheHeroAboveTheTilesAndLeavesItsFlagAlone) {
  Owned(11001, 2);
  TrainingPanel& p = Draw({Busy(1, 11001, TrainingType::LEADER), Room(100, 1)});
  CUserData::Instance().userInfoData.heroList.Find(11001)->isTraining = false;
  p.OnClickTrainingRoom(0);
  TrainingRoomInfo& info = *p.roomInfo();
  EXPECT_TRUE(info.i_hero->gameObject().activeSelf());
  EXPECT_EQ(info.i_hero->sortingOrder, TrainingRoomInfo::kRenderQueue);
  EXPECT_EQ(info.i_spriteBG->spriteName(), "training_room_g");
  EXPECT_TRUE(info.i_objEffectSkill->activeSelf());
  EXPECT_FALSE(CUserData::Instance().userInfoData.heroList.Find(11001)->isTraining);
  info.i_hero->SetSkeleton(Skeleton());
  client_.Steps(2, 1.0 / 60.0);
  ASSERT_NE(info.i_hero->GetCurrent(0), nullptr);
  EXPECT_EQ(info.i_hero->GetCurrent(0)->animation, "evolution");
}

TEST_F(TrainingRoomHero, TheLimitBreakButtonOpensAtLevel70WithItsTutorialOnce) {
  for (int level : {69, 70, 70}) {
    CUserData::Instance().userInfoData.nLevel = level;
    TrainingPanel& p = Draw({Room(1, 1), Room(100, 1)});
    p.OnClickTrainingRoom(8);
    TrainingRoomInfo& info = *p.roomInfo();
    auto* face = info.KindButtonOf(TrainingType::LIMIT_BREAK)->gameObject().GetComponent<engine::ui::Sprite>();
    EXPECT_EQ(face->spriteName(), level >= 70 ? "00_button_gold_blue_s" : "00_button_silver_gray_s") << level;
    EXPECT_EQ(info.KindLockOf(TrainingType::LIMIT_BREAK)->activeSelf(), level < 70) << level;
    p.CloseInnerPopup();
  }
  const auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "TutorialUI.ShowTutorial 4910"), 1);
  EXPECT_TRUE(CUtils::IsDoneTutorial(80));
}

TEST_F(TrainingRoomHero, TheNumberedKindButtonsGreyBelowTheirGatesAndTheEventMarkShowsWhileTheEventRuns) {
  CUserData::Instance().userInfoData.nLevel = 11;
  EventInfo e;
  e.nEventType = GameEventType::TRAINING_SUCCESS;
  e.nSDate = 2000010100;
  e.nEDate = 2099010100;
  e.nDays = 7;
  CUserData::Instance().userInfoData.eventList = {e};
  TrainingPanel& p = Draw({Room(1, 1), Room(100, 1)});
  p.OnClickTrainingRoom(0);
  TrainingRoomInfo& info = *p.roomInfo();
  EXPECT_TRUE(info.i_objTrainingEvent->activeSelf());
  EXPECT_FALSE(info.KindLockOf(TrainingType::SKILL)->activeSelf());
  EXPECT_TRUE(info.KindLockOf(TrainingType::EVOLUTION)->activeSelf());
  CUserData::Instance().userInfoData.eventList.clear();
  p.OnClickTrainingRoom(0);
  EXPECT_FALSE(info.i_objTrainingEvent->activeSelf());
}

// At level 3 only experience training is open: the padlocks of Fusion, Evolution and Skill
// Training cover no letter of their captions, which move left of the lock and come back whole
// when the kind opens.
TEST_F(TrainingRoomHero, ALockedKindsPadlockCoversNoLetterOfItsCaption) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  for (int level : {3, 14}) {
    CUserData::Instance().userInfoData.nLevel = level;
    TrainingPanel& p = Draw({Room(1, 1), Room(100, 1)});
    p.OnClickTrainingRoom(0);
    TrainingRoomInfo& info = *p.roomInfo();
    client_.Steps(1, 1.0 / 60.0);
    for (TrainingType kind : {TrainingType::FUSION, TrainingType::EVOLUTION, TrainingType::SKILL}) {
      engine::GameObject* lock = info.KindLockOf(kind);
      auto* caption = info.KindButtonOf(kind)
                          ->gameObject()
                          .transform()
                          .Find("Caption")
                          ->gameObject()
                          .GetComponent<engine::ui::Label>();
      ASSERT_EQ(lock->activeSelf(), level < 14) << caption->text();
      const engine::render::Rect text = caption->TextRect();
      const engine::render::Rect padlock =
          lock->transform().Find("Padlock")->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect();
      if (lock->activeSelf()) {
        EXPECT_LE(text.right(), padlock.x) << caption->text();
      }
      EXPECT_FALSE(caption->overflowsBox()) << caption->text();
    }
    p.CloseInnerPopup();
  }
}

TEST_F(TrainingRoomHero, APendingSetUpOpensItsRoomAndOneMatchingNoRoomOpensNothing) {
  Owned(11001, 1);
  CUserData::Instance().userInfoData.trainingList = {Room(1, 1), Room(2, 1), Room(100, 1)};
  TrainingPanel& p = Open();
  const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(
      *CUserData::Instance().userInfoData.heroList.Find(11001));
  // Room 7 is not owned (its slot is a placeholder) and room 55 is no room.
  for (int room : {7, 55}) {
    p.SetTrainingHero(room, TrainingType::FUSION, hero);
    p.SetTrainingRoom("");
    EXPECT_TRUE(p.setPanelCalls().empty()) << room;
  }
  p.SetTrainingHero(2, TrainingType::FUSION, hero);
  p.SetTrainingRoom("");
  ASSERT_EQ(p.setPanelCalls().size(), 2u);
  EXPECT_EQ(p.setPanelCalls()[0], "1 4");
  EXPECT_EQ(p.setPanelCalls()[1], "SelectBase 11001");
  // Only the first redraw after the opening uses it.
  p.SetTrainingRoom("");
  EXPECT_EQ(p.setPanelCalls().size(), 2u);
}

// The blank room's guide on the sample table, with the real overlay: its touch step's box lies on
// the blank room's tile (the second, so the room is not the overlay's first value), and the
// player's tap on the box opens that room as a tap on the tile would.
TEST_F(TrainingRoomHero, TheBlankRoomsTouchStepPointsAtItsTileAndOpensIt) {
  ASSERT_TRUE(SampleTutorial());
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 7;
  CUserData::Instance().SetTutorialDone(2);
  TrainingPanel& p = Draw({Room(1, 0), Room(2, 2), Room(100, 1)});
  p.OnActive();
  p.SetTrainingRoom("");
  TutorialUI& ui = TutorialUI::Instance();
  auto step = [&ui] { return ui.current() ? ui.current()->nTutorialId : 0; };
  ASSERT_TRUE(client_.FramesUntil([&] { return step() == 3401 && ui.isNext(); }, 600));
  while (step() == 3401) ASSERT_TRUE(client_.Tap(ui.textLabel()->gameObject()));
  ASSERT_TRUE(client_.FramesUntil([&] { return step() == 3402 && ui.isNext(); }, 600));
  const engine::Vec3 box = ui.touchBox()->transform().position();
  const engine::Vec3 tile = p.Tile(1)->transform().position();
  EXPECT_NEAR(box.x, tile.x, 2.0f);
  EXPECT_NEAR(box.y, tile.y, 2.0f);
  ASSERT_TRUE(client_.Tap(ui.touchBox()->gameObject()));
  ASSERT_TRUE(client_.FramesUntil([&] { return p.roomInfo()->gameObject().activeInHierarchy(); }, 120));
  EXPECT_FALSE(TutorialUI::IsShowing());
  EXPECT_EQ(p.roomInfo()->i_labelTrainingRoomTitle2->text(),
            engine::ui::Format(engine::ui::Localization::Get("TRAINING_ROOM_LV"), 2));
}

// Each lesson the training screens start the first time (the first exp start, the fusion,
// evolution and skill set-ups, the first fusion and prism results) is a step of the sample's
// table, and the real overlay types its English line (the table had none of them, so each was
// logged as an unknown step and the player got no lesson).
TEST_F(TrainingRoomHero, EveryTrainingLessonIsInTheSampleTableWithItsLine) {
  ASSERT_TRUE(SampleTutorial());
  TutorialUI& ui = TutorialUI::Instance();
  for (int id : {2801, 3501, 3701, 3801, 4501, 8601}) {
    SCOPED_TRACE(id);
    ASSERT_NE(TutorialUI::Step(id), nullptr);
    ui.Show(id);
    const std::string key = "TUTORIAL_TEXT_" + std::to_string(id);
    ASSERT_TRUE(engine::ui::Localization::Exists(key));
    const std::string line = engine::ui::Localization::Get(key);
    EXPECT_TRUE(client_.FramesUntil([&] { return ui.textLabel()->text() == line; }, 1200))
        << "the overlay shows \"" << ui.textLabel()->text() << "\"";
    ui.Hide();
    client_.Frames(5);
  }
}

TEST_F(TrainingRoomHero, TheTutorialCheckShowsOneStepAndMarksIt) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 13;
  TrainingPanel& p = Draw({Room(1, 1), Room(100, 1)});
  EXPECT_TRUE(TutorialShown(2701));
  EXPECT_TRUE(CUtils::IsDoneTutorial(2));
  EXPECT_FALSE(TutorialShown(3401));
  p.OnActive();  // opened again: the next step, with the blank room's slot its touch points at
  p.SetTrainingRoom("");
  EXPECT_TRUE(LobbyHooks::Current().neighbours.standIn->Called("TutorialUI.ShowTutorial 3401 0"));
  p.OnActive();
  p.SetTrainingRoom("");
  EXPECT_TRUE(TutorialShown(4901));
  EXPECT_TRUE(CUtils::IsDoneTutorial(27));
  EXPECT_TRUE(CUtils::IsDoneTutorial(31));
}

// A room asked for by id opens with the answer that brings the rooms, in place of the
// tutorial check; the menu opened again checks the tutorial.
TEST_F(TrainingRoomHero, ARoomShownByIdTakesOneAnswerAndTheNextChecksTheTutorial) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 2;  // below the first step
  TrainingPanel& p = Draw({Room(1, 1, 1, 60.0f, 120), Room(100, 1)});
  u.nLevel = 13;
  p.ShowTrainingHero(1);
  p.SetTrainingRoom("");
  EXPECT_EQ(p.infoSlot(), 0);
  EXPECT_FALSE(TutorialShown(2701));
  p.CloseInnerPopup();
  p.OnActive();
  p.SetTrainingRoom("");
  EXPECT_TRUE(TutorialShown(2701));
  EXPECT_EQ(p.infoSlot(), -1);
}

TEST_F(TrainingRoomHero, TheQuestAndTutorialTextsHoldTheWholeProgress) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.questList.clear();
  EXPECT_EQ(training::QuestProgressText(), "");
  for (const auto& [id, value] : {std::pair{"M1", 2}, std::pair{"S1", 0}}) {
    UserQuest q;
    q.questInfo = std::make_shared<QuestInfo>();
    q.questInfo->strId = id;
    q.nData = value;
    u.questList.push_back(q);
  }
  EXPECT_EQ(training::QuestProgressText(), "M1_2,S1_0");
  u.strTutorialDone = "1" + std::string(48, '0') + "1";  // marks 1 and 50
  u.strTutorialDone2 = std::string(49, '0') + "1";
  u.nStoryDone = 7;
  EXPECT_EQ(TutorialBackupText(), std::to_string((1ull << 49) + 1) + "_7_1");
}

}  // namespace
}  // namespace trainingtest

#include "gameui/widgets/VIPInfo.h"
#include "teams/training/BoosterUIInfo.h"

namespace trainingtest {
namespace {

TEST_F(TrainingRoomHero, TheVIPBoosterLabelShowsOnlyWithAFreeBoosterAndHidesForGroupTwo) {
  UserInfo& u = CUserData::Instance().userInfoData;
  TrainingPanel& p = Draw({Room(1, 1), Room(100, 1)});
  EXPECT_FALSE(p.i_VIPBooster->shown());
  u.vipInfo.nFreeBooster_3 = 1;
  p.OnResultBoosterShop();
  EXPECT_TRUE(p.i_VIPBooster->shown());
  EXPECT_EQ(p.i_VIPBooster->i_label->text(), engine::ui::Localization::Get("BASIC_FREE"));
  u.groupList = {2};
  p.SetTrainingRoom("");
  EXPECT_FALSE(p.i_VIPBooster->gameObject().activeSelf());
}

TEST_F(TrainingRoomHero, TheBoosterWidgetShowsForItsGroupAndGroupOneEndsAtLevel80) {
  engine::GameObject* o = engine::GameObject::Create("BoosterWidget");
  auto* face = o->AddComponent<engine::ui::Sprite>();
  auto* w = o->AddComponent<BoosterUIInfo>();
  UserInfo& u = CUserData::Instance().userInfoData;
  const struct {
    int group;
    std::vector<int> groups;
    int level;
    float alpha;
  } cases[] = {{2, {2}, 10, 1.0f}, {2, {1}, 10, 0.0f}, {1, {1}, 79, 1.0f}, {1, {1}, 80, 0.0f}};
  for (const auto& c : cases) {
    w->i_boosterType = c.group;
    u.groupList = c.groups;
    u.nLevel = c.level;
    w->Refresh();
    EXPECT_EQ(face->alpha(), c.alpha) << c.group << " " << c.level;
  }
}

}  // namespace
}  // namespace trainingtest
