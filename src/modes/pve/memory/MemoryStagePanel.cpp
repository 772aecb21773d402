/*
 * Switches the memory lobby between its chapters, one chapter's stage list and one stage's
 * information, and runs the story booster's countdown. OnActive shows the chapters and asks the
 * server for the lobby's state; SetInfo fills cards and booster badge from the answer, then
 * follows a return from battle and offers the first guide. m_view names the view on show and
 * decides where a back tap goes. Sub views get this panel as their owner and come back through its
 * OnClick methods, while rows, buttons and server answers reach it by method name.
 */
#include "modes/pve/memory/MemoryStagePanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/TutorialBackup.h"
#include "modes/pve/memory/MemoryChapterScript.h"
#include "modes/pve/memory/MemoryRules.h"
#include "modes/pve/memory/MemoryStageInfoPanel.h"
#include "modes/pve/memory/MemorySubListPanel.h"
#include "net/CWWWConnect.h"
#include "net/commands/MemoryCommands.h"
#include "net/services/CSDKManager.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr const char* kMemoryStagePanelArea = "memory";
// The step is what gets tested and marked done; the tutorial number below is what the overlay is
// asked to show.
constexpr int kTutorialStep = 83;
constexpr int kTutorial = 8901;
constexpr int kUnlockLevel = 10;     // the memory mode's unlock level
constexpr float kCardsTop = 290.0f;  // the first row clears the title row
constexpr float kCardStep = 128.0f;
constexpr float kSlide = 60.0f;  // how far a view slides in

void MemoryStagePanelToast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// Gives null both for an id missing from the table and for an entry that holds no stage.
StageInfo* Stage(int id) {
  auto* found = CGameManager::Instance().GameData().dicStageData.Find(id);
  return found && *found ? found->get() : nullptr;
}

}  // namespace

// These strings are used by the buttons made in Awake, by the server connection and by the booster
// shop, and the stage rows send EnterStageInfo and SuccessQuickPass. A renamed string has to
// change on both sides.
void MemoryStagePanel::Bind(engine::ClassBinder<MemoryStagePanel>& b) {
  using P = MemoryStagePanel;
  b.Method("GetStageList", &P::GetStageList);
  b.Method("SetInfo", &P::SetInfo);
  b.Method("Error", &P::Error);
  b.Method("EnterDetailStage", &P::EnterDetailStage);
  b.Method("EnterStageInfo", &P::EnterStageInfo);
  b.Method("SuccessQuickPass", &P::SuccessQuickPass);
  b.Method("OnClickDetailClose", &P::OnClickDetailClose);
  b.Method("OnClickStageInfoClose", &P::OnClickStageInfoClose);
  b.Method("OnClickBack", &P::OnClickBack);
  b.Method("OnClickBoosterShop", &P::OnClickBoosterShop);
}

GameObject* MemoryStagePanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::MEMORY_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<MemoryStagePanel>();
  return panel;
}

