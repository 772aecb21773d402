/*
 * Measures how far a page lies from the centre of the scroll view's clip and moves the scroll by
 * that distance, at once or eased over frames. CenterOn records the target and reports it, then
 * LateUpdate carries the motion on. The end of a drag enters by the same way with the nearest
 * shown page.
 */
#include "teams/team/TeamStripCenter.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Panel.h"

using engine::GameObject;

float TeamStripCenter::Offset(const GameObject& page) const {
  // The view's centre in its own space is the clip offset; a page is centred there.
  const engine::ui::Panel* panel = scroll ? scroll->gameObject().GetComponent<engine::ui::Panel>() : nullptr;
  const float centre = panel ? panel->clipOffset().x : 0.0f;
  return centre - page.transform().localPosition().x;
}

GameObject* TeamStripCenter::Nearest() const {
  GameObject* best = nullptr;
  float bestDistance = 0.0f;
  for (GameObject* p : pages) {
    if (!p || !p->activeSelf()) continue;
    const float d = std::fabs(Offset(*p));
    if (!best || d < bestDistance) best = p, bestDistance = d;
  }
  return best;
}

void TeamStripCenter::CenterOn(GameObject* page, bool instant) {
  if (!page || !scroll) return;
  m_target = page;
  m_moving = true;
  if (onCenter) onCenter(page);
  if (instant) {
    scroll->MoveRelative({Offset(*page), 0});
    m_moving = false;
    if (onFinished) onFinished();
  }
}

void TeamStripCenter::LateUpdate() {
  if (!scroll) return;
  const bool dragging = scroll->isDragging();
  if (dragging && !m_wasDragging) {
    m_moving = false;
    if (onDragStarted) onDragStarted();
  }
  if (!dragging && m_wasDragging) CenterOn(Nearest());
  m_wasDragging = dragging;
  GameObject* target = m_target.Get();
  if (!m_moving || dragging || !target) return;
  const float d = Offset(*target);
  // The exponential ties the share covered to elapsed time, not frame count: at 1/60 s it is 1 -
  // exp(-0.2), about 18% of what is left.
  float step = d * (1.0f - std::exp(-kStrength * engine::Time::unscaledDeltaTime()));
  if (std::fabs(d) < 0.5f) {
    step = d;
    m_moving = false;
  }
  scroll->MoveRelative({step, 0});
  if (!m_moving && onFinished) onFinished();
}
