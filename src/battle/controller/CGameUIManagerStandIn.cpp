#include "battle/controller/CGameUIManagerStandIn.h"

#include "battle/controller/CGameController.h"
#include "core/base/AutoAnswer.h"
#include "core/ui/LayerWidgets.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"

using engine::GameObject;

namespace {

CGameController* Controller() {
  GameObject* o = GameObject::FindWithTag("GameController");
  return o ? o->GetComponent<CGameController>() : nullptr;
}

}  // namespace

void CGameUIManagerStandIn::Awake() {
  engine::ui::UICamera* cam = layerui::MakeCamera(&gameObject(), 0.0f);
  i_labelWave = layerui::MakeLabel("Wave", &cam->gameObject(), {0, 580, 0}, 400, 50, 30, 2,
                                   engine::Color::FromBytes(0xe8, 0xec, 0xf4));
}

void CGameUIManagerStandIn::Start() {
  if (tavrik::AutoAnswer::enabled) StartRoutine(CO_AutoExit());
}

void CGameUIManagerStandIn::Update() {
  if (engine::input::Input::GetBackKeyDown()) Exit();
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
  // With nobody at the screen the battle ends by itself once it is under way (a leave asked
  // for while the loading scene still holds the battle frozen is asked again).
  for (;;) {
    co_await engine::WaitUntil([] { return engine::Time::timeScale() != 0.0f; });
    co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
    CGameController* c = Controller();
    if (!c || c->IsExiting()) co_return;
    Exit();
  }
}
