// The cover-flow card's look by distance and its listeners, and the attention marker's quest
// and main-screen rules.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "data/player/CUserData.h"
#include "data/tables/QuestInfo.h"
#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/AppealWidget.h"
#include "gameui/widgets/MainScreenHooks.h"
#include "gameui/widgets/UICoverflowUnit.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::ui::Panel;

// Each test gets a new engine with the fixture, but singletons such as CUserData outlive it and
// have to be reset by the test classes that fill them.
class GameWidgetTest : public ::testing::Test {
 protected:
  void Frames(int n, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine_.Step(seconds);
  }
  engine::Engine engine_;
};

// Strip panel -> grid -> card "3" with its own panel and the two effect objects.
class CoverflowUnitTest : public GameWidgetTest {
 protected:
  // The card takes its number from its object's name, hence "3". The cell width of 200 sets the
  // scale of the distances below: one cell is 200 units, two cells are 400.
  CoverflowUnitTest() {
    strip = GameObject::Create("Strip")->AddComponent<Panel>();
    GameObject* grid = GameObject::Create("Grid", &strip->gameObject());
    GameObject* o = GameObject::Create("3", grid);
    root = GameObject::Create("Root", o)->AddComponent<Panel>();
    open = GameObject::Create("Open", o);
    off = GameObject::Create("Off", o);
    card = o->AddComponent<UICoverflowUnit>();
    card->i_panelRoot = root;
    card->i_objOpenEffect = open;
    card->i_objOffEffect = off;
    card->cellWidth = 200.0f;
    card->cellHeight = 100.0f;
  }
  // The card is placed 40 units too far and the strip is scrolled by the same 40, so dist comes
  // out right only if the card subtracts the clip offset. The frame runs the recompute.
  void At(float dist) {
    card->transform().SetLocalPosition({dist + 40.0f, 0, 0});
    strip->SetClipOffset({40.0f, 0});
    Frames(1);
  }
  Panel* strip = nullptr;
  Panel* root = nullptr;
  GameObject* open = nullptr;
  GameObject* off = nullptr;
  UICoverflowUnit* card = nullptr;
};

// Scale and alpha fall in a straight line to 0 at two cells: 1 - 100/400 = 0.75, and -500 is held
// at 0 instead of going negative. The shift x points back to the middle: half the distance up to
// one cell (100 gives -50), then 1.5 times the distance less 200 (300 gives -250, -399 gives
// 398.5).
TEST_F(CoverflowUnitTest, LookFollowsTheDistanceToTheMiddle) {
  struct Case {
    float dist, scale, alpha, x;
  } cases[] = {
      {100, 0.75f, 0.75f, -50}, {300, 0.25f, 0.25f, -250},        {-300, 0.25f, 0.25f, 250}, {-100, 0.75f, 0.75f, 50},
      {200, 0.5f, 0.5f, -100},  {-399, 0.0025f, 0.0025f, 398.5f}, {-500, 0.0f, 0.0f, 550},
  };
  for (const Case& c : cases) {
    At(c.dist);
    EXPECT_FLOAT_EQ(card->dist, c.dist);
    EXPECT_NEAR(card->scale, c.scale, 1e-6f) << c.dist;
    EXPECT_NEAR(root->alpha(), c.alpha, 1e-6f) << c.dist;
    EXPECT_FLOAT_EQ(card->x, c.x) << c.dist;
    EXPECT_FLOAT_EQ(card->y, 250.0f - c.scale * 100.0f - 50.0f);
    EXPECT_EQ(root->transform().localScale(), Vec3(card->scale, card->scale, 1.0f));
    EXPECT_EQ(root->transform().localPosition(), Vec3(card->x, card->y, 0.0f));
  }
  EXPECT_EQ(card->m_nId, 3);
}

