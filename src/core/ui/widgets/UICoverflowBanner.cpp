/*
 * Turns the gap between the banner's position and the strip's clip offset into the picture's
 * alpha, late in each frame.
 */
#include "core/ui/widgets/UICoverflowBanner.h"

#include <cmath>

void UICoverflowBanner::Awake() { mTrans = &transform(); }

void UICoverflowBanner::Start() {
  mPanel = coverflow::StripPanel(*mTrans);
  dist = 0.0f;
}

void UICoverflowBanner::LateUpdate() {
  if (!mPanel) return;
  dist = mTrans->localPosition().x - mPanel->clipOffset().x;
  // Alpha falls evenly with distance to either side: 0 gives 1, 250 gives 0.75 and 1000 gives 0.
  if (i_textureRoot) i_textureRoot->SetAlpha((1000.0f - std::fabs(dist)) / 1000.0f);
}

void UICoverflowBanner::SetDepth(bool forward) {
  renderQueue = coverflow::SetDepth(i_panelRoot.Get(), i_objOpenEffect.Get(), i_objOffEffect.Get(), forward);
}
