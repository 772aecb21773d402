/*
 * Hooks the drag callbacks of the enclosing scroll view and, on release, moves the view so that a
 * child lands on the window's centre. Recenter chooses the child; CenterOn works out the move and
 * makes it, by spring or at once. Both call Hook first, since enabling may have found no view.
 */
#include "engine/ui/CenterOnChild.h"

#include <cmath>
#include <limits>

#include "engine/objects/GameObject.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

void CenterOnChild::OnEnable() { Hook(); }

void CenterOnChild::Hook() {
  if (hooked_) return;
  ScrollView* view = gameObject().GetComponentInParent<ScrollView>();
  if (!view) return;
  view_ = Ref<ScrollView>(view);
  hooked_ = true;
  // The view's lists keep these callbacks and nothing here removes them, so they hold a Ref and do
  // nothing once the component is gone or disabled. hooked_ keeps a second enable from adding them
  // twice.
  Ref<CenterOnChild> self(this);
  view->onDragFinished.push_back(Callback::Of([self] {
    if (CenterOnChild* c = self.Get(); c && c->isActiveAndEnabled()) c->Recenter();
  }));
  view->onDragStarted.push_back(Callback::Of([self] {
    if (CenterOnChild* c = self.Get(); c && c->isActiveAndEnabled()) CallAll(c->onDragStarted);
  }));
}

Vec3 CenterOnChild::WindowCentre() const {
  const ScrollView* view = view_.Get();
  if (const Panel* p = view ? view->panel() : nullptr) {
    const render::Rect r = p->WorldClipRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0};
  }
  // Without a clipping panel the window is centred on the origin of the view's parent.
  const Transform* parent = view ? view->transform().parent() : nullptr;
  return parent ? parent->TransformPoint({0, 0, 0}) : Vec3{};
}

void CenterOnChild::Recenter() {
  Hook();
  ScrollView* view = view_.Get();
  if (!view) return;
  const Vec3 centre = WindowCentre();
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (GameObject* child : transform().children()) {
    if (!child->activeSelf()) continue;
    const Vec3 at = child->transform().position();
    // The axis the view doesn't move along is left out: in a vertical view a child 5 above the
    // centre and 300 aside scores 25. On a tie the earlier child wins, as the test below is
    // strict.
    const float dx = view->movement == Movement::Vertical ? 0.0f : at.x - centre.x;
    const float dy = view->movement == Movement::Horizontal ? 0.0f : at.y - centre.y;
    const float d = dx * dx + dy * dy;
    if (d < bestDistance) {
      bestDistance = d;
      best = child;
    }
  }
  if (best) CenterOn(best);
}

bool CenterOnChild::moving() const {
  const ScrollView* view = view_.Get();
  return view && view->isSpringing() && centered_.Get();
}

void CenterOnChild::CenterOn(GameObject* child, bool instant) {
  Hook();
  ScrollView* view = view_.Get();
  if (!view || !child || child->parent() != &gameObject()) return;
  const Transform* parent = view->transform().parent();
  const Vec3 centre = WindowCentre();
  const Vec3 at = child->transform().position();
  // The move in the view's parent space that brings the child onto the centre.
  Vec3 from = parent ? parent->InverseTransformPoint(at) : at;
  Vec3 to = parent ? parent->InverseTransformPoint(centre) : centre;
  if (view->movement == Movement::Vertical) to.x = from.x;
  if (view->movement == Movement::Horizontal) to.y = from.y;
  Vec3 target = view->transform().localPosition();
  // The view shifts by the child's distance to the centre: child at 300, centre at 100 and view at
  // -50 give -50 + (100 - 300) = -250.
  target.x += to.x - from.x;
  target.y += to.y - from.y;
  // Set before onCenter runs, so centeredObject() already gives this child there.
  centered_ = Ref<GameObject>(child);
  if (onCenter) onCenter(child);
  if (instant) {
    view->StopSpring();
    // Read afresh, because onCenter may have moved the view since target was worked out.
    const Vec3 now = view->transform().localPosition();
    view->MoveRelative({target.x - now.x, target.y - now.y});
    CallAll(onFinished);
    return;
  }
  Ref<CenterOnChild> self(this);
  view->SpringTo(target, springStrength, Callback::Of([self] {
                   if (CenterOnChild* c = self.Get()) CallAll(c->onFinished);
                 }));
}

}  // namespace engine::ui
