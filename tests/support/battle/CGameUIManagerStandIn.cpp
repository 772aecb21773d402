/*
 * Shows the battle's state as text lines on top of the shared HUD base, and builds a scene that
 * uses it. Calls from the battle set the wave, the banners and the skill text, while Update polls
 * the controller for mana and the game status for the cast line. Banners and reward tokens finish
 * in routines: a banner's routine checks its number before clearing, and a token's routine ends by
 * releasing the pause. Awake has to run before the labels exist, so the setters that write to a
 * label test it for null first.
 */
#include "support/battle/CGameUIManagerStandIn.h"

#include "battle/controller/CGameController.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/hud/BattleHooks.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "support/battle/CBattleOverlayStandIn.h"

using engine::GameObject;

namespace {

constexpr const char* kStartBanner = "BATTLE START";
const std::string kSkillWord = "SKILL", kNoLine;

}  // namespace

CGameController* CGameUIManagerStandIn::Controller() {
  // Kept once found: the HUD asks every frame, and a search walks every object of the scene.
  if (CGameController* kept = m_controller.Get();
      kept && !kept->IsDestroying() && kept->gameObject().activeInHierarchy())
    return kept;
  // Reached when nothing is kept yet, or when the kept controller is being destroyed or is
  // inactive. A failed search stores null, so the next call searches again.
  GameObject* o = GameObject::FindWithTag("GameController");
  CGameController* c = o ? o->GetComponent<CGameController>() : nullptr;
  m_controller = c;
  return c;
}

void CGameUIManagerStandIn::Awake() {
  // i_camera comes from the base class and is dereferenced on the next line, so the base's Awake
  // has to run first.
  BattleHudBase::Awake();
  GameObject* root = &i_camera->gameObject();
  const engine::Color text = engine::Color::FromBytes(0xe8, 0xec, 0xf4);
  i_labelWave = layerui::MakeLabel("Wave", root, {0, 580, 0}, 400, 50, 30, 2, text);
  i_labelMana = layerui::MakeLabel("Mana", root, {0, -580, 0}, 400, 50, 30, 2,
                                   engine::Color::FromBytes(0x6f, 0xb6, 0xff));
  i_labelBanner = layerui::MakeLabel("Banner", root, {0, 300, 0}, 600, 100, 48, 2, text);
  i_labelSkill = layerui::MakeLabel("Skill", root, {0, 200, 0}, 600, 60, 36, 2,
                                    engine::Color::FromBytes(0xff, 0xd2, 0x4a));
}

void CGameUIManagerStandIn::ShowStartMessage() { ShowBanner(kStartBanner); }

void CGameUIManagerStandIn::ShowBanner(const std::string& text) {
  // Set before the routine starts, because CO_HideBanner compares this text with kStartBanner to
  // choose its wait.
  m_strBanner = text;
  if (i_labelBanner) i_labelBanner->SetText(text);
  StartRoutine(CO_HideBanner(++m_nBanner));
}

engine::Routine CGameUIManagerStandIn::CO_HideBanner(int nBanner) {
  // The start banner stays through the intro, until the fight begins; the others 2 s.
  if (m_strBanner == kStartBanner)
    co_await engine::WaitUntil([] { return CGameManager::Instance().m_gameStatus != GameStatus::READY; });
  else co_await engine::WaitSeconds(2.0f);
  // If "BOSS" (number 2) replaces the start banner (number 1), routine 1 wakes, finds 2 and leaves
  // the text to routine 2.
  if (nBanner != m_nBanner) co_return;
  m_strBanner.clear();
  if (i_labelBanner) i_labelBanner->SetText("");
}

void CGameUIManagerStandIn::ShowDropTessar(GameObject* obj) {
  // The routine outlasts this call and the token may be destroyed in the meantime, hence the Ref.
  StartRoutine(CO_DropFlight(engine::Ref<GameObject>(obj)));
}

