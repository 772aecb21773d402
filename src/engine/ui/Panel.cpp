/*
 * Turns panel clip areas into world rectangles and intersects them from an object up through its
 * parents.
 */
#include "engine/ui/Panel.h"

#include "engine/messages/ClassCast.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine::ui {

render::Rect Panel::WorldClipRect() const {
  const ClipArea c = FinalClip();
  const Vec3 p = transform().position();
  const Vec3 s = transform().lossyScale();
  // With centre 0, width 720 and scale 0.5, the left edge is p.x - 180 and the width 360.
  return {p.x + (c.cx - c.w * 0.5f) * s.x, p.y + (c.cy - c.h * 0.5f) * s.y, c.w * s.x, c.h * s.y};
}

bool ClipRectAbove(const GameObject& object, render::Rect& out) {
  bool any = false;
  for (const GameObject* o = &object; o; o = o->parent()) {
    const Panel* p = FirstComponentOf<Panel>(*o);
    if (!p || !p->enabled() || p->clipping() == Clipping::None) continue;
    const render::Rect r = p->WorldClipRect();
    // The first clipping panel overwrites out; with none found, out keeps the caller's value.
    out = any ? out.Intersect(r) : r;
    any = true;
  }
  return any;
}

}  // namespace engine::ui
