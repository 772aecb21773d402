// The HUD's result screens: the reward-token picking, the game over and the victory.
#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameRButtonScript.h"
#include "battle/hud/GameRewardPopupDetail.h"
#include "battle/hud/GameoverDetail.h"
#include "battle/hud/results/InfinityResultDetail.h"
#include "battle/hud/results/MemoryResultDetail.h"
#include "battle/hud/results/VictoryDetail.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

using engine::GameObject;

// Each screen is built once and kept inactive; opening it later activates and fills the same
// object. The callbacks capture this, so the screens must not outlive the HUD.
void CGameUIManager::BuildResultScreens(GameObject* root) {
  GameObject* reward = GameObject::Create("RewardPopup", root);
  i_objRewardPopup = reward->AddComponent<GameRewardPopupDetail>();
  i_objRewardPopup->onNext = [this] { PressNext(); };
  reward->SetActive(false);

  GameObject* gameover = GameObject::Create("GameoverPopup", root);
  i_objGameoverPopup = gameover->AddComponent<GameoverDetail>();
  i_objGameoverPopup->onRetry = [this] { PressGemRetry(); };
  i_objGameoverPopup->onAd = [this] { PressVideo(); };
  i_objGameoverPopup->onGiveUp = [this] { PressGiveUp(); };
  gameover->SetActive(false);

  // A memory stage's victory leaves and repeats as the stage victory does.
  GameObject* memory = GameObject::Create("MemoryVictoryPopup", root);
  i_objMemoryVictoryPopup = memory->AddComponent<MemoryResultDetail>();
  i_objMemoryVictoryPopup->onLeave = [this] {
    // Looked up when pressed, not when wired: the stage victory and its onLeave are created
    // further down, after this lambda.
    if (i_objVictoryPopup && i_objVictoryPopup->onLeave) i_objVictoryPopup->onLeave();
  };
  i_objMemoryVictoryPopup->onAutoReplay = [this] { PressVictoryDone(); };
  memory->SetActive(false);

  GameObject* victory = GameObject::Create("VictoryPopup", root);
  i_objVictoryPopup = victory->AddComponent<VictoryDetail>();
  i_objVictoryPopup->onLeave = [this] {
    // A press that arrives while another panel is open, or none, is dropped, so the controller is
    // not told to quit twice.
    if (OpenPanel() != "OpenVictoryPopup") return;
    HidePanel();
    if (CGameController* c = Controller()) c->OnClickQuitButton();
  };
  i_objVictoryPopup->onAutoReplay = [this] { PressVictoryDone(); };
  victory->SetActive(false);

  GameObject* infinity = GameObject::Create("InfinityResult", root);
  i_objInfinityResult = infinity->AddComponent<InfinityResultDetail>();
  infinity->SetActive(false);
}

// The shared last step of opening a screen; callers activate and fill the screen first.
// m_listPopups gathers the names in order, while m_strPanel holds the latest.
void CGameUIManager::OpenScreen(const std::string& panel) {
  m_listPopups.push_back(panel);
  m_strPanel = panel;
  if (panel == "OpenVictoryPopup") HidePlayWidgets();
  engine::log::Trace("battle hud", "panel " + panel);
  if (!m_isScripted) return;
  // In a scripted run, a panel other than the victory gets its press routine straight away. The
  // victory first waits for its phases in CO_PressVictory, and with s_isResultHeld set it is not
  // pressed from here at all.
  if (panel != "OpenVictoryPopup") StartRoutine(CO_Press(panel));
  else if (!s_isResultHeld) StartRoutine(CO_PressVictory());
}

void CGameUIManager::HidePlayWidgets() {
  // A result screen takes the whole screen: the battle's own widgets (slots, AUTO and speed,
  // tokens, names, timers, gauges) would show through its panel, so they go while it shows. The
  // screens themselves are the camera's children named as panels and results.
  auto* cam = gameObject().GetComponentInChildren<engine::ui::UICamera>(false);
  // Without an active UI camera there is no root to walk, so nothing is hidden.
  if (!cam) return;
  const engine::Transform& root = cam->transform();
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    GameObject& child = root.GetChild(i)->gameObject();
    const std::string& name = child.name();
    const auto endsWith = [&name](std::string_view end) {
      // The size test has to come first. For a name of 3 characters and the ending "Popup", 3 - 5
      // would wrap around to a huge position and compare would throw.
      return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    // What gets hidden here is not recorded, so this function offers no way to bring exactly those
    // widgets back.
    if (!child.activeSelf() || endsWith("Popup") || endsWith("Result")) continue;
    child.SetActive(false);
  }
}