engine::Routine CGameUIManagerStandIn::CO_DropFlight(engine::Ref<GameObject> token) {
  // This wait runs in scaled time: at a time scale of 2 it lasts 0.25 real seconds, and at 0 it
  // would not end.
  co_await engine::WaitSeconds(0.5f);
  // The token has reached the bag: it goes back to the pool and the battle goes on.
  if (GameObject* t = token.Get(); t && t->activeSelf()) {
    // The activeSelf test above keeps a token that is already switched off from being handed to
    // the pool here.
    t->SetActive(false);
    if (CGameSpawnSystem* pool = CGameSpawnSystem::Instance()) pool->ReturnObject(t);
  }
  // Outside the token check on purpose: the battle has to resume even if the token is gone or
  // there is no pool.
  if (CGameController* c = Controller()) c->PauseAll(false);
}

void CGameUIManagerStandIn::Update() {
  if (engine::input::Input::GetBackKeyDown()) Exit();
  // The shown values start at -1, so a first reading of 0 mana still differs and gets written.
  if (const CGameController* c = Controller();
      c && i_labelMana && (c->m_nCurrentMana != m_nShownMana || c->m_nMaxMana != m_nShownMaxMana)) {
    m_nShownMana = c->m_nCurrentMana;
    m_nShownMaxMana = c->m_nMaxMana;
    i_labelMana->SetText(engine::ui::Format("MANA {0}/{1}", m_nShownMana, m_nShownMaxMana));
  }
  UpdateSkillLine();
}

void CGameUIManagerStandIn::UpdateSkillLine() {
  if (!i_labelSkill) return;
  const bool casting = CGameManager::Instance().m_gameStatus == GameStatus::SKILL_TIME;
  // Dropped outside a cast, so the next cast starts with the plain word instead of the previous
  // skill. Text set before the status becomes SKILL_TIME is lost too if an Update comes in
  // between.
  if (!casting) m_strSkillText.clear();
  const std::string& line = casting ? (m_strSkillText.empty() ? kSkillWord : m_strSkillText) : kNoLine;
  // This runs every frame, so the label is written just when its text differs.
  if (i_labelSkill->text() != line) i_labelSkill->SetText(line);
}

void CGameUIManagerStandIn::ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                                             float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime) {
  // The base gets hide calls as well; the return below affects the cast line alone.
  BattleHudBase::ShowSkillTooltip(skill, nSkillLevel, isShow, nBlitzStep, fBlitzPowerFactor, fManaCostFactor,
                                  fCoolTime);
  // Hiding the tooltip leaves the cast line as it is; UpdateSkillLine clears it when the cast
  // ends.
  if (!isShow) return;
  const int id = skill ? skill->nSkillId : 0;
  // A positive step reads BLITZ, 0 reads GREAT and a negative one adds no grade. Skill 12 at level
  // 3 with step 0 gives "SKILL 12 Lv3 GREAT"; a null skill shows id 0.
  const char* grade = nBlitzStep > 0 ? "BLITZ" : nBlitzStep == 0 ? "GREAT" : "";
  m_strSkillText = engine::ui::Format("SKILL {0} Lv{1} {2}", id, nSkillLevel, grade);
}

void CGameUIManagerStandIn::SetWavePoint(int nWave, int nWaveCount) {
  if (i_labelWave) i_labelWave->SetText(engine::ui::Format("WAVE {0}/{1}", nWave, nWaveCount));
}

void BuildStandInBattleScene() {
  GameObject* controller = GameObject::Create("GameController");
  controller->SetTag("GameController");
  controller->AddComponent<CGameController>();
  GameObject::Create("GameSpawnSystem")->AddComponent<CGameSpawnSystem>();
  GameObject* ui = GameObject::Create("UIManager");
  // The tag differs from the object's name, so a search by tag needs "GameUIManager" and one by
  // name "UIManager".
  ui->SetTag("GameUIManager");
  ui->AddComponent<CGameUIManagerStandIn>();
  // A hook that is already set is kept, so a test can install its own overlay first, for example
  // one with other close seconds.
  if (!BattleHooks::Current().tutorialOverlay) CBattleOverlayStandIn::Install(CBattleOverlayStandIn::Kind::TUTORIAL);
  if (!BattleHooks::Current().storyOverlay) CBattleOverlayStandIn::Install(CBattleOverlayStandIn::Kind::STORY);
}
