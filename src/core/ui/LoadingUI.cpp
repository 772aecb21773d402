/*
 * Counts outstanding shows: the first one raises the blocker and starts the delayed indicator, and
 * the hide that brings the count to zero takes both down.
 */
#include "core/ui/LoadingUI.h"

#include "core/ui/LayerWidgets.h"

using namespace engine;
using namespace engine::ui;

void LoadingUI::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  Sprite* blocker = layerui::MakeSprite("Blocker", &cam->gameObject(), {0, 0, 0}, 2560, 2560, "busy_blocker",
                                        {0, 0, 0, 0.25f}, 0);
  blocker->SetType(SpriteType::Simple);
  blocker->SetTouchable(true);
  Sprite* spinner = layerui::MakeSprite("Indicator", &cam->gameObject(), {0, 0, 0}, 96, 96, "busy_indicator",
                                        Color::FromBytes(0xf0, 0xf0, 0xf0), 2);
  i_objIndicator = &spinner->gameObject();
  i_objIndicator->SetActive(false);
}

void LoadingUI::Show() {
  ++nCount;
  // A further show only raises the count, so the indicator's wait still runs from the first one.
  if (IsVisible()) return;
  gameObject().SetActive(true);
  // False silences the other cameras at or below this layer's depth, not the layer itself.
  EnableCollision(false);
  ShowCamera(true);
  StartRoutine(CO_Indicator());
}

Routine LoadingUI::CO_Indicator() {
  i_objIndicator->SetActive(false);
  co_await WaitSeconds(kIndicatorDelay);
  i_objIndicator->SetActive(true);
}

void LoadingUI::HideNow() {
  if (!IsVisible()) return;
  EnableCollision(true);
  StopAllRoutines();  // a pending indicator is never shown
  i_objIndicator->SetActive(false);
  ShowCamera(false);
  gameObject().SetActive(false);
}

void LoadingUI::Hide() {
  if (--nCount > 0) return;
  // A surplus Hide leaves -1; without the reset, two later overlapping shows would end at the
  // first hide.
  nCount = 0;
  HideNow();
}

void LoadingUI::ForceHide() {
  nCount = 0;
  HideNow();
}
