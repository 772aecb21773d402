// What the cards of a horizontally scrolled cover-flow strip have in common (UICoverflowUnit
// and UICoverflowBanner): the strip panel whose clip offset is the scroll position, and
// bringing a card to the front or sending it back.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/ui/Panel.h"

namespace coverflow {

// Drawing order asked of the renderer for a card in front and for one behind.
inline constexpr int kFrontRenderQueue = 3110;
inline constexpr int kBackRenderQueue = 3100;

// The panel two levels above a card (strip -> grid -> card), or null.
inline engine::ui::Panel* StripPanel(engine::Transform& card) {
  engine::Transform* p = card.parent();
  if (p) p = p->parent();
  return p ? p->gameObject().GetComponent<engine::ui::Panel>() : nullptr;
}

// Forward gives the card's panel depth 2 and shows the centred look (each effect only when
// present); back gives depth 1 and leaves the effects as they are. Returns the drawing order.
inline int SetDepth(engine::ui::Panel* root, engine::GameObject* openEffect, engine::GameObject* offEffect,
                    bool forward) {
  if (root) root->SetDepth(forward ? 2 : 1);
  if (forward) {
    if (openEffect) openEffect->SetActive(true);
    if (offEffect) offEffect->SetActive(false);
  }
  return forward ? kFrontRenderQueue : kBackRenderQueue;
}

}  // namespace coverflow
