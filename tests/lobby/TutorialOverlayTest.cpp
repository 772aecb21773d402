// The tutorial overlay on the virtual clock: step waits on real time, dialogue pages, the tap
// rules, box and label placement, the skip-all button, the back-key lock and the time scale.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/controller/CGameController.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UICamera.h"
#include "lobby/tutorial/TutorialUI.h"
#include "lobby/tutorial/TutorialWidget.h"
#include "support/GlobalState.h"
#include "support/HeadlessClient.h"

using engine::GameObject;

namespace {

// Stands for the scene's UI manager: records the overlay's calls with what was on screen.
class ManagerRecorder : public engine::Component {
  ENGINE_COMPONENT(ManagerRecorder, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ManagerRecorder>& b) {
    b.Method("ClickTutorialNext", &ManagerRecorder::Click);
    b.Method("RunSPTutorial", &ManagerRecorder::Special);
  }
  void Click(int n) { calls.push_back("ClickTutorialNext " + std::to_string(n) + State()); }
  void Special(int n) { calls.push_back("RunSPTutorial " + std::to_string(n) + State()); }
  std::string State() const {
    const TutorialInfo* s = TutorialUI::Instance().current();
    return std::string(TutorialUI::IsShowing() ? " shown " : " hidden ") + (s ? std::to_string(s->nTutorialId) : "-");
  }
  std::vector<std::string> calls;
};

struct Row {
  int id;
  TutorialType type;
  int sub;
  float wait;
  const char* position;
};

class TutorialOverlayTest : public ::testing::Test {
 protected:
  TutorialOverlayTest()
      : client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 3, .silentClips = true}) {
    engine::ui::Localization::LoadCsv("EN_US",
                                      "KEY,EN_US\nTUTORIAL_TEXT_10,Hello {0}\nTUTORIAL_TEXT_11,Second line\n"
                                      "TUTORIAL_TEXT_20,Tap here\nTUTORIAL_TEXT_30,Look here\n"
                                      "TUTORIAL_TEXT_22,Tap the glowing quest button to see the mission and "
                                      "its reward before you leave\n");
    engine::ui::Localization::SetLocale("EN_US");
    Table({{10, TutorialType::LC, 1, 0.0f, ""},
           {11, TutorialType::LC, 2, 0.0f, ""},
           {20, TutorialType::TM, 27, 0.0f, "350,600,200,200"},
           {22, TutorialType::TM, 27, 0.0f, "-300,0,120,80"},
           {320, TutorialType::TM, 27, 0.0f, "0,-200,200,120"},
           {321, TutorialType::TM, 30, 0.0f, "100,200,200,120"},
           {30, TutorialType::HL, 0, 0.0f, "350,0,100,100"},
           {40, TutorialType::LC, 1, 3.0f, ""},
           {50, TutorialType::LC, 1, 0.8f, ""},
           {60, TutorialType::LC, 1, 0.3f, ""},
           {250, TutorialType::LC, 1, 0.0f, ""},
           {301, TutorialType::LC, 1, 0.0f, ""},
           {806, TutorialType::HL, 0, 0.0f, "0,0,400,200"},
           {900, TutorialType::SP, 3, 0.0f, ""},
           {901, TutorialType::LC, 1, 0.0f, ""},
           {70, TutorialType::LC, 3, 0.0f, ""},
           {71, TutorialType::HL, 0, 0.0f, "0,400,100,100"}});
    manager_ = GameObject::Create("UIManager")->AddComponent<ManagerRecorder>();
  }

  void Table(std::initializer_list<Row> rows) {
    auto& table = CGameManager::Instance().GameData().dicTutorialData;
    for (const Row& r : rows) {
      auto info = std::make_shared<TutorialInfo>();
      info->nTutorialId = r.id;
      info->nTutorialType = r.type;
      info->nSubData = r.sub;
      info->fWaitTime = r.wait;
      info->strPosition = r.position;
      table.Set(r.id, info);
    }
  }
  TutorialUI& Ui() { return TutorialUI::Instance(); }
  // Runs until the step has appeared (a tap is accepted).
  void Appear(int limit = 400) {
    ASSERT_TRUE(client_.FramesUntil([&] { return Ui().isNext(); }, limit));
  }
  // The plate drawn under a pointer's line.
  static engine::ui::Sprite& Plate(engine::ui::Label& line) {
    return *line.transform().GetChild(0)->gameObject().GetComponent<engine::ui::Sprite>();
  }
  void Tap(float x, float y) {
    client_.driver().Click({x, y});
    client_.Frames(2);
  }

  testsupport::HeadlessClient client_;
  ManagerRecorder* manager_ = nullptr;
};

