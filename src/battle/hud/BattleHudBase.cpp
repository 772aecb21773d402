/*
 * Gives a battle a plain HUD: one result panel that is refilled for reward, defeat or victory, and
 * a written record of skill calls. The name of the open panel is the shared state; each press
 * checks it, hides the panel and hands control to the battle controller. With automatic answers
 * on, a delayed routine makes the same presses a player would, and a second routine leaves a
 * battle that has run too long.
 */
#include "battle/hud/BattleHudBase.h"

#include "battle/controller/CGameController.h"
#include "core/base/AutoAnswer.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"

using engine::GameObject;

namespace {

// The longest an unattended battle runs (real seconds).
constexpr float kLongestBattleSeconds = 600.0f;
// The battle speed of an unattended battle.
constexpr float kUnattendedSpeed = 3.0f;

// Looked up by tag on every use and null when the scene has no such object, so callers check the
// result.
CGameController* Controller() {
  GameObject* o = GameObject::FindWithTag("GameController");
  return o ? o->GetComponent<CGameController>() : nullptr;
}

}  // namespace

void BattleHudBase::Awake() {
  i_camera = layerui::MakeCamera(&gameObject(), 0.0f);
  const engine::Color text = engine::Color::FromBytes(0xe8, 0xec, 0xf4);
  // The plain result panel: a dark board with a title, its lines and one button that stands
  // for the panel's main button.
  i_objPanel = GameObject::Create("ResultPanel", &i_camera->gameObject());
  layerui::MakeSprite("Board", i_objPanel, {0, 0, 0}, 560, 640, "popup_board",
                      engine::Color::FromBytes(0x1c, 0x22, 0x33), 10);
  i_labelPanelTitle = layerui::MakeLabel("Title", i_objPanel, {0, 250, 0}, 520, 70, 44, 12,
                                         engine::Color::FromBytes(0xff, 0xd8, 0x6b));
  i_labelPanelText = layerui::MakeLabel("Text", i_objPanel, {0, 20, 0}, 520, 340, 30, 12, text);
  // One button serves the three panels, so its action is chosen from the panel name at the moment
  // of the press.
  layerui::MakeButton("Button", i_objPanel, {0, -240, 0}, 260, 80, "NEXT", [this] {
    if (m_strPanel == "OpenRewardPopup") PressNext();
    else if (m_strPanel == "OpenGameoverPopup") PressGiveUp();
    else if (m_strPanel == "OpenVictoryPopup") PressVictoryDone();
  });
  i_objPanel->SetActive(false);
  // The setting is read once here; panels shown later follow this member.
  m_isScripted = tavrik::AutoAnswer::enabled;
}

void BattleHudBase::ShowPanel(const std::string& panel, const std::string& title,
                              const std::vector<std::string>& lines) {
  m_listPopups.push_back(panel);
  m_strPanel = panel;
  std::string text;
  // The break goes in front of every line but the first: "give up", "retry" and "video" become
  // three rows with no empty one at the top.
  for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
  if (i_labelPanelTitle) i_labelPanelTitle->SetText(title);
  if (i_labelPanelText) i_labelPanelText->SetText(text);
  if (i_objPanel) i_objPanel->SetActive(true);
  engine::log::Trace("battle hud", "panel " + panel);
  // Started last, when the panel's name is already set, because the routine compares against that
  // name.
  if (m_isScripted) StartRoutine(CO_Press(panel));
}

void BattleHudBase::HidePanel() {
  // With the name cleared, every press handler returns at once, so a second press on the same
  // panel does nothing.
  m_strPanel.clear();
  if (i_objPanel) i_objPanel->SetActive(false);
}

void BattleHudBase::OpenRewardPopup(const std::vector<std::string>& drops) {
  m_listTokens = drops;
  std::vector<std::string> lines;
  for (const std::string& d : drops) lines.push_back(d);
  // An empty drop list still gets one row, so the panel does not look blank.
  if (lines.empty()) lines.push_back("no tokens");
  engine::log::Trace("battle", "reward popup with " + std::to_string(drops.size()) + " tokens");
  ShowPanel("OpenRewardPopup", "REWARD", lines);
}

void BattleHudBase::OpenGameoverPopup() {
  std::string retry = "retry";
  if (const CGameController* c = Controller()) retry = c->RetryPriceKey();
  ShowPanel("OpenGameoverPopup", "DEFEAT", {"give up", retry, "video"});
}

void BattleHudBase::OpenVictoryPopup() {
  const CGameManager& gm = CGameManager::Instance();
  std::vector<std::string> lines{"VICTORY"};
  if (gm.m_isStageAuto)
    lines.push_back(engine::ui::Format("auto repeat {0}/{1}", gm.m_nStageAutoCount, gm.m_nStageAutoMax));
  ShowPanel("OpenVictoryPopup", "VICTORY", lines);
}

void BattleHudBase::OpenVictoryPopup(int nTodayTotal, int nRecordFloor, int nRecordPoints, int nGetCoins) {
  ShowPanel("OpenVictoryPopup", "INFINITY",
            {engine::ui::Format("floors {0}", nRecordFloor), engine::ui::Format("points {0}", nRecordPoints),
             engine::ui::Format("today {0}", nTodayTotal), engine::ui::Format("coins {0}", nGetCoins)});
}

