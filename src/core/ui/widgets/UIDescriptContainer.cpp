/*
 * Start fits the labels once; after that LateUpdate checks the ruler and any pending request, and
 * refits through Reposition when either calls for it.
 */
#include "core/ui/widgets/UIDescriptContainer.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"

void UIDescriptContainer::Start() { Reposition(); }

void UIDescriptContainer::LateUpdate() { CheckFit(); }

void UIDescriptContainer::CheckFit() {
  if (ruler && ruler->height() >= tempHeight) mReposition = true;
  if (mReposition) Reposition();
}

void UIDescriptContainer::Reposition() {
  if (!mInitDone && isActiveAndEnabled()) Init();
  // Cleared before the early returns, so a request is used up even when no label changes.
  mReposition = false;
  if (!ruler) return;
  const int rulerHeight = ruler->height();
  // This is the height measured before the fonts change, which the next CheckFit compares against.
  tempHeight = rulerHeight;
  // A ruler with no height gives no ratio to scale by.
  if (rulerHeight <= 0) return;
  const float ratio = static_cast<float>(height) / static_cast<float>(rulerHeight);
  // Without a cap, text that already fits is left alone rather than enlarged.
  if (fontSize == 0 && ratio > 1.0f) return;
  for (engine::ui::Label* label : gameObject().GetComponentsInChildren<engine::ui::Label>()) {
    if (!label->enabled()) continue;
    // A target of 100 and a ruler of 125 give 0.8, so size 20 becomes 16; rounding down avoids
    // exceeding the ratio.
    int size = static_cast<int>(std::floor(ratio * static_cast<float>(label->fontSize())));
    if (fontSize != 0 && size > fontSize) size = fontSize;
    label->SetFontSize(size);
  }
  if (lateTableReposition) lateTableReposition->Reposition();
}