// At 400 and beyond on the right, only alpha is written. Scale 0.75 and position (-50, 125) are
// still those of distance 100, where y is 250 - 75 - 50. On the left the look is still computed
// past two cells, as -500 in the test above shows.
TEST_F(CoverflowUnitTest, TwoCellsOrMoreToTheRightHidesAndKeepsTheLastLook) {
  At(100);
  At(400);
  EXPECT_EQ(root->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(card->scale, 0.75f);
  EXPECT_EQ(root->transform().localPosition(), Vec3(-50.0f, 125.0f, 0.0f));
  At(1000);
  EXPECT_EQ(root->alpha(), 0.0f);
}

// The limit is strict on both sides: 69.9 counts as centred, 70 does not. One of the two effect
// objects is on at each distance tried, never both.
TEST_F(CoverflowUnitTest, CentredLookWithinSeventyUnits) {
  struct Case {
    float dist;
    bool centred;
  } cases[] = {{69.9f, true}, {70.0f, false}, {-69.9f, true}, {-70.0f, false}, {0.0f, true}};
  for (const Case& c : cases) {
    At(c.dist);
    EXPECT_EQ(open->activeSelf(), c.centred) << c.dist;
    EXPECT_EQ(off->activeSelf(), !c.centred) << c.dist;
  }
}

TEST_F(CoverflowUnitTest, ListenersHearMovesWithinOneCellOnly) {
  struct Heard {
    int id;
    std::array<bool, 2> flags;
    float alpha, gap;
  };
  std::vector<Heard> heard;
  // The first flag tells whether the distance grew, the second whether the card is right of the
  // middle. The gap is the old distance minus the new one: 0 - 150 = -150, then 150 - (-50) = 200.
  const int id = card->AddOnUpdatedCoverflow([&](int n, std::array<bool, 2> f, float a, float g) {
    heard.push_back({n, f, a, g});
  });
  At(150);  // from 0: moved right, right of the middle
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].id, 3);
  EXPECT_EQ(heard[0].flags, (std::array<bool, 2>{true, true}));
  EXPECT_FLOAT_EQ(heard[0].alpha, 0.625f);
  EXPECT_FLOAT_EQ(heard[0].gap, -150.0f);
  Frames(1);  // no move: no recompute, nothing heard
  EXPECT_EQ(heard.size(), 1u);
  At(-50);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].flags, (std::array<bool, 2>{false, false}));
  EXPECT_FLOAT_EQ(heard[1].gap, 200.0f);
  At(-250);  // beyond one cell: recomputed, not told
  EXPECT_EQ(heard.size(), 2u);
  // Distance 0 is within one cell, so the silence after the next move comes from the removal and
  // not from the range rule.
  card->RemoveOnUpdatedCoverflow(id);
  At(0);
  EXPECT_EQ(heard.size(), 2u);
}

// Front and back differ by one panel depth and by 10 in the render queue.
TEST_F(CoverflowUnitTest, DepthAndCardNumberFromAName) {
  card->SetDepth(true);
  EXPECT_EQ(root->depth(), 2);
  EXPECT_EQ(card->renderQueue, 3110);
  card->SetDepth(false);
  EXPECT_EQ(root->depth(), 1);
  EXPECT_EQ(card->renderQueue, 3100);

  GameObject* grid = card->gameObject().parent();
  // A name without a number leaves the id at 0.
  auto* named = GameObject::Create("Card", grid)->AddComponent<UICoverflowUnit>();
  Frames(1);
  EXPECT_EQ(named->m_nId, 0);
}

// Sub-quests of the player: "S1" is sub-quest 1, "S11" sub-quest 2, "S21" sub-quest 3.
class AppealTest : public GameWidgetTest {
 protected:
  // The quest list belongs to a singleton, so quests left by an earlier test would light markers
  // here. The tween starts disabled so that an enabled one proves SetAppeal turned it on.
  AppealTest() {
    CUserData::Instance().userInfoData.questList.clear();
    GameObject* o = GameObject::Create("Benefits");
    mark = GameObject::Create("Mark", o);
    bob = GameObject::Create("Bob", o)->AddComponent<engine::ui::TweenPosition>();
    bob->SetEnabled(false);
    widget = o->AddComponent<tavrik::AppealWidget>();
    widget->appealObject = mark;
  }
  // The finder set in the benefits test captures a local variable by reference, so it must not
  // outlive that test.
  ~AppealTest() override {
    CUserData::Instance().userInfoData.questList.clear();
    MainScreenHooks::SetFinder({});
  }
  // Appends to the list and replaces nothing; a test that wants a single quest clears the list
  // first.
  void Quest(const char* id, QuestStatus status, QuestType type = QuestType::TUTORIAL) {
    UserQuest q;
    q.questInfo = std::make_shared<QuestInfo>();
    q.questInfo->strId = id;
    q.questInfo->nQuestType = type;
    q.nStatus = status;
    CUserData::Instance().userInfoData.questList.push_back(q);
  }
  GameObject* mark = nullptr;
  engine::ui::TweenPosition* bob = nullptr;
  tavrik::AppealWidget* widget = nullptr;
};

TEST_F(AppealTest, SetAppealPlaysTheBobAndShowsTheObject) {
  widget->SetAppeal(true);
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_TRUE(bob->enabled());
  EXPECT_TRUE(bob->forward());
  widget->SetAppeal(false);
  EXPECT_FALSE(mark->activeSelf());
  EXPECT_FALSE(bob->enabled());
  // Without a tween only the object changes.
  GameObject::Destroy(&bob->gameObject());
  Frames(1);
  widget->SetAppeal(true);
  EXPECT_TRUE(mark->activeSelf());
}

