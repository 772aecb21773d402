/*
 * Puts a fake tutorial overlay or story player into a battle scene. Install builds the tagged
 * object and registers a finder for it in BattleHooks, through which the battle reaches it as an
 * IBattleOverlay. Show records the id, writes it on the label and may start a timer; Hide blanks
 * the label and sets stopped time going again. The timer ends in the same Hide that a caller can
 * use directly, so both ways of closing restore the time scale alike.
 */
#include "support/battle/CBattleOverlayStandIn.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/BattleHooks.h"
#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"

using engine::GameObject;

namespace {

const char* TagOf(CBattleOverlayStandIn::Kind kind) {
  return kind == CBattleOverlayStandIn::Kind::STORY ? "StoryUI" : "TutorialUI";
}

}  // namespace

CBattleOverlayStandIn* CBattleOverlayStandIn::Install(Kind kind) {
  GameObject* o = GameObject::Create(TagOf(kind));
  o->SetTag(TagOf(kind));
  auto* overlay = o->AddComponent<CBattleOverlayStandIn>();
  overlay->SetKind(kind);
  // The finder stays in the hooks apart from the object's life, so it captures a Ref rather than
  // the raw pointer.
  engine::Ref<CBattleOverlayStandIn> ref(overlay);
  auto find = [ref]() -> IBattleOverlay* { return ref.Get(); };
  if (kind == Kind::TUTORIAL) BattleHooks::Current().tutorialOverlay = find;
  else BattleHooks::Current().storyOverlay = find;
  return overlay;
}

void CBattleOverlayStandIn::Awake() {
  engine::ui::UICamera* cam = layerui::MakeCamera(&gameObject(), 5.0f);
  i_labelStep = layerui::MakeLabel("Step", &cam->gameObject(), {0, 0, 0}, 600, 80, 36, 2,
                                   engine::Color::FromBytes(0xff, 0xe0, 0x8a));
}

void CBattleOverlayStandIn::Show(int nId) {
  m_isActive = true;
  m_listShown.push_back(nId);
  if (i_labelStep) i_labelStep->SetText(engine::ui::Format(m_kind == Kind::STORY ? "STORY {0}" : "TUTORIAL {0}", nId));
  // The timer gets its own copy of the count. If step 4 follows step 3 before its timer ends, that
  // timer wakes with 1 against a count of 2 and leaves step 4 open.
  const int show = ++m_nShow;
  if (m_fCloseSeconds > 0.0f) StartRoutine(CO_Close(show));
}

void CBattleOverlayStandIn::Hide() {
  m_isActive = false;
  if (i_labelStep) i_labelStep->SetText("");
  // A scale other than 0 means that time is already running, so its speed is left alone.
  if (engine::Time::timeScale() != 0.0f) return;
  if (m_kind == Kind::STORY) {
    engine::Time::SetTimeScale(1.0f);
    return;
  }
  // With a controller at speed 2 the battle resumes at 2; with no controller it resumes at 1.
  GameObject* o = GameObject::FindWithTag("GameController");
  const CGameController* c = o ? o->GetComponent<CGameController>() : nullptr;
  engine::Time::SetTimeScale(c ? c->m_fTimeScale : 1.0f);
}

engine::Routine CBattleOverlayStandIn::CO_Close(int nShow) {
  // Real seconds, because a wait in scaled time would not end while the time scale is 0.
  co_await engine::WaitRealSeconds(m_fCloseSeconds);
  // Hide does not advance the count, so m_isActive is what stops the timer from hiding a step that
  // was closed by hand.
  if (nShow == m_nShow && m_isActive) Hide();
}
