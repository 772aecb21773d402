/*
 * Runs two small parts of the battle screen: the auto and speed buttons, and the auto-repeat
 * display. The buttons are built in Awake; Start then settles the locks before SetUI, which reads
 * them to paint the faces and to bring back the stored booster. Presses act on the battle's
 * controller, found by tag and kept once found. The repeat display shares no state with the
 * buttons: it follows the repeat flag in CGameManager, hiding itself when that is off and clearing
 * it on Stop.
 */
#include "battle/hud/GameRButtonScript.h"

#include <functional>
#include <utility>

#include "battle/controller/CGameController.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace {

constexpr const char* kAutoOn = "play_body_btt_auto_on";
constexpr const char* kAutoOff = "play_body_btt_auto_off";
constexpr const char* k2xOn = "play_body_btt_2x_on";
constexpr const char* k2xOff = "play_body_btt_2x_off";

StageType CurrentStageType() {
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  // With no current stage the battle counts as NORMAL, so no arena rule applies.
  return stage ? stage->nStageType : StageType::NORMAL;
}

bool IsArenaLike(StageType type) { return type == StageType::ARENA || type == StageType::SKY_ARENA; }

bool IsTestArena() {
  return CurrentStageType() == StageType::ARENA &&
         CGameManager::Instance().ArenaType() == GameRButtonScript::kTestArenaType;
}

}  // namespace

CGameController* GameRButtonScript::Controller() {
  // While none is found each call looks again, so a controller that appears after this Awake is
  // still picked up later.
  if (!m_gameController) {
    GameObject* o = GameObject::FindWithTag("GameController");
    m_gameController = o ? o->GetComponent<CGameController>() : nullptr;
  }
  return m_gameController;
}

void GameRButtonScript::Awake() {
  Build();
  Controller();
}

void GameRButtonScript::Build() {
  if (i_spriteAuto) return;
  // The face is the button: the player sees what it does (on or off), and a locked face keeps
  // its look under a small lock badge in its corner.
  auto face = [this](const char* name, float x, const char* sprite, std::function<void()> press, GameObject*& lock) {
    engine::ui::Sprite* s = layerui::MakeSprite(name, &gameObject(), {x, 0, 0}, 96, 96, sprite, Color::White(), 20);
    s->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(std::move(press));
    // The badge is filled into the caller's field through the lock reference. It hangs 4 units
    // over the face's edges: its centre is at 32, half its size is 20, and the face ends at 48.
    lock = &layerui::MakeSprite("Lock", &s->gameObject(), {32, 32, 0}, 40, 40, "play_body_btt_lock", Color::White(), 22)
                ->gameObject();
    lock->SetActive(false);
    return s;
  };
  i_spriteAuto = face(
      "AUTO", -56, kAutoOff, [this] { OnClickAuto(); }, i_objLockAuto);
  i_sprite2x = face(
      "x2", 56, k2xOff, [this] { OnClick2x(); }, i_objLock2x);
}

void GameRButtonScript::Start() {
  ApplyLocks();
  SetUI();
}

void GameRButtonScript::ApplyLocks() {
  // Both flags are cleared first, so a second call can also lift a lock.
  m_isLockAuto = false;
  m_isLock2x = false;
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  if (CUserData::Instance().userInfoData.isTutorial) {
    m_isLockAuto = true;
    if (i_spriteAuto) i_spriteAuto->SetSpriteName(kAutoOff);
    // In the tutorial the speed button is locked up to stage 1011; stage 1012, or no current
    // stage, leaves it free.
    if (stage && stage->nId <= 1011) {
      m_isLock2x = true;
      if (i_sprite2x) i_sprite2x->SetSpriteName(k2xOff);
    }
  } else if (IsArenaLike(CurrentStageType())) {
    // Those modes always play by themselves.
    m_isLockAuto = true;
    if (i_spriteAuto) i_spriteAuto->SetSpriteName(kAutoOn);
  }
}

void GameRButtonScript::SetUI() {
  if (i_objLockAuto) i_objLockAuto->SetActive(m_isLockAuto);
  // A locked auto face keeps the look ApplyLocks gave it: on in the arenas, off in the tutorial.
  if (!m_isLockAuto && i_spriteAuto)
    i_spriteAuto->SetSpriteName(CUserData::Instance().userInfoData.isAutoPlay ? kAutoOn : kAutoOff);
  if (i_objLock2x) i_objLock2x->SetActive(m_isLock2x);
  if (m_isLock2x) return;
  const engine::StoredSettings& settings = engine::StoredSettings::Current();
  // SetBoosterMode is a switch, so this relies on m_isBoosterMode still being false, as it is at
  // Start; called with the booster on, it would turn it off.
  if (settings.HasKey(kBoosterKey) && settings.GetInt(kBoosterKey) == 1) SetBoosterMode();
}