TEST_F(TutorialOverlayTest, TheVerticalBoundFollowsTheScreenShape) {
  EXPECT_EQ(TutorialUI::HeightMax(720, 1280), 635);
  EXPECT_EQ(TutorialUI::HeightMax(1080, 1920), 635);
  EXPECT_EQ(TutorialUI::HeightMax(800, 1280), 635);
  EXPECT_EQ(TutorialUI::HeightMax(720, 1600), 795);
  EXPECT_EQ(TutorialUI::HeightMax(1125, 2436), 774);  // 2436 x 720 / 1125 = 1559 as integers
}

// Waits run on real time: a step asked for in a paused battle appears.
TEST_F(TutorialOverlayTest, AStepWaitIsHalvedAboveHalfASecondAndRunsOnRealTime) {
  struct Case {
    int id;
    float seconds;
  } cases[] = {{40, 1.5f}, {50, 0.5f}, {60, 0.3f}};
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(0.0f);
    Ui().Show(c.id);
    int frames = 0;
    while (!Ui().isNext() && frames < 600) {
      client_.Frames(1);
      ++frames;
    }
    const float seconds = frames / 60.0f;
    EXPECT_GE(seconds, c.seconds) << c.id;
    EXPECT_LE(seconds, c.seconds + 4 / 60.0f) << c.id;
    Ui().Hide();
  }
}

TEST_F(TutorialOverlayTest, ConsecutiveDialogueLinesSlideInOnceAndTheFirstTapCompletesTheText) {
  CUserData::Instance().userInfoData.strName = "Warden";
  Ui().Show(10);
  Appear();
  client_.Frames(2);
  EXPECT_EQ(Ui().slideIns(), 1);
  EXPECT_TRUE(Ui().cutScene()->activeSelf());
  EXPECT_EQ(Ui().npcSkin(), "a");
  ASSERT_TRUE(Ui().IsTyping());
  Ui().OnClickNext();  // completes the text, stays
  EXPECT_FALSE(Ui().IsTyping());
  EXPECT_EQ(Ui().textLabel()->text(), "Hello Warden");
  EXPECT_EQ(Ui().current()->nTutorialId, 10);
  Ui().OnClickNext();
  EXPECT_EQ(Ui().current()->nTutorialId, 11);
  EXPECT_TRUE(Ui().cutScene()->activeSelf());  // the dialogue page stays open
  Appear();
  client_.Frames(3);
  EXPECT_EQ(Ui().slideIns(), 1);
  EXPECT_EQ(Ui().npcSkin(), "b");
  // The last line ends the sequence: hidden, the back key free again.
  client_.Frames(120);
  Ui().OnClickNext();
  EXPECT_FALSE(TutorialUI::IsShowing());
  EXPECT_FALSE(CGameManager::Instance().IsBackButtonLock());
}

TEST_F(TutorialOverlayTest, ATouchStepSendsItsActionBeforeTheNextStepOrAfterHidingAtTheEnd) {
  Ui().Show(320);
  Appear();
  // A tap beside the box does nothing; the box takes it.
  Tap(-200, -400);
  EXPECT_EQ(Ui().current()->nTutorialId, 320);
  ASSERT_EQ(Ui().touchBox()->width(), 200);
  Tap(static_cast<float>(Ui().box()[0]), static_cast<float>(Ui().box()[1]));
  Appear();
  Tap(static_cast<float>(Ui().box()[0]), static_cast<float>(Ui().box()[1]));
  EXPECT_EQ(manager_->calls,
            (std::vector<std::string>{"ClickTutorialNext 27 shown 320", "ClickTutorialNext 30 hidden 321"}));
}

// Corner marks stay within 355 across and the height bound; labels within 360 (touch) and 350
// (highlight), and under the box when above it they would cover the lobby's header.
TEST_F(TutorialOverlayTest, ABoxAtTheEdgeKeepsItsMarksAndLabelOnTheCanvas) {
  Ui().Show(20);
  Appear();
  client_.Frames(30);
  const int h = Ui().heightMax();
  EXPECT_EQ(Ui().box(), (std::array<int, 4>{350, 600, 200, 200}));
  const auto& c = Ui().touchCorners();
  auto end = [](engine::ui::Sprite* s) { return s->gameObject().GetComponent<engine::ui::TweenPosition>()->to; };
  EXPECT_EQ(end(c[0]).x, 250);
  EXPECT_EQ(end(c[0]).y, h);
  EXPECT_EQ(end(c[1]).x, 355);
  EXPECT_EQ(end(c[3]).y, 500);
  EXPECT_EQ(c[1]->gameObject().GetComponent<engine::ui::TweenPosition>()->from.x, 755);
  EXPECT_EQ(Ui().touchLabel()->transform().localPosition().x, 360 - Plate(*Ui().touchLabel()).width() / 2.0f);
  // Above the box the caption would leave the canvas over the header: it goes 45 below the box.
  EXPECT_EQ(Ui().touchLabel()->transform().localPosition().y, 600 - 100 - 45);
  Ui().Show(30);
  Appear();
  client_.Frames(2);
  EXPECT_EQ(Ui().highlightLabel()->transform().localPosition().x, 350 - Plate(*Ui().highlightLabel()).width() / 2.0f);
  EXPECT_FALSE(Ui().touchScene()->activeSelf());
  EXPECT_TRUE(Ui().highlightScene()->activeSelf());
}

