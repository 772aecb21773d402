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

constexpr const char* kStartBanner = "BATTLE START";

// Real seconds the auto exit waits for the fight at most.
// The longest an unattended battle runs (real seconds), and how long after its end it waits
// for the result (game seconds).
constexpr float kLongestBattleSeconds = 600.0f;
constexpr float kResultWaitSeconds = 8.0f;
// The battle speed of an unattended battle.
constexpr float kUnattendedSpeed = 3.0f;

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
}

void CGameUIManagerStandIn::ShowStartMessage() { ShowBanner(kStartBanner); }

void CGameUIManagerStandIn::ShowBanner(const std::string& text) {
  m_strBanner = text;
  if (i_labelBanner) i_labelBanner->SetText(text);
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
  StartRoutine(CO_DropFlight(engine::Ref<GameObject>(obj)));
}

engine::Routine CGameUIManagerStandIn::CO_DropFlight(engine::Ref<GameObject> token) {
  co_await engine::WaitSeconds(0.5f);
  // The token has reached the bag: it goes back to the pool and the battle goes on.
  if (GameObject* t = token.Get(); t && t->activeSelf()) {
    t->SetActive(false);
    if (CGameSpawnSystem* pool = CGameSpawnSystem::Instance()) pool->ReturnObject(t);
  }
  if (CGameController* c = Controller()) c->PauseAll(false);
}

void CGameUIManagerStandIn::Start() {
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
  if (!casting) m_strSkillText.clear();
  i_labelSkill->SetText(casting ? (m_strSkillText.empty() ? std::string("SKILL") : m_strSkillText) : std::string());
}

void CGameUIManagerStandIn::ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                                             float, float, float) {
  const int id = skill ? skill->nSkillId : 0;
  m_listSkillCalls.push_back(engine::ui::Format("ShowSkillTooltip {0} {1}", id, nBlitzStep));
  if (!isShow) return;
  const char* grade = nBlitzStep > 0 ? "BLITZ" : nBlitzStep == 0 ? "GREAT" : "";
  m_strSkillText = engine::ui::Format("SKILL {0} Lv{1} {2}", id, nSkillLevel, grade);
}

void CGameUIManagerStandIn::ShowSkillInsensityGage(CAIBaseScript&, int, float, float) {
  m_nGaugeLooks = 0;
  m_listSkillCalls.push_back("ShowSkillInsensityGage");
}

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
  engine::Time::SetTimeScale(c ? c->m_fTimeScale : 1.0f);
  ++m_nFinishLoadingCount;
}

void CGameUIManagerStandIn::Exit() {
  if (CGameController* c = Controller()) c->ExitBattle();
}

engine::Routine CGameUIManagerStandIn::CO_AutoExit() {
  // With nobody at the screen the battle is fought to its end, and the battle is left once its
  // result is shown: the reward or game-over popup asked for, or a while after the end when
  // none comes (a lost tutorial battle). A battle that never ends leaves after a long while.
  // A leave asked for while the loading scene still holds the battle frozen is asked again.
  const float since = engine::Time::realtimeSinceStartup();
  co_await engine::WaitUntil([since] {
    return CGameManager::Instance().m_gameStatus == GameStatus::GAMEOVER ||
           engine::Time::realtimeSinceStartup() - since > kLongestBattleSeconds;
  });
  const float end = engine::Time::time();
  co_await engine::WaitUntil([this, end] {
    const bool shown = std::any_of(m_listPopups.begin(), m_listPopups.end(), [](const std::string& p) {
      return p == "OpenRewardPopup" || p == "OpenGameoverPopup" || p == "OpenVictoryPopup";
    });
    return shown || engine::Time::time() - end > kResultWaitSeconds;
  });
  for (;;) {
    co_await engine::WaitUntil([] { return engine::Time::timeScale() != 0.0f; });
    co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
    CGameController* c = Controller();
    if (!c || c->IsExiting()) co_return;
    Exit();
  }
}