// The sub list and the stage information have to exist before their slides are attached, and Show
// comes last because it switches all three views.
void MemoryStagePanel::Awake() {
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  // The lobby's header and menu bar leave the band from 440 down to -515 of the screen.
  layerui::MakeSprite("Card", self, {0, -40, 0}, 700, 960, "panel_card", Color::FromBytes(0x24, 0x22, 0x38), 2);

  i_objChapterView = GameObject::Create("ChapterView", self);
  GameObject* view = i_objChapterView;
  layerui::MakeButton("BackButton", view, {-290, 400, 0}, 100, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  layerui::MakeLabel("Title", view, {-40, 400, 0}, 300, 44, 28, 12)->SetText(Localization::Get("MEMORY_TITLE"));
  // The story booster's badge.
  engine::ui::Button* booster = layerui::MakeButton("BoosterButton", view, {228, 400, 0}, 210, 60, "",
                                                    send("OnClickBoosterShop"), &i_labelNoBooster);
  i_spriteBooster = booster->gameObject().GetComponent<engine::ui::Sprite>();
  i_labelBoosterFactor = layerui::MakeLabel("Factor", &booster->gameObject(), {-50, 0, 0}, 60, 40, 24, 22,
                                            Color::FromBytes(0xff, 0xe0, 0x70));
  i_labelBoosterTime = layerui::MakeLabel("Time", &booster->gameObject(), {30, 0, 0}, 110, 36, 18, 22);
  // The "+" of the shop stands inside the badge, before its name.
  i_objBoosterPlus = &layerui::MakeLabel("Plus", &booster->gameObject(), {-90, 0, 0}, 18, 36, 24, 22)->gameObject();
  i_labelNoBooster->transform().SetLocalPosition({12, 0, 0});
  i_labelNoBooster->SetWidth(176);  // the name keeps inside the badge, after the "+"
  i_labelNoBooster->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_objBoosterPlus->GetComponent<engine::ui::Label>()->SetText("+");
  // Even cards stand at x -170, odd ones at 170, and each pair starts a row 128 lower. Card 5 is
  // odd and in row 2, so it stands at x 170, y 290 - 256 = 34. Cards stay hidden until SetInfo
  // gives them a chapter.
  for (int i = 0; i < kCards; ++i) {
    i_cards[i] = MemoryChapterScript::Make(*view, i);
    i_cards[i]->gameObject().transform().SetLocalPosition({i % 2 == 0 ? -170.0f : 170.0f,
                                                           kCardsTop - kCardStep * static_cast<float>(i / 2), 0});
    i_cards[i]->gameObject().SetActive(false);
  }
  i_subList = MemorySubListPanel::Make(*self, this);
  i_stageInfo = MemoryStageInfoPanel::Make(*self, this);
  // The views' slides: forward ones come in from the right, the ones back from the left.
  auto slide = [](GameObject& view, int group, float fromX) {
    // The slides start switched off and are told apart by group, as the sub list carries two: one
    // for coming from the chapters, one for coming back from a stage. Transition plays only the
    // group it is given.
    auto* t = view.AddComponent<engine::ui::TweenPosition>();
    t->from = {fromX, 0, 0};
    t->to = {0, 0, 0};
    t->duration = kTransitionSeconds;
    t->ease = engine::tween::Ease::EaseOutCubic;
    t->tweenGroup = group;
    t->SetEnabled(false);
  };
  slide(i_subList->gameObject(), kToSubList, kSlide);
  slide(*i_objChapterView, kToChapters, -kSlide);
  slide(i_stageInfo->gameObject(), kToStageInfo, kSlide);
  slide(i_subList->gameObject(), kBackToSubList, -kSlide);
  // The running booster's badge pulses, its multiplier and its time.
  auto pulse = [](GameObject& o) {
    auto* t = o.AddComponent<engine::ui::TweenScale>();
    t->from = {1, 1, 1};
    t->to = {1.12f, 1.12f, 1};
    t->duration = 0.6f;
    t->style = engine::ui::TweenStyle::PingPong;
    t->SetEnabled(false);
    return t;
  };
  i_tweenBoosterFactor = pulse(i_labelBoosterFactor->gameObject());
  i_tweenBoosterTime = pulse(i_labelBoosterTime->gameObject());
  Show(View::CHAPTERS);
}

// A new view has to be added here, in Show and in OnClickBack, since each of them lists the views
// itself.
GameObject* MemoryStagePanel::ViewObject(View v) const {
  switch (v) {
    case View::CHAPTERS: return i_objChapterView;
    case View::SUB_LIST: return &i_subList->gameObject();
    case View::STAGE_INFO: return &i_stageInfo->gameObject();
  }
  return nullptr;
}

// Hiding the stage information this way runs its OnDisable, which saves a changed team. If the
// view asked for is already on show, it is not hidden and only slides in again.
void MemoryStagePanel::Transition(View to, int group) {
  GameObject* leaving = ViewObject(m_view);
  GameObject* target = ViewObject(to);
  m_view = to;
  // The view left goes at once, so no two views' titles and buttons stand over each other while
  // the new one slides in.
  if (leaving != target) leaving->SetActive(false);
  // The reset comes while a newly opened view is still hidden, so it appears at the start of its
  // slide and not for a moment at its resting place. PlayTransition sets it moving a frame later.
  engine::ui::UITweener::ResetAll(target, group);
  target->SetActive(true);
  StartRoutine(PlayTransition(group, target));
}

engine::Routine MemoryStagePanel::PlayTransition(int group, GameObject* target) {
  co_await engine::NextFrame();
  for (engine::ui::UITweener* t : engine::ui::UITweener::Under(target, group)) t->PlayForward();
}

void MemoryStagePanel::Show(View v) {
  m_view = v;
  i_objChapterView->SetActive(v == View::CHAPTERS);
  i_subList->gameObject().SetActive(v == View::SUB_LIST);
  i_stageInfo->gameObject().SetActive(v == View::STAGE_INFO);
}

int MemoryStagePanel::cardsShown() const {
  int n = 0;
  for (auto* c : i_cards) n += c->gameObject().activeSelf() ? 1 : 0;
  return n;
}

// The booster time carries three states: 1 or more is the seconds left, 0 means none is running,
// and a negative value makes OnClickBoosterShop answer with the maintenance toast.
bool MemoryStagePanel::boosterRunning() const { return m_nBoosterTime >= 1; }

// Each opening starts at the chapters, whatever view was left; a return from battle moves on from
// there once the answer is in.
void MemoryStagePanel::OnActive() {
  Show(View::CHAPTERS);
  BeginEntrance();
  GetStageList();
}

// The booster shop gets this method by name too, so the booster time can be fetched again from
// there; SetInfo then runs through in full once more.
void MemoryStagePanel::GetStageList() {
  CWWWConnect::Instance().Connect(net::memory::StoryMainText(), &gameObject(), "SetInfo", "Error");
}

void MemoryStagePanel::SetInfo(const std::string& answer) {
  const auto a = net::memory::ReadStoryMain(answer);
  if (!a) {
    engine::log::Warning(kMemoryStagePanelArea, "the memory lobby's answer: " + a.error());
    return Error(answer);
  }
  m_nCount = a->count;
  m_nMaxCount = a->maxCount;
  m_nBoosterTime = a->boosterTime;
  // The chapters come from the user data's NHeroVersion, not from the server's answer; cards past
  // the end of the list are hidden.
  const std::vector<int> chapters = memory::ChapterList(CUserData::Instance().NHeroVersion());
  for (int i = 0; i < kCards; ++i) {
    const bool shown = static_cast<std::size_t>(i) < chapters.size();
    i_cards[i]->gameObject().SetActive(shown);
    if (shown) i_cards[i]->SetInfo(chapters[static_cast<std::size_t>(i)], this);
  }
  ShowBoosterStatus();
  TakeReturnTarget();
  ShowFirstVisitGuide();
}

void MemoryStagePanel::ShowFirstVisitGuide() {
  // The memory lobby's guide, once: the content event of the memory mode, the overlay, the step
  // marked done and the tutorial progress kept.
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // While another tutorial is showing, the step is not marked done, so the guide gets its chance
  // with a later answer.
  if (CUtils::IsDoneTutorial(kTutorialStep) || tutorial.IsShowing()) return;
  engine::log::Info(kMemoryStagePanelArea, "the memory lobby opens for the first time");
  CSDKManager::Instance().TJSetContentsEvent(kUnlockLevel);
  tutorial.ShowTutorial(kTutorial);
  CUserData::Instance().SetTutorialDone(kTutorialStep);
  lobby::SaveTutorialBackup();
}

void MemoryStagePanel::TakeReturnTarget() {
  // Back from a memory battle: the chapter, then the stage the result asked for, once.
  CGameManager& gm = CGameManager::Instance();
  // The targets are copied and set to 0 before a view is entered, so the next answer does not pull
  // the player back to the same stage. EnterDetailStage goes first because it gives the sub list
  // its chapter, the one OnClickStageInfoClose returns to.
  if (gm.m_nTargetStage != 0 && gm.m_nMemoryChapter != 0) {
    const int chapter = gm.m_nMemoryChapter, target = gm.m_nTargetStage;
    gm.m_nTargetStage = 0;
    gm.m_nMemoryChapter = 0;
    engine::log::Trace(kMemoryStagePanelArea, "returns to stage " + std::to_string(target));
    EnterDetailStage(chapter);
    EnterStageInfo(target);
  } else if (gm.m_nMemoryChapter != 0) {
    const int chapter = gm.m_nMemoryChapter;
    gm.m_nMemoryChapter = 0;
    EnterDetailStage(chapter);
  }
}

void MemoryStagePanel::Error(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  if (CLobbyUIManager* m = uiManager()) m->IsPanelSwitch(false);
  StartRoutine(BackAfterError());
}

// Leaves the lobby a second after the toast, but only if the player is still at the chapters;
// someone who has moved into another view by then stays there.
engine::Routine MemoryStagePanel::BackAfterError() {
  co_await engine::WaitSeconds(1.0f);
  if (m_view == View::CHAPTERS) OnClickBack();
}

void MemoryStagePanel::EnterDetailStage(int chapterId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A chapter that is not open yet ends here with a toast, before any view has changed.
  if (!memory::ChapterOpen(chapterId, CUserData::Instance().NHeroVersion()))
    return MemoryStagePanelToast("ALERT_NEW_MODE");
  Transition(View::SUB_LIST, kToSubList);
  i_subList->SetSubList(chapterId);
}

void MemoryStagePanel::EnterStageInfo(int stageId) {
  // The stage is looked up before the transition, so an unknown id leaves the present view as it
  // is.
  StageInfo* stage = Stage(stageId);
  if (!stage) {
    engine::log::Info(kMemoryStagePanelArea, "stage " + std::to_string(stageId) + " is not in the stage table");
    return;
  }
  Transition(View::STAGE_INFO, kToStageInfo);
  i_stageInfo->SetStageInfo(*stage);
}

void MemoryStagePanel::SuccessQuickPass() { i_subList->SuccessQuickPass(); }

void MemoryStagePanel::OnClickDetailClose() { Transition(View::CHAPTERS, kToChapters); }

// The list is filled again for its own chapter, so that it reflects the stages' present state.
void MemoryStagePanel::OnClickStageInfoClose() {
  Transition(View::SUB_LIST, kBackToSubList);
  i_subList->SetSubList(i_subList->chapterId());
}

// The two inner views handle back themselves: the stage information, for one, closes an open hero
// list before it calls OnClickStageInfoClose. Only the chapters view closes the whole panel.
void MemoryStagePanel::OnClickBack() {
  switch (m_view) {
    case View::CHAPTERS:
      CSoundManager::Instance().PlayUISound(UISound::CLOSE);
      if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
      break;
    case View::SUB_LIST: i_subList->OnClickBack(); break;
    case View::STAGE_INFO: i_stageInfo->OnClickBack(); break;
  }
}

void MemoryStagePanel::OnBackKey() { OnClickBack(); }

// True reports that something was closed: the hero list over a stage, or the choice popup of the
// sub list. The chapters view has nothing to close and gives false.
bool MemoryStagePanel::CloseInnerPopup() {
  if (m_view == View::STAGE_INFO) return i_stageInfo->CloseInventory();
  if (m_view == View::SUB_LIST && i_subList->choicePopupShown()) {
    i_subList->OnClickHideChoicePopup();
    return true;
  }
  return false;
}

// At 1 or more seconds the tap is only logged, below 0 it gives a toast, and at exactly 0 it opens
// the shop.
void MemoryStagePanel::OnClickBoosterShop() {
  if (m_nBoosterTime >= 1) {
    engine::log::Info(kMemoryStagePanelArea, "the story booster runs; its shop waits for its end");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nBoosterTime < 0) return MemoryStagePanelToast("SERVERERROR_MAINTENANCE_BBOOSTER");
  LobbyHooks::Current().neighbours.GemShopUI().ShowMBoosterShop(&gameObject(), "GetStageList");
}

void MemoryStagePanel::ShowBoosterStatus() {
  // An earlier countdown is stopped first; two running side by side would take two seconds off the
  // time each second.
  if (m_isCounting) {
    StopRoutine(m_timer);
    m_isCounting = false;
  }
  const bool running = m_nBoosterTime >= 1;
  i_spriteBooster->SetSpriteName(running ? "00_button_silver_gray_s" : "00_button_gold_brown_s");
  i_labelBoosterFactor->gameObject().SetActive(running);
  i_labelBoosterTime->gameObject().SetActive(running);
  i_objBoosterPlus->SetActive(!running);
  i_labelNoBooster->gameObject().SetActive(!running);
  i_labelNoBooster->SetText(Localization::Get("MEMORY_BOOSTER"));
  if (!running) {
    for (engine::ui::UITweener* t : {i_tweenBoosterFactor, i_tweenBoosterTime}) {
      // Back to the unpulsed size, whichever way the pulse was going.
      if (!t->forward()) t->Toggle();
      t->ResetToBeginning();
      t->SetEnabled(false);
    }
    return;
  }
  i_tweenBoosterFactor->PlayForward();
  i_tweenBoosterTime->PlayForward();
  i_labelBoosterFactor->SetText(Format("x{0}", kBoosterFactor));
  i_labelBoosterTime->SetText(CTimerManager::GetShortTimeString(m_nBoosterTime));
  m_isCounting = true;
  m_timer = StartRoutine(UpdateTime());
}

// Counts down once a second. With 2 left it shows 2, waits, shows 1, waits, then finds 0 and puts
// the badge back to its idle look.
engine::Routine MemoryStagePanel::UpdateTime() {
  for (;;) {
    if (m_nBoosterTime <= 0) {
      // Cleared before the call, because ShowBoosterStatus would otherwise stop m_timer, the very
      // routine this code is running in.
      m_isCounting = false;
      ShowBoosterStatus();
      co_return;
    }
    i_labelBoosterTime->SetText(CTimerManager::GetShortTimeString(m_nBoosterTime));
    m_nBoosterTime = std::max(0, m_nBoosterTime - 1);
    co_await engine::WaitSeconds(1.0f);
  }
}

}  // namespace modes
