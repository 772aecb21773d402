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
  w = std::max(0, w);
  // The width it has (a bar set each frame to where it stands): no setting changed.
  if (w == width_) return;
  // A width moves no lowest or highest edge (what the subtree stamp keeps) but to or from none.
  if ((w > 0) != (width_ > 0)) NoteResize();
  width_ = w;
  NoteSettingsChange();
}
void Widget::SetHeight(int h) {
  h = std::max(0, h);
  if (h != height_) NoteResize();
  height_ = h;
  NoteSettingsChange();
}

void Widget::SetPivot(Pivot p) {
  if (p == pivot_) return;
  pivot_ = p;
  NoteResize();
}

void Widget::NoteResize() { transform().NoteSubtreeChange(); }

namespace {
// The widgets that lay themselves out and changed since the last take (null: destroyed since).
std::vector<Widget*>& LayoutChanges() {
  static std::vector<Widget*>* changes = new std::vector<Widget*>;  // outlives every widget
  return *changes;
}
}  // namespace

Widget::~Widget() {
  if (layoutQueueAt_ != kNotQueued) LayoutChanges()[layoutQueueAt_] = nullptr;
}

void Widget::QueueLayout() {
  std::vector<Widget*>& changes = LayoutChanges();
  // Where no layout pass takes the changes (a test without a display), the places of destroyed
  // widgets are given back now and then.
  static std::size_t compactAt = 1024;
  if (changes.size() >= compactAt) {
    std::erase(changes, nullptr);
    for (std::size_t i = 0; i < changes.size(); ++i) changes[i]->layoutQueueAt_ = static_cast<std::uint32_t>(i);
    compactAt = std::max<std::size_t>(1024, 2 * changes.size());
  }
  layoutQueueAt_ = static_cast<std::uint32_t>(changes.size());
  changes.push_back(this);
}

void Widget::TakeLayoutChanges(std::vector<Widget*>& into) {
  std::vector<Widget*>& changes = LayoutChanges();
  for (Widget* w : changes)
    if (w) w->layoutQueueAt_ = kNotQueued;
  into.clear();
  into.swap(changes);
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

bool Widget::ClipRect(render::Rect& out) const { return ClipRectAbove(gameObject(), out); }

bool Widget::HitTest(Vec2 point) const {
  if (!WorldRect().Contains(point)) return false;
  render::Rect clip;
  if (ClipRect(clip) && !clip.Contains(point)) return false;
  return true;
}

Anchor& Widget::EditAnchor(Edge e) {
  SetPerFrameCall(ClassInfo::kUpdate, true);
  // The anchor may be changed through the reference: the next frame places the widget anew.
  if (anchorInputs_) anchorInputs_->valid = false;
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
  if (!anchorInputs_) anchorInputs_ = std::make_unique<AnchorInputs>();
  AnchorInputs& seen = *anchorInputs_;
  const auto& screen = render::CurrentScreen();
  // The targets' widgets, kept from the last look while each target is the same object and its
  // widget lives (a component never moves to another object); whether anything read moved.
  bool same = FrameCachesOn() && seen.valid && seen.ownStamp == transform().WorldStamp() && seen.width == width_ &&
              seen.height == height_ && seen.pivot == pivot_;
  bool screenRead = false;
  for (int i = 0; i < 4; ++i) {
    const Anchor& a = anchors_[i];
    AnchorInputs::Target& t = seen.targets[i];
    if (!a.set) continue;
    GameObject* o = a.target.Get();
    if (o != t.object || (o && o->creationOrder() != t.creation)) {
      t.object = o;
      t.creation = o ? o->creationOrder() : 0;
      t.widget = nullptr;
    }
    // Looked up while the target has no widget alive (one may come).
    Widget* w = t.widget.Get();
    if (o && !w) t.widget = w = o->GetComponent<Widget>();
    if (w != t.seen) {
      t.seen = w;
      same = false;
    }
    if (!w) {
      screenRead = true;
      continue;
    }
    const std::uint64_t stamp = w->transform().WorldStamp();
    if (stamp != t.stamp || w->width_ != t.width || w->height_ != t.height || w->pivot_ != t.pivot) {
      t.stamp = stamp;
      t.width = w->width_;
      t.height = w->height_;
      t.pivot = w->pivot_;
      same = false;
    }
  }
  if (screenRead && (screen.width != seen.screenWidth || screen.height != seen.screenHeight)) {
    seen.screenWidth = screen.width;
    seen.screenHeight = screen.height;
    same = false;
  }
  if (same) return;
  ++anchorPlacements_;
  auto targetRect = [&seen, &screen](Edge e) {
    if (const Widget* w = seen.targets[static_cast<int>(e)].widget.Get()) return w->WorldRect();
    return render::Rect{-screen.width * 0.5f, -screen.height * 0.5f, screen.width, screen.height};
  };
  render::Rect cur = WorldRect();
  float l = cur.x, r = cur.right(), b = cur.y, t = cur.top();
  // Each set edge at its share of the target's span plus its offset.
  auto edge = [&](Edge e, float& at, bool horizontal) {
    const Anchor& a = anchor(e);
    if (!a.set) return;
    const auto tr = targetRect(e);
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
    if (height != height_ || (width > 0) != (width_ > 0)) NoteResize();
    width_ = width;
    height_ = height;
    NoteSettingsChange();
  }
  const Vec2 po = PivotOffset(pivot_);
  Vec3 p = transform().position();
  const Vec3 at = p;
  p.x = l + (r - l) * po.x;
  p.y = b + (t - b) * po.y;
  // A place that did not move is not set again: what is kept by the transform's stamp (the
  // widgets under it, their followers) stays good.
  if (!(p == at)) transform().SetPosition(p);
  seen.ownStamp = transform().WorldStamp();
  seen.width = width_;
  seen.height = height_;
  seen.pivot = pivot_;
  seen.valid = true;
}

}  // namespace engine::ui