// The basic lesson watches sub-quest 1, the lecture 2 and the intermediate lesson 3. Only COMPLETE
// lights a marker, and the lecture also turns down a completed quest of type END_QUEST.
TEST_F(AppealTest, LessonAndLectureMarkersWatchTheirSubQuest) {
  using T = tavrik::AppealWidget::WidgetTypes;
  struct Case {
    T type;
    const char* quest;
    QuestStatus status;
    QuestType kind;
    bool shown;
  } cases[] = {
      {T::LESSON_BASIC, "S3", QuestStatus::COMPLETE, QuestType::TUTORIAL, true},
      {T::LESSON_BASIC, "S3", QuestStatus::PROGRESS, QuestType::TUTORIAL, false},
      {T::LESSON_BASIC, "S21", QuestStatus::COMPLETE, QuestType::TUTORIAL, false},
      {T::LESSON_INTERMEDIATE, "S25", QuestStatus::COMPLETE, QuestType::TUTORIAL, true},
      {T::LESSON_INTERMEDIATE, "S5", QuestStatus::COMPLETE, QuestType::TUTORIAL, false},
      {T::LECTURE, "S12", QuestStatus::COMPLETE, QuestType::STAGE_CLEAR, true},
      {T::LECTURE, "S12", QuestStatus::COMPLETE, QuestType::END_QUEST, false},
      {T::LECTURE, "S12", QuestStatus::NEW, QuestType::STAGE_CLEAR, false},
      {T::LECTURE, "S1", QuestStatus::COMPLETE, QuestType::STAGE_CLEAR, false},
  };
  for (const Case& c : cases) {
    CUserData::Instance().userInfoData.questList.clear();
    Quest(c.quest, c.status, c.kind);
    widget->type = c.type;
    // Starts from the opposite state, so an UpdateAppeal that wrote nothing would fail in every
    // case.
    widget->SetAppeal(!c.shown);
    widget->UpdateAppeal();
    EXPECT_EQ(mark->activeSelf(), c.shown) << c.quest << " type " << static_cast<int>(c.type);
  }
}

// With a main screen, any one of three things lights the marker: sub-quest 1 complete, sub-quest 3
// complete, or an episode mark of exactly 1. Without one, UpdateAppeal leaves the marker alone
// even though the quest is complete.
TEST_F(AppealTest, BenefitsMarkerNeedsTheMainScreen) {
  widget->type = tavrik::AppealWidget::WidgetTypes::BONUS_BENEFIT;
  Quest("S1", QuestStatus::COMPLETE);
  widget->SetAppeal(false);
  widget->UpdateAppeal();  // no main screen: nothing changes
  EXPECT_FALSE(mark->activeSelf());

  int epMark = 0;
  // The finder reads epMark by reference, so later assignments reach the widget without installing
  // it again.
  MainScreenHooks::SetFinder([&] {
    return std::optional<MainScreenHooks::MainScreenInfo>(MainScreenHooks::MainScreenInfo{epMark});
  });
  widget->UpdateAppeal();  // sub-quest 1 complete
  EXPECT_TRUE(mark->activeSelf());

  CUserData::Instance().userInfoData.questList.clear();
  widget->UpdateAppeal();
  EXPECT_FALSE(mark->activeSelf());
  epMark = 1;
  widget->UpdateAppeal();
  EXPECT_TRUE(mark->activeSelf());
  epMark = 0;
  // S22 falls under sub-quest 3, and with epMark back at 0 it is the only reason left to show the
  // marker.
  Quest("S22", QuestStatus::COMPLETE);
  widget->UpdateAppeal();
  EXPECT_TRUE(mark->activeSelf());
  epMark = 2;  // only 1 counts
  CUserData::Instance().userInfoData.questList.clear();
  widget->UpdateAppeal();
  EXPECT_FALSE(mark->activeSelf());
}

TEST_F(AppealTest, UnknownMarkerIsAnOutOfRangeArgument) {
  widget->type = tavrik::AppealWidget::WidgetTypes::UNKNOWN;
  EXPECT_THROW(widget->UpdateAppeal(), std::out_of_range);
}

// Kinds with no marker map to UNKNOWN, the type for which UpdateAppeal throws, so a caller has to
// sort them out before updating.
TEST(AppealBoardTest, BoardItemKindsGetTheirMarkers) {
  using T = tavrik::AppealWidget::WidgetTypes;
  EXPECT_EQ(tavrik::AppealWidget::TypeForBoardItem(19), T::LECTURE);
  EXPECT_EQ(tavrik::AppealWidget::TypeForBoardItem(25), T::LESSON_INTERMEDIATE);
  EXPECT_EQ(tavrik::AppealWidget::TypeForBoardItem(24), T::LESSON_BASIC);
  EXPECT_EQ(tavrik::AppealWidget::TypeForBoardItem(1), T::UNKNOWN);
}

}  // namespace