// A pointer's plate is its line's size and a margin: a short line gets a short plate, a line
// longer than the screen holds wraps inside the widest plate that stays on the canvas.
TEST_F(TutorialOverlayTest, ALinesPlateFitsItsTextAndALongLineWrapsOnTheCanvas) {
  struct Case {
    int step;
    bool highlight, wraps;
  };
  for (const Case c : {Case{20, false, false}, Case{30, true, false}, Case{22, false, true}}) {
    SCOPED_TRACE(c.step);
    Ui().Show(c.step);
    Appear();
    client_.Frames(2);
    engine::ui::Label& line = c.highlight ? *Ui().highlightLabel() : *Ui().touchLabel();
    const engine::ui::Sprite& plate = Plate(line);
    EXPECT_EQ(plate.width(), line.width() + 20);
    EXPECT_EQ(plate.height(), line.height() + 10);
    EXPECT_FALSE(line.overflowsBox());
    EXPECT_EQ(line.Layout().size() > 1, c.wraps);
    if (c.wraps) {
      EXPECT_EQ(plate.width(), 700);
    } else {
      EXPECT_LT(plate.width(), 200) << "a short line floats in no wide plate";
    }
    const float x = line.transform().localPosition().x;
    EXPECT_LE(std::abs(x) + plate.width() / 2.0f, 360.0f) << "the plate stays on the canvas";
    Ui().Hide();
  }
}

TEST_F(TutorialOverlayTest, AMarkedWidgetPlacesTheBoxAndAFarOneFallsBackAcross) {
  GameObject* button = GameObject::Create("Quest");
  auto* sprite = button->AddComponent<engine::ui::Sprite>();
  sprite->SetSize(120, 80);
  button->transform().SetLocalPosition({-100, -200, 0});
  TutorialWidget::Mark(*button, {20});
  Ui().Show(20);
  Appear();
  EXPECT_EQ(Ui().box(), (std::array<int, 4>{-100, -200, 120, 80}));
  Ui().Hide();
  button->transform().SetLocalPosition({500, -200, 0});
  Ui().Show(20);
  Appear();
  EXPECT_EQ(Ui().box(), (std::array<int, 4>{350, -200, 120, 80}));  // x from the step's position
}

TEST_F(TutorialOverlayTest, Step806ClosesOnTheFirstPressAndIgnoresTaps) {
  Ui().Show(806);
  Appear();
  Ui().OnClickNext();
  EXPECT_TRUE(TutorialUI::IsShowing());
  Ui().OnPress(true);
  EXPECT_FALSE(TutorialUI::IsShowing());
}

TEST_F(TutorialOverlayTest, TheSkipAllButtonShowsOnlyUpTo300) {
  Ui().Show(250);
  Appear();
  EXPECT_TRUE(Ui().skipAll()->activeSelf());
  Ui().Show(301);
  EXPECT_FALSE(Ui().skipAll()->activeSelf());
  Appear();
  EXPECT_FALSE(Ui().skipAll()->activeSelf());
}

TEST_F(TutorialOverlayTest, TheBackKeyIsLockedWhileAStepIsUp) {
  Ui().Show(10);
  EXPECT_TRUE(CGameManager::Instance().IsBackButtonLock());
  Appear();
  client_.driver().BackKey();
  client_.Frames(2);
  EXPECT_TRUE(TutorialUI::IsShowing());
  EXPECT_EQ(Ui().current()->nTutorialId, 10);
  Ui().Hide();
  EXPECT_FALSE(CGameManager::Instance().IsBackButtonLock());
}

