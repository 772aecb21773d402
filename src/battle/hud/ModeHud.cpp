/*
 * Holds HUD pieces for the battle modes: small helpers that hide popups and make labels, the timed
 * versus intro, the rage banner and a way to open the pause panel. The intro runs as one chain of
 * routines from Show to onFinish, with m_isPlaying telling whether it is under way. The banner is
 * built hidden, and each step call plays a sound, brings text and markers up to date and shows it.
 * The pause goes through a row of refusals before it changes anything.
 */
#include "battle/hud/ModeHud.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameRewardPopupDetail.h"
#include "battle/hud/GameoverDetail.h"
#include "battle/hud/StageDropTessarScript.h"
#include "battle/hud/results/VictoryDetail.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modehud {

// Each popup is optional, so a HUD that has only some of them can use this too.
void HideBasePopups(CGameUIManager& hud) {
  if (hud.i_objPausePopup) hud.i_objPausePopup->SetActive(false);
  if (hud.i_objVictoryPopup) hud.i_objVictoryPopup->gameObject().SetActive(false);
  if (hud.i_objGameoverPopup) hud.i_objGameoverPopup->gameObject().SetActive(false);
  if (hud.i_objRewardPopup) hud.i_objRewardPopup->gameObject().SetActive(false);
}

// A false flag leaves its part as it is and does not show it. The cells in i_dropTessars must not
// be null, while the tooltip and the badge may be.
void HideBagTooltipBadge(CGameUIManager& hud, bool bag, bool tooltip, bool badge) {
  if (bag)
    for (StageDropTessarScript* cell : hud.i_dropTessars) cell->gameObject().SetActive(false);
  if (tooltip && hud.i_objSkillTooltip) hud.i_objSkillTooltip->SetActive(false);
  if (badge && hud.i_spriteBlitzCombo) hud.i_spriteBlitzCombo->gameObject().SetActive(false);
}

void ApplyStoredAutoPlay(CGameController* controller) {
  if (controller) controller->AutoSkill(CUserData::Instance().userInfoData.isAutoPlay);
}

// Level 12 and the name Knight give the localized level word followed by ".12 Knight".
std::string NameLine(int nLevel, const std::string& strName) {
  return Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), nLevel, strName);
}

void CountdownLabel::Show(int nSeconds) {
  // Can be called every frame, as the text is made anew only when the number changes. Without a
  // label m_nShown stays untouched, so the number is still drawn once a label exists.
  if (!label || nSeconds == m_nShown) return;
  m_nShown = nSeconds;
  label->SetText(Format(Localization::Get("INFINITY_MODE_TIMER"), nSeconds));
}

// The box is three times as high as the font size, 60 for size 20.
engine::ui::Label* Label(const char* name, GameObject* parent, float x, float y, int w, int size) {
  return layerui::MakeLabel(name, parent, {x, y, 0}, w, size * 3, size, 6, Color::FromBytes(0xe8, 0xec, 0xf4));
}

GameObject* Object(const char* name, GameObject* parent, float x, float y) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition({x, y, 0});
  return o;
}

}  // namespace modehud

// ---------------------------------------------------------------------------------------------
// The versus screens' timing

void ReadyDetailBase::Show() {
  // A second Show during the intro starts it over; without this stop two chains would run and
  // onFinish could be called twice.
  if (m_isPlaying) StopRoutine(m_routine);
  m_isPlaying = true;
  m_routine = StartRoutine(CO_SetTessar());
}

engine::Routine ReadyDetailBase::CO_SetTessar() {
  // Puts SetTessar off to a later step, so that it does not run inside the call to Show.
  co_await engine::WaitFixedStep();
  SetTessar();
  co_await CO_Show(kDelaySeconds);
}

engine::Routine ReadyDetailBase::CO_Show(float fDelay) {
  ShowLightning();
  co_await engine::WaitSeconds(fDelay);
  ShowVSEffect();
  co_await engine::WaitSeconds(kOpenSeconds);
  ShowVS();
  co_await engine::WaitSeconds(kVersusSeconds);
  // Cleared before the callback, so an onFinish that calls Show again starts a new run and does
  // not stop the routine it is called from.
  m_isPlaying = false;
  if (onFinish) onFinish();
}

// ---------------------------------------------------------------------------------------------
// The rage banner

