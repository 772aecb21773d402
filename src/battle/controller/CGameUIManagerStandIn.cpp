/*
 * Draws a plain battle HUD from lines of text and one result panel, and can see a battle through
 * with nobody at the screen. Results go through ShowPanel and messages through ShowBanner; a press
 * hides the panel and calls the controller's next step. m_strPanel names the open panel and gates
 * the presses, so a repeated press does nothing. The panel, banner and token routines check after
 * their wait whether what they were started for is still there. Update refreshes the mana and
 * skill lines.
 */
#include "battle/controller/CGameUIManagerStandIn.h"

#include <algorithm>

#include "battle/controller/CGameController.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "core/base/AutoAnswer.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"

using engine::GameObject;

namespace {

// CO_HideBanner compares the banner with this text to choose its wait, so any banner with the same
// words would also stay until the fight begins.
constexpr const char* kStartBanner = "BATTLE START";

// The longest an unattended battle runs (real seconds).
constexpr float kLongestBattleSeconds = 600.0f;
// The battle speed of an unattended battle.
constexpr float kUnattendedSpeed = 3.0f;

// Looked up by tag on each call and not kept, since the controller can be gone after a routine's
// wait. Null when there is none; callers have to check.
CGameController* Controller() {
  GameObject* o = GameObject::FindWithTag("GameController");
  return o ? o->GetComponent<CGameController>() : nullptr;
}

}  // namespace

void CGameUIManagerStandIn::Awake() {
  engine::ui::UICamera* cam = layerui::MakeCamera(&gameObject(), 0.0f);
  const engine::Color text = engine::Color::FromBytes(0xe8, 0xec, 0xf4);
  i_labelWave = layerui::MakeLabel("Wave", &cam->gameObject(), {0, 580, 0}, 400, 50, 30, 2, text);
  i_labelMana = layerui::MakeLabel("Mana", &cam->gameObject(), {0, -580, 0}, 400, 50, 30, 2,
                                   engine::Color::FromBytes(0x6f, 0xb6, 0xff));
  i_labelBanner = layerui::MakeLabel("Banner", &cam->gameObject(), {0, 300, 0}, 600, 100, 48, 2, text);
  i_labelSkill = layerui::MakeLabel("Skill", &cam->gameObject(), {0, 200, 0}, 600, 60, 36, 2,
                                    engine::Color::FromBytes(0xff, 0xd2, 0x4a));
  // The result panel: a dark board with a title, its lines and one button that stands for
  // the panel's main button.
  i_objPanel = GameObject::Create("ResultPanel", &cam->gameObject());
  layerui::MakeSprite("Board", i_objPanel, {0, 0, 0}, 560, 640, "popup_board",
                      engine::Color::FromBytes(0x1c, 0x22, 0x33), 10);
  i_labelPanelTitle = layerui::MakeLabel("Title", i_objPanel, {0, 250, 0}, 520, 70, 44, 12,
                                         engine::Color::FromBytes(0xff, 0xd8, 0x6b));
  i_labelPanelText = layerui::MakeLabel("Text", i_objPanel, {0, 20, 0}, 520, 340, 30, 12, text);
  // One button serves all the panels, so the press is chosen by the panel open at that moment. On
  // the game-over panel it gives up; the gem retry and the video are reached only through their
  // own Press methods.
  layerui::MakeButton("Button", i_objPanel, {0, -240, 0}, 260, 80, "NEXT", [this] {
    if (m_strPanel == "OpenRewardPopup") PressNext();
    else if (m_strPanel == "OpenGameoverPopup") PressGiveUp();
    else if (m_strPanel == "OpenVictoryPopup") PressVictoryDone();
  });
  i_objPanel->SetActive(false);
  // Awake sets this from AutoAnswer, so a SetScripted call counts only if it comes after Awake.
  m_isScripted = tavrik::AutoAnswer::enabled;
}

// The panel name is more than a label: the Press methods, the button and CO_Press compare it
// literally, so a new or renamed panel must be added in all of them.
void CGameUIManagerStandIn::ShowPanel(const std::string& panel, const std::string& title,
                                      const std::vector<std::string>& lines) {
  m_listPopups.push_back(panel);
  m_strPanel = panel;
  std::string text;
  // The line break goes in front of a line once there is text, so the result neither starts nor
  // ends with an empty row: "give up", "retry", "video" make three rows.
  for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
  if (i_labelPanelTitle) i_labelPanelTitle->SetText(title);
  if (i_labelPanelText) i_labelPanelText->SetText(text);
  if (i_objPanel) i_objPanel->SetActive(true);
  engine::log::Trace("battle hud", "panel " + panel);
  // Comes after m_strPanel is set, because CO_Press acts only while the name still matches.
  if (m_isScripted) StartRoutine(CO_Press(panel));
}

void CGameUIManagerStandIn::HidePanel() {
  // Clearing the name also disarms a CO_Press still waiting for this panel.
  m_strPanel.clear();
  if (i_objPanel) i_objPanel->SetActive(false);
}