void BattleHudBase::PressNext() {
  if (m_strPanel != "OpenRewardPopup") return;
  // Hidden before the controller is called, so that a panel opened by that call is not closed
  // again here. The other handlers keep the same order.
  HidePanel();
  if (CGameController* c = Controller()) c->CheckQuest();
}

void BattleHudBase::PressGiveUp() {
  if (m_strPanel != "OpenGameoverPopup") return;
  HidePanel();
  if (CGameController* c = Controller()) c->PostGameOver();
}

void BattleHudBase::PressGemRetry() {
  if (m_strPanel != "OpenGameoverPopup") return;
  CGameController* c = Controller();
  // A refused retry leaves the panel open and its name set, so the player can still choose another
  // way out; the scripted press relies on this to notice the refusal.
  if (!c || !c->CheckRetry()) return;
  HidePanel();
  c->PostRetry();
}

void BattleHudBase::PressVideo() {
  if (m_strPanel != "OpenGameoverPopup") return;
  HidePanel();
  if (CGameController* c = Controller()) c->ShowRetryAd();
}

void BattleHudBase::PressVictoryDone() {
  if (m_strPanel != "OpenVictoryPopup") return;
  HidePanel();
  CGameController* c = Controller();
  if (!c) return;
  // During auto repeat the same button starts the next run instead of leaving the battle.
  if (CGameManager::Instance().m_isStageAuto) c->AutoReplay();
  else c->OnClickQuitButton();
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine BattleHudBase::CO_Press(std::string panel) {
  co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
  // If the panel was answered or replaced by a different one during the delay, this press no
  // longer applies.
  if (m_strPanel != panel) co_return;
  if (panel == "OpenRewardPopup") PressNext();
  else if (panel == "OpenVictoryPopup") PressVictoryDone();
  else if (panel == "OpenGameoverPopup") {
    switch (m_gameoverChoice) {
      case GameoverChoice::GIVE_UP: PressGiveUp(); break;
      case GameoverChoice::GEM_RETRY:
        PressGemRetry();
        // A retry that cannot be paid gives up.
        if (m_strPanel == panel) PressGiveUp();
        break;
      case GameoverChoice::VIDEO: PressVideo(); break;
    }
  }
}

void BattleHudBase::Start() {
  // With automatic answers off, the speed, the skills and the exit stay in the player's hands.
  if (!tavrik::AutoAnswer::enabled) return;
  // Nobody at the screen: the speed button at its fastest, and the battle left at its end.
  // Nobody taps the skill buttons either: the heroes cast by themselves.
  if (CGameController* c = Controller()) {
    c->FTimeScale(kUnattendedSpeed);
    c->AutoSkill(true);
  }
  StartRoutine(CO_AutoExit());
}

// ---------------------------------------------------------------------------------------------
// The record of the skill gauge, tooltip and cut-in

void BattleHudBase::ShowSkillTooltip(const ActiveSkillInfo* skill, int, bool, int nBlitzStep, float, float, float) {
  // A call without a skill is recorded with id 0.
  const int id = skill ? skill->nSkillId : 0;
  m_listSkillCalls.push_back(engine::ui::Format("ShowSkillTooltip {0} {1}", id, nBlitzStep));
}

void BattleHudBase::ShowSkillInsensityGage(CAIBaseScript&, int, float, float) {
  // Each new gauge starts its count of looks from zero.
  m_nGaugeLooks = 0;
  m_listSkillCalls.push_back("ShowSkillInsensityGage");
}

// Every call counts as one look, and the gauge reports a choice once the set number is reached:
// with 3 steps, two calls answer false and the third true.
bool BattleHudBase::IsSelectedSkillInsensity() { return ++m_nGaugeLooks >= m_nGaugeSteps; }

void BattleHudBase::ShowSkillPowerMessage(int nStep, bool) {
  m_listSkillCalls.push_back(engine::ui::Format("ShowSkillPowerMessage {0}", nStep));
}

void BattleHudBase::ShowSkillUI(const HeroInfo& hero, bool isTeam) {
  m_listSkillCalls.push_back(engine::ui::Format("ShowSkillUI {0} {1}", hero.nHeroId, isTeam ? 1 : 0));
}

void BattleHudBase::FinishLoadingScene() {
  const CGameController* c = Controller();
  // Restores the speed the controller holds, or normal speed when there is none.
  engine::Time::SetTimeScale(c ? c->m_fTimeScale : 1.0f);
  ++m_nFinishLoadingCount;
}

void BattleHudBase::Exit() {
  if (CGameController* c = Controller()) c->ExitBattle();
}

engine::Routine BattleHudBase::CO_AutoExit() {
  // With nobody at the screen the result popups answer by themselves and the battle's own road
  // leaves the scene; a battle that never ends, or whose road stops, is left after a long while.
  const float since = engine::Time::realtimeSinceStartup();
  co_await engine::WaitUntil([since] { return engine::Time::realtimeSinceStartup() - since > kLongestBattleSeconds; });
  // Asks again until the controller is gone or already exiting, since one request may not end the
  // battle.
  for (;;) {
    // While a full-screen step holds the time scale at 0, the exit waits for it to close.
    co_await engine::WaitUntil([] { return engine::Time::timeScale() != 0.0f; });
    co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
    CGameController* c = Controller();
    if (!c || c->IsExiting()) co_return;
    Exit();
  }
}