engine::Routine CGameUIManager::CO_PressVictory() {
  // Nobody at the screen: let the victory play its phases (heroes, tokens) to the buttons, a
  // level-up screen closing by itself, then press as the plain panel is pressed; a screen that never
  // gets there is pressed after kVictoryWaitSeconds of real time.
  const float until = engine::Time::realtimeSinceStartup() + kVictoryWaitSeconds;
  // The screens are told apart by which object is active, since they share one panel name.
  // Infinity and memory are ready at status 2, the stage victory at 3. The condition also acts:
  // while a level-up screen is showing, each check presses its next button.
  co_await engine::WaitUntil([this, until] {
    if (i_objInfinityResult && i_objInfinityResult->gameObject().activeSelf())
      return i_objInfinityResult->m_nStatus == 2 || engine::Time::realtimeSinceStartup() >= until;
    if (i_objVictoryPopup && i_objVictoryPopup->i_objLevelUp &&
        i_objVictoryPopup->i_objLevelUp->gameObject().activeInHierarchy())
      i_objVictoryPopup->i_objLevelUp->OnClickNext();
    if (i_objMemoryVictoryPopup && i_objMemoryVictoryPopup->gameObject().activeSelf())
      return i_objMemoryVictoryPopup->m_nStatus == 2 || engine::Time::realtimeSinceStartup() >= until;
    // With no stage victory object there is nothing to wait for, and the press follows at once.
    return !i_objVictoryPopup || i_objVictoryPopup->m_nStatus == 3 || engine::Time::realtimeSinceStartup() >= until;
  });
  StartRoutine(CO_Press("OpenVictoryPopup"));
}

// Hides all the screens without asking which one is open, so callers need not know. Modes with a
// result object of their own override this, switch that object off and then call it.
void CGameUIManager::HidePanel() {
  if (i_objRewardPopup) i_objRewardPopup->gameObject().SetActive(false);
  if (i_objGameoverPopup) i_objGameoverPopup->Hide();
  if (i_objMemoryVictoryPopup) i_objMemoryVictoryPopup->gameObject().SetActive(false);
  if (i_objVictoryPopup) i_objVictoryPopup->gameObject().SetActive(false);
  if (i_objInfinityResult) i_objInfinityResult->gameObject().SetActive(false);
  BattleHudBase::HidePanel();
}

void CGameUIManager::OpenRewardPopup(const std::vector<std::string>& drops) {
  // Stored before the null test, so the drops are kept on both paths.
  m_listTokens = drops;
  if (!i_objRewardPopup) {
    BattleHudBase::OpenRewardPopup(drops);
    return;
  }
  i_objRewardPopup->gameObject().SetActive(true);
  i_objRewardPopup->SetDrops(drops);
  OpenScreen("OpenRewardPopup");
}

void CGameUIManager::OpenGameoverPopup() {
  if (!i_objGameoverPopup) {
    BattleHudBase::OpenGameoverPopup();
    return;
  }
  i_objGameoverPopup->gameObject().SetActive(true);
  i_objGameoverPopup->gameObject().SendMessage("ShowGameover", {}, true);
  OpenScreen("OpenGameoverPopup");
}

void CGameUIManager::OpenVictoryPopup() {
  if (!i_objVictoryPopup) {
    BattleHudBase::OpenVictoryPopup();
    return;
  }
  // A memory stage has its own victory screen.
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  // The memory screen is chosen if the stage is known, its type is MEMORY and the screen was
  // built. Otherwise the stage victory shows, which the test above has proved to exist.
  GameObject& screen = stage && stage->nStageType == StageType::MEMORY && i_objMemoryVictoryPopup
                           ? i_objMemoryVictoryPopup->gameObject()
                           : i_objVictoryPopup->gameObject();
  screen.SetActive(true);
  screen.SendMessage("ShowVictory", {}, true);
  if (i_objStageAuto) i_objStageAuto->gameObject().SetActive(false);
  OpenScreen("OpenVictoryPopup");
}

// Registers under the same name as the stage victory, so hiding the widgets and the scripted press
// work unchanged for this result.
void CGameUIManager::OpenVictoryPopup(int nTodayTotal, int nRecordFloor, int nRecordPoints, int nGetCoins) {
  if (!i_objInfinityResult) {
    BattleHudBase::OpenVictoryPopup(nTodayTotal, nRecordFloor, nRecordPoints, nGetCoins);
    return;
  }
  i_objInfinityResult->gameObject().SetActive(true);
  i_objInfinityResult->ShowResult(nTodayTotal, nRecordFloor, nRecordPoints, nGetCoins);
  OpenScreen("OpenVictoryPopup");
}