void CGameUIManagerStandIn::OpenRewardPopup(const std::vector<std::string>& drops) {
  // Keeps the drops as given; the "no tokens" line below is for display and never shows up in
  // RewardTokens().
  m_listTokens = drops;
  std::vector<std::string> lines;
  for (const std::string& d : drops) lines.push_back(d);
  if (lines.empty()) lines.push_back("no tokens");
  ShowPanel("OpenRewardPopup", "REWARD", lines);
}

void CGameUIManagerStandIn::OpenGameoverPopup() {
  std::string retry = "retry";
  if (const CGameController* c = Controller()) retry = c->RetryPriceKey();
  ShowPanel("OpenGameoverPopup", "DEFEAT", {"give up", retry, "video"});
}

void CGameUIManagerStandIn::OpenVictoryPopup() {
  const CGameManager& gm = CGameManager::Instance();
  std::vector<std::string> lines{"VICTORY"};
  if (gm.m_isStageAuto)
    lines.push_back(engine::ui::Format("auto repeat {0}/{1}", gm.m_nStageAutoCount, gm.m_nStageAutoMax));
  ShowPanel("OpenVictoryPopup", "VICTORY", lines);
}

// Uses the same panel name as the other overload, so PressVictoryDone closes both kinds of
// victory.
void CGameUIManagerStandIn::OpenVictoryPopup(int nTodayTotal, int nRecordFloor, int nRecordPoints, int nGetCoins) {
  ShowPanel("OpenVictoryPopup", "INFINITY",
            {engine::ui::Format("floors {0}", nRecordFloor), engine::ui::Format("points {0}", nRecordPoints),
             engine::ui::Format("today {0}", nTodayTotal), engine::ui::Format("coins {0}", nGetCoins)});
}

void CGameUIManagerStandIn::PressNext() {
  if (m_strPanel != "OpenRewardPopup") return;
  // Hidden before the controller is called, here and in the other presses: a panel opened within
  // that call would otherwise be closed again at once.
  HidePanel();
  if (CGameController* c = Controller()) c->CheckQuest();
}

void CGameUIManagerStandIn::PressGiveUp() {
  if (m_strPanel != "OpenGameoverPopup") return;
  HidePanel();
  if (CGameController* c = Controller()) c->PostGameOver();
}

void CGameUIManagerStandIn::PressGemRetry() {
  if (m_strPanel != "OpenGameoverPopup") return;
  CGameController* c = Controller();
  // A retry that is refused leaves the panel open and its name set, which is how CO_Press notices
  // the failure.
  if (!c || !c->CheckRetry()) return;
  HidePanel();
  c->PostRetry();
}

void CGameUIManagerStandIn::PressVideo() {
  if (m_strPanel != "OpenGameoverPopup") return;
  HidePanel();
  if (CGameController* c = Controller()) c->ShowRetryAd();
}

void CGameUIManagerStandIn::PressVictoryDone() {
  if (m_strPanel != "OpenVictoryPopup") return;
  HidePanel();
  CGameController* c = Controller();
  if (!c) return;
  if (CGameManager::Instance().m_isStageAuto) c->AutoReplay();
  else c->OnClickQuitButton();
}

