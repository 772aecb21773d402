#include "engine/ui/Widget.h"

#include "engine/messages/ClassCast.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/render/VirtualScreen.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

Vec2 PivotOffset(Pivot p) {
  switch (p) {
    case Pivot::TopLeft: return {0.0f, 1.0f};
    case Pivot::Top: return {0.5f, 1.0f};
    case Pivot::TopRight: return {1.0f, 1.0f};
    case Pivot::Left: return {0.0f, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1.0f, 0.5f};
    case Pivot::BottomLeft: return {0.0f, 0.0f};
    case Pivot::Bottom: return {0.5f, 0.0f};
    case Pivot::BottomRight: return {1.0f, 0.0f};
  }
  return {0.5f, 0.5f};
}

void Widget::SetWidth(int w) {
  width_ = std::max(0, w);
  ++settingsChanges_;
}
void Widget::SetHeight(int h) {
  height_ = std::max(0, h);
  ++settingsChanges_;
}

render::Rect Widget::LocalRect() const {
  const Vec2 po = PivotOffset(pivot_);
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  return {-po.x * w, -po.y * h, w, h};
}

render::Rect Widget::WorldRect() const {
  const Transform& t = transform();
  const Vec3 p = t.position();
  const Vec3 s = t.lossyScale();
  const render::Rect l = LocalRect();
  render::Rect r{p.x + l.x * s.x, p.y + l.y * s.y, l.w * s.x, l.h * s.y};
  if (r.w < 0) {
    r.x += r.w;
    r.w = -r.w;
  }
  if (r.h < 0) {
    r.y += r.h;
    r.h = -r.h;
  }
  return r;
}

Panel* Widget::panel() const { return gameObject().GetComponentInParent<Panel>(); }

float Widget::FinalAlpha() const {
  // Alpha cascades: every widget and panel above multiplies it in (fading a container fades
  // what it holds).
  float a = color_.a;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    if (o != &gameObject())
      if (const Widget* w = FirstComponentOf<Widget>(*o)) a *= w->color().a;
    if (const Panel* p = FirstComponentOf<Panel>(*o); p && p->enabled()) a *= p->alpha();
  }
  return a;
}

bool Widget::ClipRect(render::Rect& out) const {
  bool any = false;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    const Panel* p = FirstComponentOf<Panel>(*o);
    if (!p || !p->enabled() || p->clipping() == Clipping::None) continue;
    const render::Rect r = p->WorldClipRect();
    out = any ? out.Intersect(r) : r;
    any = true;
  }
  return any;
}

bool Widget::HitTest(Vec2 point) const {
  if (!WorldRect().Contains(point)) return false;
  render::Rect clip;
  if (ClipRect(clip) && !clip.Contains(point)) return false;
  return true;
}

Anchor& Widget::EditAnchor(Edge e) {
  SetPerFrameCall(ClassInfo::kUpdate, true);
  return anchors_[static_cast<int>(e)];
}

void Widget::SetAnchor(GameObject* target, float left, float bottom, float right, float top) {
  auto set = [&](Edge e, float rel, float abs) {
    Anchor& a = EditAnchor(e);
    a.set = true;
    a.target = target;
    a.relative = rel;
    a.absolute = abs;
  };
  set(Edge::Left, 0.0f, left);
  set(Edge::Bottom, 0.0f, bottom);
  set(Edge::Right, 1.0f, right);
  set(Edge::Top, 1.0f, top);
}

void Widget::UpdateAnchors() {
  if (!Anchored()) return;
  auto targetRect = [](const Anchor& a) {
    if (GameObject* o = a.target.Get())
      if (Widget* w = o->GetComponent<Widget>()) return w->WorldRect();
    const auto& s = render::CurrentScreen();
    return render::Rect{-s.width * 0.5f, -s.height * 0.5f, s.width, s.height};
  };
  render::Rect cur = WorldRect();
  float l = cur.x, r = cur.right(), b = cur.y, t = cur.top();
  // Each set edge at its share of the target's span plus its offset.
  auto edge = [&](Edge e, float& at, bool horizontal) {
    const Anchor& a = anchor(e);
    if (!a.set) return;
    const auto tr = targetRect(a);
    at = horizontal ? tr.x + tr.w * a.relative + a.absolute : tr.y + tr.h * a.relative + a.absolute;
  };
  edge(Edge::Left, l, true);
  edge(Edge::Right, r, true);
  edge(Edge::Bottom, b, false);
  edge(Edge::Top, t, false);
  const Vec3 s = transform().lossyScale();
  const float sx = s.x != 0 ? s.x : 1.0f, sy = s.y != 0 ? s.y : 1.0f;
  const int width = std::max(0, static_cast<int>(std::lround((r - l) / sx)));
  const int height = std::max(0, static_cast<int>(std::lround((t - b) / sy)));
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    ++settingsChanges_;
  }
  const Vec2 po = PivotOffset(pivot_);
  Vec3 p = transform().position();
  p.x = l + (r - l) * po.x;
  p.y = b + (t - b) * po.y;
  transform().SetPosition(p);
}

}  // namespace engine::ui
