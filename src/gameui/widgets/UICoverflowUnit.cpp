/*
 * Lays out one card from its distance to the strip's clip centre. Start finds the clipping panel
 * and reads the card's number from the object name; without that panel LateUpdate does nothing.
 * The centred look is set every frame, while position, scale, alpha and listener calls follow only
 * when the distance has changed.
 */
#include "gameui/widgets/UICoverflowUnit.h"

#include <algorithm>
#include <cmath>

#include "data/rules/CUtils.h"

// Ids start at 1, so the 0 returned for an empty listener never matches a registered one.
int UICoverflowUnit::AddOnUpdatedCoverflow(Listener listener) {
  if (!listener) return 0;
  m_listeners.emplace_back(m_nextListener, std::move(listener));
  return m_nextListener++;
}

void UICoverflowUnit::RemoveOnUpdatedCoverflow(int id) {
  std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

void UICoverflowUnit::Awake() { mTrans = &transform(); }

void UICoverflowUnit::Start() {
  mPanel = coverflow::StripPanel(*mTrans);
  m_nId = CUtils::ParseInt(gameObject().name());
  dist = prevDist = 0.0f;
}

void UICoverflowUnit::LateUpdate() {
  if (!mPanel) return;
  const float w = cellWidth;
  dist = mTrans->localPosition().x - mPanel->clipOffset().x;
  const bool centred = std::fabs(dist) < kCentreRange;
  if (i_objOpenEffect) i_objOpenEffect->SetActive(centred);
  if (i_objOffEffect) i_objOffEffect->SetActive(!centred);

  if (dist == prevDist) return;
  bRight = dist > prevDist;
  // The gap is positive for a move to the left: from 100 to 80 it is 20 and bRight is false.
  gap = prevDist - dist;
  prevDist = dist;

  engine::ui::Panel* root = i_panelRoot.Get();
  // A card without a width has no strip to stand in: it stays hidden.
  if (dist >= 2.0f * w || !(w > 0.0f)) {
    if (root) root->SetAlpha(0.0f);
    return;
  }
  const float away = std::clamp(std::fabs(dist), 0.0f, 2.0f * w);
  // With a width of 200, distances 0, 100, 200 and 400 give scales 1, 0.75, 0.5 and 0.
  scale = (2.0f * w - away) / (2.0f * w);
  // The offset pulls the card towards the middle, three times as steeply beyond one cell. With a
  // width of 200, distance 100 gives -50, 200 gives -100 and 300 gives -250; the left side mirrors
  // this.
  if (dist > 0.0f) x = dist <= w ? -0.5f * dist : -0.5f * w - 1.5f * (dist - w);
  else x = std::fabs(dist) <= w ? -0.5f * dist : 0.5f * w + 1.5f * (std::fabs(dist) - w);
  y = 250.0f - scale * cellHeight - 50.0f;
  if (!root) return;
  root->SetAlpha((2.0f * w - away) / (2.0f * w));
  root->transform().SetLocalScale({scale, scale, 1.0f});
  root->transform().SetLocalPosition({x, y, 0.0f});

  if (std::fabs(dist) <= w && !m_listeners.empty()) {
    const std::array<bool, 2> flags{bRight, dist > 0.0f};
    const float alpha = root->alpha();
    // A listener may remove itself while being told.
    const auto listeners = m_listeners;
    // A listener removed during this round is still called from the copy; one added waits for the
    // next round.
    for (const auto& [id, fn] : listeners) fn(m_nId, flags, alpha, gap);
  }
}

void UICoverflowUnit::SetDepth(bool forward) {
  renderQueue = coverflow::SetDepth(i_panelRoot.Get(), i_objOpenEffect.Get(), i_objOffEffect.Get(), forward);
}
