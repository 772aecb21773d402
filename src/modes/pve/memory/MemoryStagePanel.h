// The memory stage lobby (lobby menu MEMORY_INFO): one panel with three views, the chapter cards
// (the chapter list chosen by the hero-data version), a chapter's stage list (MemorySubListPanel)
// and a stage's information with its team and start (MemoryStageInfoPanel). It reads the
// clear-reward counts and the story booster's time from the memory lobby's main answer and, when
// the lobby is entered again after a memory battle, reopens the chapter and the stage the result
// screen asked for.
#pragma once

#include <array>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/ui/UITween.h"
#include "lobby/LobbyPanel.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class MemoryChapterScript;
class MemorySubListPanel;
class MemoryStageInfoPanel;

class MemoryStagePanel : public LobbyPanel {
  ENGINE_COMPONENT(MemoryStagePanel, LobbyPanel)
 public:
  static constexpr int kCards = 12;
  static constexpr int kBoosterFactor = 5;
  // The view transitions' tween groups: to the stage list, back to the chapters, to the stage
  // information, back to the stage list.
  static constexpr int kToSubList = 10, kToChapters = 11, kToStageInfo = 12, kBackToSubList = 13;
  static constexpr float kTransitionSeconds = 0.2f;
  enum class View { CHAPTERS, SUB_LIST, STAGE_INFO };
  static void Bind(engine::ClassBinder<MemoryStagePanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);

  void OnActive() override;
  // Back from a battle the lobby opens here: the start-up popups it left show.
  void OnEntranceFinished() override { CheckPopupOnFirstEntrance(); }
  void OnBackKey() override;
  bool CloseInnerPopup() override;

  void GetStageList();
  void SetInfo(const std::string& answer);
  void Error(const std::string& answer);
  void EnterDetailStage(int chapterId);
  void EnterStageInfo(int stageId);
  void SuccessQuickPass();
  void OnClickDetailClose();
  void OnClickStageInfoClose();
  void OnClickBack();
  void OnClickBoosterShop();
  void ShowBoosterStatus();

  int count() const { return m_nCount; }
  int maxCount() const { return m_nMaxCount; }
  void SetCount(int n) { m_nCount = n; }
  int boosterTime() const { return m_nBoosterTime; }
  View view() const { return m_view; }
  int cardsShown() const;
  MemoryChapterScript* card(int i) const { return i >= 0 && i < kCards ? i_cards[i] : nullptr; }
  MemorySubListPanel* subList() const { return i_subList; }
  MemoryStageInfoPanel* stageInfo() const { return i_stageInfo; }
  bool boosterRunning() const;

  engine::ui::Sprite* i_spriteBooster = nullptr;
  engine::ui::Label* i_labelBoosterTime = nullptr;
  engine::ui::Label* i_labelNoBooster = nullptr;
  engine::ui::Label* i_labelBoosterFactor = nullptr;
  engine::GameObject* i_objBoosterPlus = nullptr;
  engine::ui::TweenScale* i_tweenBoosterFactor = nullptr;  // the running badge's pulse
  engine::ui::TweenScale* i_tweenBoosterTime = nullptr;

 protected:
  void Awake() override;

 private:
  void Show(View v);
  // Switches to a view by its group's tween: the view left hides, the target shows at once and
  // slides in a frame later.
  void Transition(View to, int group);
  engine::Routine PlayTransition(int group, engine::GameObject* target);
  engine::GameObject* ViewObject(View v) const;
  void TakeReturnTarget();
  void ShowFirstVisitGuide();
  engine::Routine UpdateTime();
  engine::Routine BackAfterError();

  engine::GameObject* i_objChapterView = nullptr;
  std::array<MemoryChapterScript*, kCards> i_cards{};
  MemorySubListPanel* i_subList = nullptr;
  MemoryStageInfoPanel* i_stageInfo = nullptr;
  int m_nCount = 0;
  int m_nMaxCount = 0;
  int m_nBoosterTime = 0;
  bool m_isCounting = false;
  View m_view = View::CHAPTERS;
  engine::RoutineHandle m_timer;
};

}  // namespace modes
