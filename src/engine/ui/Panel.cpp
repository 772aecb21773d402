#include "engine/ui/Panel.h"

#include "engine/objects/Transform.h"

namespace engine::ui {

render::Rect Panel::WorldClipRect() const {
  const ClipArea c = FinalClip();
  const Vec3 p = transform().position();
  const Vec3 s = transform().lossyScale();
  return {p.x + (c.cx - c.w * 0.5f) * s.x, p.y + (c.cy - c.h * 0.5f) * s.y, c.w * s.x, c.h * s.y};
}

}  // namespace engine::ui
