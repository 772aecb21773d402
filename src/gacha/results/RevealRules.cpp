/*
 * The functions here keep no state of their own: a page passes in its flags, and the one thing
 * they share is the engine's global time scale. A skip through Next may raise that scale, and Next
 * at the end or Exit sets it back to 1. A page that skips must therefore reach one of these, or
 * reset the scale itself.
 */
#include "gacha/results/RevealRules.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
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
  // Left disabled, so the fade waits until the page plays it.
  t->SetEnabled(false);
  return t;
}

void ResetTween(engine::ui::UITweener* t) {
  t->ResetToBeginning();
  t->SetEnabled(false);
}

CellArea MakeCellArea(engine::GameObject* parent, float gridY, float cellHeight) {
  CellArea area;
  area.info = Group("TessarInfo", parent, {0, 150, 0});
  auto* appear = area.info->AddComponent<engine::ui::TweenScale>();
  appear->from = {0.9f, 0.9f, 1.0f};
  appear->to = {1.0f, 1.0f, 1.0f};
  appear->duration = 0.3f;
  appear->SetEnabled(false);
  area.appear = appear;
  area.cells = engine::GameObject::Create("Grid", area.info);
  // Two cell widths of 132 left of the middle, so a full row of five spans -264 to 264 and sits
  // centred; a change of cellWidth or maxPerLine needs a new offset.
  area.cells->transform().SetLocalPosition({-264, gridY, 0});
  area.grid = area.cells->AddComponent<engine::ui::Grid>();
  area.grid->cellWidth = 132.0f;
  area.grid->cellHeight = cellHeight;
  area.grid->maxPerLine = 5;
  area.grid->repositionOnStart = false;
  return area;
}

engine::GameObject* MakeSkipNotice(engine::GameObject* parent) {
  engine::GameObject* notice = Group("SkipNotice", parent, {0, -260, 0});
  layerui::MakeLabel("Text", notice, {0, 0, 0}, 560, 40, 26, 5, engine::Color::FromBytes(0xc8, 0xc8, 0xd8))
      ->SetText(engine::ui::Localization::Get("GACHA_SKIP_NOTICE"));
  return notice;
}

bool BackKeyAsksNext(bool& backPending) {
  if (backPending || !engine::input::Input::GetBackKeyDown()) return false;
  // A back press in the tutorial is dropped before the flag is set, so nothing stays pending.
  if (CUserData::Instance().userInfoData.isTutorial) return false;
  backPending = true;
  return true;
}

void Next(bool isEnd, bool skipLock, bool& isSkip, float scale, const char* area, const char* refusal) {
  // The end is tested before the lock, so a finished page gets normal speed back even while
  // skipLock is set, and isSkip stays as it was.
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