// Takes the name by value, because the routine reads it after the wait, when the caller's string
// may be gone.
engine::Routine CGameUIManagerStandIn::CO_Press(std::string panel) {
  co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
  // Someone may have pressed the button or another panel may have opened during the wait.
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

void CGameUIManagerStandIn::ShowStartMessage() { ShowBanner(kStartBanner); }

void CGameUIManagerStandIn::ShowBanner(const std::string& text) {
  m_strBanner = text;
  if (i_labelBanner) i_labelBanner->SetText(text);
  // Each banner gets its own number. If banner 1 appears at 0 s and banner 2 at 1 s, the first
  // timer ends at 2 s, sees 1 against 2 and leaves the text; the second clears it at 3 s.
  StartRoutine(CO_HideBanner(++m_nBanner));
}

engine::Routine CGameUIManagerStandIn::CO_HideBanner(int nBanner) {
  // The start banner stays through the intro, until the fight begins; the others 2 s.
  if (m_strBanner == kStartBanner)
    co_await engine::WaitUntil([] { return CGameManager::Instance().m_gameStatus != GameStatus::READY; });
  else co_await engine::WaitSeconds(2.0f);
  if (nBanner != m_nBanner) co_return;
  m_strBanner.clear();
  if (i_labelBanner) i_labelBanner->SetText("");
}

void CGameUIManagerStandIn::ShowDropTessar(GameObject* obj) {
  // Holds a Ref and not the pointer, as the token can be destroyed before the flight ends.
  StartRoutine(CO_DropFlight(engine::Ref<GameObject>(obj)));
}

engine::Routine CGameUIManagerStandIn::CO_DropFlight(engine::Ref<GameObject> token) {
  co_await engine::WaitSeconds(0.5f);
  // The token has reached the bag: it goes back to the pool and the battle goes on.
  if (GameObject* t = token.Get(); t && t->activeSelf()) {
    // The pool does not deactivate what it takes back, so this has to come first.
    t->SetActive(false);
    if (CGameSpawnSystem* pool = CGameSpawnSystem::Instance()) pool->ReturnObject(t);
  }
  // Runs even when the token is gone or already inactive; otherwise the battle would stay paused.
  if (CGameController* c = Controller()) c->PauseAll(false);
}

void CGameUIManagerStandIn::Start() {
  // Asks AutoAnswer itself and not m_isScripted, so SetScripted changes the popup presses but not
  // the speed, the self-casting or the timed exit.
  if (!tavrik::AutoAnswer::enabled) return;
  // Nobody at the screen: the speed button at its fastest, and the battle left at its end.
  // Nobody taps the skill buttons either: the heroes cast by themselves.
  if (CGameController* c = Controller()) {
    c->FTimeScale(kUnattendedSpeed);
    c->AutoSkill(true);
  }
  StartRoutine(CO_AutoExit());
}

void CGameUIManagerStandIn::Update() {
  if (engine::input::Input::GetBackKeyDown()) Exit();
  if (const CGameController* c = Controller(); c && i_labelMana)
    i_labelMana->SetText(engine::ui::Format("MANA {0}/{1}", c->m_nCurrentMana, c->m_nMaxMana));
  UpdateSkillLine();
}

// ---------------------------------------------------------------------------------------------
// The skill gauge, tooltip and cut-in

void CGameUIManagerStandIn::UpdateSkillLine() {
  if (!i_labelSkill) return;
  const bool casting = CGameManager::Instance().m_gameStatus == GameStatus::SKILL_TIME;
  // Forgets the text once the cast is over, so the next cast shows plain "SKILL" until its own
  // tooltip call arrives.
  if (!casting) m_strSkillText.clear();
  i_labelSkill->SetText(casting ? (m_strSkillText.empty() ? std::string("SKILL") : m_strSkillText) : std::string());
}

void CGameUIManagerStandIn::ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                                             float, float, float) {
  const int id = skill ? skill->nSkillId : 0;
  m_listSkillCalls.push_back(engine::ui::Format("ShowSkillTooltip {0} {1}", id, nBlitzStep));
  // A call that hides the tooltip is still recorded, but the cast line keeps its text until the
  // status leaves SKILL_TIME.
  if (!isShow) return;
  // Any step above 0 reads BLITZ, 0 reads GREAT and a negative step adds no word: skill 4291 at
  // level 3 with step 2 gives "SKILL 4291 Lv3 BLITZ".
  const char* grade = nBlitzStep > 0 ? "BLITZ" : nBlitzStep == 0 ? "GREAT" : "";
  m_strSkillText = engine::ui::Format("SKILL {0} Lv{1} {2}", id, nSkillLevel, grade);
}

void CGameUIManagerStandIn::ShowSkillInsensityGage(CAIBaseScript&, int, float, float) {
  m_nGaugeLooks = 0;
  m_listSkillCalls.push_back("ShowSkillInsensityGage");
}

// Each call counts as a look. With 10 steps the first nine give false and the tenth true, and it
// stays true until ShowSkillInsensityGage resets the count.
bool CGameUIManagerStandIn::IsSelectedSkillInsensity() { return ++m_nGaugeLooks >= m_nGaugeSteps; }

void CGameUIManagerStandIn::ShowSkillPowerMessage(int nStep, bool) {
  m_listSkillCalls.push_back(engine::ui::Format("ShowSkillPowerMessage {0}", nStep));
}

void CGameUIManagerStandIn::ShowSkillUI(const HeroInfo& hero, bool isTeam) {
  m_listSkillCalls.push_back(engine::ui::Format("ShowSkillUI {0} {1}", hero.nHeroId, isTeam ? 1 : 0));
}

void CGameUIManagerStandIn::SetWavePoint(int nWave, int nWaveCount) {
  if (i_labelWave) i_labelWave->SetText(engine::ui::Format("WAVE {0}/{1}", nWave, nWaveCount));
}

void CGameUIManagerStandIn::FinishLoadingScene() {
  const CGameController* c = Controller();
  // Takes the speed chosen in the controller, so a faster battle does not fall back to 1; that is
  // used only without a controller.
  engine::Time::SetTimeScale(c ? c->m_fTimeScale : 1.0f);
  ++m_nFinishLoadingCount;
}

void CGameUIManagerStandIn::Exit() {
  if (CGameController* c = Controller()) c->ExitBattle();
}

engine::Routine CGameUIManagerStandIn::CO_AutoExit() {
  // With nobody at the screen the result popups answer by themselves and the battle's own road
  // leaves the scene; a battle that never ends, or whose road stops, is left after a long while.
  const float since = engine::Time::realtimeSinceStartup();
  // Measured on the real clock, so neither the battle speed nor a pause stretches the limit.
  co_await engine::WaitUntil([since] { return engine::Time::realtimeSinceStartup() - since > kLongestBattleSeconds; });
  for (;;) {
    // No exit is asked for while the time scale is 0. Each round then waits, looks up the
    // controller again and repeats the request until it is exiting or gone, so one exit without
    // effect does not strand the battle.
    co_await engine::WaitUntil([] { return engine::Time::timeScale() != 0.0f; });
    co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
    CGameController* c = Controller();
    if (!c || c->IsExiting()) co_return;
    Exit();
  }
}
