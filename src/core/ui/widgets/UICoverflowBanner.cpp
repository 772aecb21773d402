#include "core/ui/widgets/UICoverflowBanner.h"

#include <cmath>

namespace {
engine::ui::Panel* PanelTwoUp(engine::Transform& t) {
  engine::Transform* p = t.parent();
  if (p) p = p->parent();
  return p ? p->gameObject().GetComponent<engine::ui::Panel>() : nullptr;
}
}  // namespace

void UICoverflowBanner::Awake() { mTrans = &transform(); }

void UICoverflowBanner::Start() {
  mPanel = PanelTwoUp(*mTrans);
  dist = 0.0f;
}

void UICoverflowBanner::LateUpdate() {
  if (!mPanel) return;
  dist = mTrans->localPosition().x - mPanel->clipOffset().x;
  if (i_textureRoot) i_textureRoot->SetAlpha((1000.0f - std::fabs(dist)) / 1000.0f);
}

void UICoverflowBanner::SetDepth(bool forward) {
  if (forward) {
    if (i_panelRoot) i_panelRoot->SetDepth(2);
    renderQueue = kFrontRenderQueue;
    if (i_objOpenEffect) i_objOpenEffect->SetActive(true);
    if (i_objOffEffect) i_objOffEffect->SetActive(false);
  } else {
    if (i_panelRoot) i_panelRoot->SetDepth(1);
    renderQueue = kBackRenderQueue;
  }
}
