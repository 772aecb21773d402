#include "gacha/results/RevealRules.h"

#include "core/assets/CSoundManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UITween.h"
#include "gacha/results/GachaPopupUI.h"

namespace gacha::reveal {

engine::GameObject* Group(const char* name, engine::GameObject* parent, engine::Vec3 pos) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->transform().SetLocalPosition(pos);
  g->SetActive(false);
  return g;
}

engine::ui::UITweener* AppearTween(engine::GameObject* o) {
  o->AddComponent<engine::ui::Panel>()->SetDepth(30);
  auto* t = o->AddComponent<engine::ui::TweenAlpha>();
  t->from = 0.0f;
  t->to = 1.0f;
  t->duration = 0.2f;
  t->SetEnabled(false);
  return t;
}

void ResetTween(engine::ui::UITweener* t) {
  t->ResetToBeginning();
  t->SetEnabled(false);
}

bool BackKeyAsksNext(bool& backPending) {
  if (backPending || !engine::input::Input::GetBackKeyDown()) return false;
  if (CUserData::Instance().userInfoData.isTutorial) return false;
  backPending = true;
  return true;
}

void Next(bool isEnd, bool skipLock, bool& isSkip, float scale, const char* area, const char* refusal) {
  if (isEnd) {
    engine::Time::SetTimeScale(1.0f);
    return;
  }
  if (skipLock) {
    engine::log::Trace(area, refusal);
    return;
  }
  isSkip = true;
  engine::Time::SetTimeScale(scale);
}

bool Exit(bool isEnd, const char* area) {
  if (!isEnd) {
    engine::log::Trace(area, "exit waits for the reveal to end");
    return false;
  }
  engine::Time::SetTimeScale(1.0f);
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GachaPopupUI::Instance().Hide();
  CSoundManager::Instance().PlayBGM("Main_Bgm", true);
  return true;
}

}  // namespace gacha::reveal