void GameRButtonScript::OnClickAuto() {
  if (m_isLockAuto) {
    if (CUserData::Instance().userInfoData.isTutorial) ToastUI::Instance().Show(Localization::Get("TUTORIAL_LOCK"));
    else if (IsArenaLike(CurrentStageType())) ToastUI::Instance().Show(Localization::Get("ARENA_AUTO_LOCK"));
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  CGameController* c = Controller();
  if (!c) return;
  const bool on = !c->AutoSkill();
  c->AutoSkill(on);
  if (i_spriteAuto) i_spriteAuto->SetSpriteName(on ? kAutoOn : kAutoOff);
}

void GameRButtonScript::OnClick2x() {
  if (m_isLock2x) {
    ToastUI::Instance().Show(Localization::Get("TUTORIAL_LOCK"));
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  SetBoosterMode();
}

// Flips the booster and stores the new state, which SetUI reads to restore it. Setting and face
// change even without a controller; the speed needs one. An ordinary battle goes from 1 to 1.5 and
// back to 1; a test arena running at 1 goes to 10 and, on switching off, to 1.5.
void GameRButtonScript::SetBoosterMode() {
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  CGameController* c = Controller();
  if (m_isBoosterMode) {
    settings.SetInt(kBoosterKey, 0);
    if (i_sprite2x) i_sprite2x->SetSpriteName(k2xOff);
    m_isBoosterMode = false;
    if (c) c->FTimeScale(IsTestArena() ? kBoosterSpeed : 1.0f);
  } else {
    settings.SetInt(kBoosterKey, 1);
    if (i_sprite2x) i_sprite2x->SetSpriteName(k2xOn);
    m_isBoosterMode = true;
    // A speed already changed (an unattended run's, a test arena's) stays as it is.
    if (c && c->FTimeScale() == 1.0f) c->FTimeScale(IsTestArena() ? kTestArenaBoosterSpeed : kBoosterSpeed);
  }
  settings.Save();
}

// ---------------------------------------------------------------------------------------------
// The auto-repeat display

std::string StageAutoUI::ProcessText(int nCount, int nMax) {
  return engine::ui::Format("{0} ({1}/{2})", Localization::Get("STAGE_AUTO_PROCESS"), nCount, nMax);
}

void StageAutoUI::Awake() { Build(); }

void StageAutoUI::Build() {
  if (i_labelUI) return;
  layerui::MakeSprite("Back", &gameObject(), {0, 0, 0}, 420, 64, "play_auto_bg", Color(0, 0, 0, 0.6f), 20);
  i_labelUI = layerui::MakeLabel("Text", &gameObject(), {-50, 0, 0}, 300, 50, 26, 21,
                                 Color::FromBytes(0xff, 0xf0, 0xa0));
  layerui::MakeButton("Stop", &gameObject(), {160, 0, 0}, 90, 50, "STOP", [this] { OnClickStop(); });
}

// The count is read on enabling, so the text stands until the object is enabled again.
void StageAutoUI::OnEnable() {
  const CGameManager& gm = CGameManager::Instance();
  if (i_labelUI) i_labelUI->SetText(ProcessText(gm.m_nStageAutoCount, gm.m_nStageAutoMax));
  if (!gm.m_isStageAuto) gameObject().SetActive(false);
}

// Polls the flag, so the display goes away whoever ends the repeat.
void StageAutoUI::Update() {
  if (!CGameManager::Instance().m_isStageAuto) gameObject().SetActive(false);
}

void StageAutoUI::SetReceiver(GameObject* objReceiver, const std::string& strOkFunction) {
  m_objReceiver = engine::Ref<GameObject>(objReceiver);
  m_strOkFunction = strOkFunction;
}

void StageAutoUI::OnClickStop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // Cleared before the message goes out, so the receiver already finds the repeat ended. With no
  // receiver or an empty function name, the press just ends the repeat and hides the display.
  CGameManager::Instance().m_isStageAuto = false;
  if (GameObject* r = m_objReceiver.Get(); r && !m_strOkFunction.empty()) r->SendMessage(m_strOkFunction);
  gameObject().SetActive(false);
}