void RageBanner::Build(GameObject* parent, int nMarkers, float y) {
  i_objRageMode = modehud::Object("RageMode", parent, 0, y);
  i_spriteRageMode = layerui::MakeSprite("RageText", i_objRageMode, {-60, 0, 0}, 200, 56, "play_rage_text",
                                         Color(0.9f, 0.2f, 0.15f), 8);
  i_labelRageStep = layerui::MakeLabel("RageStep", i_objRageMode, {90, 0, 0}, 90, 56, 44, 9, Color(1, 0.85f, 0.3f));
  auto* tween = i_labelRageStep->gameObject().AddComponent<engine::ui::TweenScale>();
  tween->duration = 0.3f;
  // The pop follows the battle's time scale. The tween is left disabled below, for ReplayTweens to
  // start.
  tween->ignoreTimeScale = false;
  tween->from = {1.6f, 1.6f, 1};
  tween->to = {1, 1, 1};
  tween->SetEnabled(false);
  for (int i = 0; i < nMarkers; ++i) {
    // Markers stand 30 apart from -150, so the third is at -90.
    auto* marker = layerui::MakeSprite("RageStepMarker", i_objRageMode, {-150.0f + 30.0f * i, -40, 0}, 24, 24,
                                       "play_rage_step", Color(1, 0.5f, 0.1f), 8);
    marker->gameObject().SetActive(false);
    i_objRageStep.push_back(&marker->gameObject());
  }
  i_objRageMode->SetActive(false);
}

bool RageBanner::IsShown() const { return i_objRageMode && i_objRageMode->activeSelf(); }

void RageBanner::Hide() {
  if (i_objRageMode) i_objRageMode->SetActive(false);
}

void RageBanner::ReplayTweens() {
  if (!i_labelRageStep) return;
  for (engine::ui::UITweener* t : engine::ui::UITweener::Under(&i_labelRageStep->gameObject(), std::nullopt, true)) {
    // Rewound first, since a tween that has finished stands at its end and would have nothing left
    // to play.
    t->ResetToBeginning();
    t->PlayForward();
  }
}

void RageBanner::ShowDuelStep(float fStep) {
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_BOSS);
  const int step = static_cast<int>(fStep);
  if (i_labelRageStep) i_labelRageStep->SetText(Format("x{0}", step));
  if (i_objRageMode) i_objRageMode->SetActive(true);
  // Step 2 lights marker 0 and step 3 marker 1; step 1 gives -1 and lights none, nor does a step
  // past the last marker. Earlier markers are not put out, so they add up.
  const int marker = step - 2;
  if (marker >= 0 && marker < static_cast<int>(i_objRageStep.size())) i_objRageStep[marker]->SetActive(true);
  if (step == 3) ReplayTweens();
}

void RageBanner::ShowSkyStep(float fStep) {
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_BOSS);
  const int step = static_cast<int>(fStep);
  // Only steps 2, 3 and 10 have a marker. Another step, say 5, keeps text, picture and markers as
  // they were, but still plays the sound, shows the banner and replays the pop.
  int marker = -1;
  if (step == 2) marker = 0;
  else if (step == 3) marker = 1;
  else if (step == 10) marker = 2;
  if (marker >= 0) {
    if (i_labelRageStep) i_labelRageStep->SetText(Format("x{0}", step));
    if (i_spriteRageMode) i_spriteRageMode->SetSpriteName(step == 10 ? "play_death_text" : "play_rage_text");
    // Unlike in ShowDuelStep, the other markers are put out, so just the current one is lit.
    for (int i = 0; i < static_cast<int>(i_objRageStep.size()); ++i) i_objRageStep[i]->SetActive(i == marker);
  }
  if (i_objRageMode) i_objRageMode->SetActive(true);
  if (step >= 3) ReplayTweens();
}

// ---------------------------------------------------------------------------------------------
// The pause that keeps the battle running

bool CGameUIManager::OpenPauseKeepingBattle() {
  // The result is true only when the panel was opened. The refusals all stand before the first
  // change of state, so callers can try this at any moment.
  if (IsPauseShown() || IsResultPanelShown()) return false;
  for (engine::Component* popup :
       std::initializer_list<engine::Component*>{i_objRewardPopup, i_objVictoryPopup, i_objGameoverPopup})
    if (popup && popup->gameObject().activeSelf()) return false;
  // The one refusal that tells the player why.
  if (CUserData::Instance().userInfoData.isTutorial) {
    ToastUI::Instance().Show(Localization::Get("TUTORIAL_LOCK"));
    return false;
  }
  CGameController* c = Controller();
  CGameManager& gm = CGameManager::Instance();
  if (!c || c->IsSkillLock()) return false;
  if (gm.m_gameStatus != GameStatus::GAME && gm.m_gameStatus != GameStatus::NEXT_WAVE) return false;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Saved before ShowPausePanel runs; after the check above it can only be GAME or NEXT_WAVE.
  c->m_prevGameStatus = gm.m_gameStatus;
  ShowPausePanel();
  // m_isPauseGuarded keeps the collision switch from being applied a second time while it is in
  // force. Without a camera the panel still opens and the flag stays as it was.
  if (auto* cam = gameObject().GetComponentInChildren<engine::ui::UICamera>(true); cam && !m_isPauseGuarded) {
    ModalLayerRules::EnableUiCollision(cam, m_pauseCover, false);
    m_isPauseGuarded = true;
  }
  return true;
}
