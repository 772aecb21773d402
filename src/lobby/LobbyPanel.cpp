/*
 * Runs a lobby panel's opening and its back key. BeginEntrance notes the manager's state and
 * starts EntranceRoutine, which either waits one frame under the cover or plays the entrance
 * tweens, then calls FinishEntrance. The switch lock is released by the tweens' callbacks, or by
 * the routine itself when no tween can do it. FinishEntrance fades the cover after a first
 * entrance, calls the panel's hook and opens a pending route on the main menu.
 */
#include "lobby/LobbyPanel.h"

#include <vector>

#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/input/Input.h"
#include "engine/ui/UITween.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyScene.h"

using namespace engine;
using namespace engine::ui;

CLobbyUIManager* LobbyPanel::uiManager() const { return CLobbyUIManager::Find(); }

// With a slide distance of 1280 the panel enters from x 1280 to 0 and leaves from 0 to -1280. Both
// tweens start disabled, so adding them moves nothing.
void LobbyPanel::AddSlideTweens(engine::GameObject& panel, float seconds) {
  auto* enter = panel.AddComponent<engine::ui::TweenPosition>();
  enter->from = engine::Vec3{CLobbyUIManager::SlideDistance(), 0, 0};
  enter->to = engine::Vec3{0, 0, 0};
  enter->duration = seconds;
  enter->ease = engine::tween::Ease::EaseOutCubic;
  enter->tweenGroup = kEntranceGroup;
  enter->SetEnabled(false);
  AddExitSlide(panel, seconds);
}

void LobbyPanel::AddExitSlide(engine::GameObject& panel, float seconds) {
  auto* leave = panel.AddComponent<engine::ui::TweenPosition>();
  leave->from = engine::Vec3{0, 0, 0};
  leave->to = engine::Vec3{-CLobbyUIManager::SlideDistance(), 0, 0};
  leave->duration = seconds;
  leave->ease = engine::tween::Ease::EaseInCubic;
  leave->tweenGroup = kExitGroup;
  leave->SetEnabled(false);
}

void LobbyPanel::BeginEntrance() {
  CLobbyUIManager* manager = uiManager();
  // Both flags are copied now, since the manager's own may be cleared before the panel asks.
  m_isFirstEntrance = manager && manager->m_isFirstPanel;
  m_isSwitchOpening = manager && manager->IsPanelSwitch();
  // The lobby's first panel stands at its place under the cover, which fades off it; any later
  // panel comes in by its entrance tweens.
  if (m_isFirstEntrance) manager->SetBlackPanel(false);
  else UITweener::ResetAll(&gameObject(), kEntranceGroup);
  // A reopening during a running entrance must not leave two routines driving the same tweens.
  StopRoutine("EntranceRoutine");
  StartRoutine("EntranceRoutine");
}

void LobbyPanel::ReleaseSwitch() {
  if (CLobbyUIManager* m = uiManager()) m->IsPanelSwitch(false);
}

// A destroyed tween gives null through its Ref and counts as finished, so the wait cannot hang on
// it.
bool LobbyPanel::EntrancePlaying() const {
  for (const Ref<UITweener>& t : m_entrance)
    if (UITweener* tw = t.Get(); tw && tw->enabled()) return true;
  return false;
}

void LobbyPanel::ArmEntrance() {
  m_entrance.clear();
  Ref<LobbyPanel> self(this);
  for (UITweener* t : UITweener::Under(&gameObject(), kEntranceGroup, true)) {
    m_entrance.emplace_back(t);
    // Callbacks of an earlier opening are dropped, else they would pile up with each entrance.
    t->onFinished.clear();
    t->AddOnFinished([self] {
      if (LobbyPanel* p = self.Get()) p->ReleaseSwitch();
    });
  }
}

// Plain locals only: the routine keeps its state in members.
Routine LobbyPanel::EntranceRoutine() {
  if (m_isFirstEntrance) {
    // The first panel since the lobby opened: one frame to lay it out under the cover, then the
    // cover's fade plays at once (the panel is not held black through a slide) and the switch
    // ends.
    m_entrance.clear();
    co_await NextFrame();
    ReleaseSwitch();
    FinishEntrance();
    co_return;
  }
  ArmEntrance();
  // One tween starts per frame: with three, the last starts on the third frame.
  for (std::size_t i = 0; i < m_entrance.size(); ++i) {
    co_await NextFrame();
    if (UITweener* t = m_entrance[i].Get()) t->PlayForward();
  }
  if (m_entrance.empty()) {
    co_await NextFrame();
    ReleaseSwitch();
  }
  while (EntrancePlaying()) co_await NextFrame();
  FinishEntrance();
}

void LobbyPanel::FinishEntrance() {
  if (CLobbyUIManager* manager = uiManager(); manager && manager->m_isFirstPanel) {
    manager->SetBlackPanel(true);
    manager->m_isFirstPanel = false;
  }
  OnEntranceFinished();
  // Cleared only after the hook, because CheckPopupOnFirstEntrance reads it there.
  m_isFirstEntrance = false;
  if (CLobbyUIManager* manager = uiManager(); manager && manager->CurrentManu() == LobbyMenu::MAIN)
    lobby::OpenPendingRoute();
}

bool LobbyPanel::TakeSwitchOpening() {
  const bool opening = m_isSwitchOpening;
  m_isSwitchOpening = false;
  return opening;
}

void LobbyPanel::CheckPopupOnFirstEntrance() {
  if (!m_isFirstEntrance) return;
  m_isFirstEntrance = false;
  if (CLobbyUIManager* manager = uiManager()) manager->CheckPopup();
}

void LobbyPanel::OnBackKey() {
  // An inner popup uses up the key press, so the panel itself stays open until another one.
  if (CloseInnerPopup()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* manager = uiManager()) manager->ClosePanel();
}

void LobbyPanel::Update() {
  if (!input::Input::GetBackKeyDown()) return;
  CLobbyUIManager* manager = uiManager();
  if (!manager || !CUtils::IsCollisionEnabled(manager->i_uiCamera)) return;
  if (CUserData::Instance().userInfoData.isTutorial) return;
  if (CGameManager::Instance().IsBackButtonLock()) return;
  OnBackKey();
}