TEST_F(TutorialOverlayTest, HidingInAPausedBattleGivesTheControllerItsTimeScale) {
  GameObject* o = GameObject::Create("GameController");
  o->SetTag("GameController");
  o->AddComponent<CGameController>()->m_fTimeScale = 2.0f;
  Ui().Show(10);
  Appear();
  engine::Time::SetTimeScale(0.0f);  // the battle paused for the step
  client_.Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  Ui().Hide();
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(TutorialOverlayTest, ASpecialStepOfKind3AsksTheManagerAndGoesOnAtOnce) {
  Ui().Show(900);
  ASSERT_TRUE(client_.FramesUntil([&] { return Ui().current()->nTutorialId == 901; }, 60));
  EXPECT_EQ(manager_->calls, std::vector<std::string>{"RunSPTutorial 3 shown 900"});
  // A missing step is a data error: logged, and the overlay hides.
  Ui().Show(12345);
  EXPECT_FALSE(TutorialUI::IsShowing());
}

// The tutorial quest's progress is the last step shown: the battles and the lobby's resume read
// it as a step id, and a quest naming one step completes there.
TEST_F(TutorialOverlayTest, AShownStepIsTheTutorialQuestsProgress) {
  struct Case {
    int target;
    int goal;
    std::vector<int> steps;
    int progress;
    QuestStatus status;
  } cases[] = {
      {0, 301, {10}, 10, QuestStatus::PROGRESS},      {0, 301, {10, 250}, 250, QuestStatus::PROGRESS},
      {0, 301, {250, 10}, 10, QuestStatus::PROGRESS}, {0, 301, {250, 301}, 301, QuestStatus::COMPLETE},
      {20, 20, {10}, 0, QuestStatus::PROGRESS},       {20, 20, {10, 20}, 20, QuestStatus::COMPLETE},
  };
  for (const Case& c : cases) {
    auto quest = std::make_shared<QuestInfo>();
    quest->strId = "M0";
    quest->nQuestType = QuestType::TUTORIAL;
    quest->nMissionTarget = c.target;
    quest->nMissionGoal = c.goal;
    auto& quests = CUserData::Instance().userInfoData.questList;
    quests = {UserQuest{quest, 0, QuestStatus::PROGRESS}};
    for (int step : c.steps) {
      Ui().Show(step);
      Appear();
    }
    Ui().Hide();
    EXPECT_EQ(quests.front().nData, c.progress) << c.target << " " << c.steps.back();
    EXPECT_EQ(quests.front().nStatus, c.status) << c.target << " " << c.steps.back();
  }
}

// The development skip is compiled into development builds only; outside the lobby scene it
// only says so.
TEST_F(TutorialOverlayTest, TheDevelopmentSkipWorksOnlyInTheLobbyOfADevelopmentBuild) {
  Ui().OnClickSkip();
#if TESSAR_DEVELOPMENT_BUILD
  ASSERT_TRUE(ToastUI::IsVisible());
  EXPECT_EQ(ToastUI::Instance().descLabel()->text().rfind("ONLY USE LOBBYSCENE\n(CURRENT_SCENE : ", 0), 0u);
#else
  EXPECT_FALSE(ToastUI::HasInstance() && ToastUI::IsVisible());
#endif
}

}  // namespace

// A sequence shown as speaking of the popup open under it (the completed tutorial quest with its
// guide's word) is read above the popup: the popup's button takes no tap under the dialogue. Its
// pointer then waits under the popup, whose button takes the finger again while the pointer stays
// up for when the popup closes. The same sequence shown plainly stays under the popup throughout,
// as a remark on a popup the player is using does (the representative hero's line).
TEST_F(TutorialOverlayTest, ADialogueOnTheOpenPopupIsReadAboveItAndItsPointerWaitsUnderIt) {
  GameObject* owner = GameObject::Create("QuestPopup");
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(owner, 6.0f);
  int collected = 0;
  layerui::MakeButton("Reward", layer.zoom, {0, -300, 0}, 200, 80, "Reward", [&] { ++collected; });
  client_.Frames(2);
  engine::ui::UICamera* popup = owner->GetComponentInChildren<engine::ui::UICamera>();
  ASSERT_NE(popup, nullptr);
  Ui().ShowOverOpenLayer(70);
  Appear();
  EXPECT_GT(TutorialUI::RootCamera()->depth(), popup->depth());
  Tap(0, -300);  // finishes the line: the popup's button lies under the dialogue
  EXPECT_EQ(collected, 0);
  EXPECT_EQ(Ui().current()->nTutorialId, 70);
  Tap(0, -300);  // the last line ends: the pointer comes
  ASSERT_TRUE(TutorialUI::IsShowing());
  ASSERT_EQ(Ui().current()->nTutorialId, 71);
  EXPECT_LT(TutorialUI::RootCamera()->depth(), popup->depth());
  EXPECT_TRUE(popup->TakesInput());
  Tap(0, -300);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(Ui().current()->nTutorialId, 71) << "the pointer waits for the popup to close";
  Ui().Hide();
  // Shown plainly, the same words wait under the popup, which keeps the finger.
  Ui().Show(70);
  Appear();
  EXPECT_LT(TutorialUI::RootCamera()->depth(), popup->depth());
  Tap(0, -300);
  EXPECT_EQ(collected, 2);
}
