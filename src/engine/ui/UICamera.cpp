#include "engine/ui/UICamera.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/messages/ClassCast.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {
Ref<GameObject> g_touchObject;
Vec2 g_touchPosition;

struct Entry {
  Widget* w;
  int panelDepth;
  std::size_t order;
};

void Collect(const GameObject& o, int panelDepth, std::uint32_t mask, std::vector<Entry>& out, bool touchOnly,
             bool isRoot = true) {
  if (!o.activeInHierarchy()) return;
  if (!isRoot && o.GetComponent<UICamera>()) return;  // a nested root belongs to its own camera
  if (const Panel* p = o.GetComponent<Panel>(); p && p->enabled()) panelDepth = p->depth();
  if ((mask >> (o.layer() & 31)) & 1u)
    for (Widget* w : o.GetComponents<Widget>())
      if (w->enabled() && (!touchOnly || w->touchable())) out.push_back({w, panelDepth, out.size()});
  for (GameObject* child : o.transform().children()) Collect(*child, panelDepth, mask, out, touchOnly, false);
}

void SortEntries(std::vector<Entry>& v) {
  std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.w->depth() != b.w->depth()) return a.w->depth() < b.w->depth();
    return a.order < b.order;
  });
}

// Every camera made and not yet freed, as made; and the attached ones in the order a walk of
// the objects finds them (by object, then by component), made again after a change.
struct Cameras {
  std::vector<UICamera*> made;
  std::vector<UICamera*> inWalkOrder;
  bool sorted = false;
};
Cameras& TheCameras() {
  static Cameras* c = new Cameras;  // outlives every camera, whenever its engine goes
  return *c;
}
}  // namespace

UICamera::UICamera() {
  TheCameras().made.push_back(this);
  TheCameras().sorted = false;
}

UICamera::~UICamera() {
  std::erase(TheCameras().made, this);
  TheCameras().sorted = false;
}

// The walk of Collect, kept: every enabled widget under the camera's root (nested roots apart)
// with the panel that orders it, whatever its layer.
void UICamera::Keep(const GameObject& o, const Panel* panel, std::vector<Kept>& out, bool isRoot) {
  if (!o.activeInHierarchy()) return;
  if (!isRoot && FirstComponentOf<UICamera>(o)) return;
  if (const Panel* p = FirstComponentOf<Panel>(o); p && p->enabled()) panel = p;
  const std::uint32_t bit = 1u << (o.layer() & 31);
  for (const auto& c : o.components())
    if (Widget* w = ClassCast<Widget>(c.get()); w && !c->IsDestroying() && w->enabled()) out.push_back({w, panel, bit});
  for (GameObject* child : o.transform().children()) Keep(*child, panel, out, false);
}

std::vector<UICamera*> UICamera::All(bool includeInactive) {
  if (!FrameCachesOn()) return GameObject::FindObjectsOfType<UICamera>(includeInactive);
  Cameras& cams = TheCameras();
  if (!cams.sorted) {
    cams.inWalkOrder.clear();
    cams.sorted = true;
    for (UICamera* c : cams.made) {
      if (c->creationOrder() == 0) cams.sorted = false;  // not attached yet: sorted again later
      else cams.inWalkOrder.push_back(c);
    }
    std::sort(cams.inWalkOrder.begin(), cams.inWalkOrder.end(), [](const UICamera* a, const UICamera* b) {
      const std::uint64_t oa = a->gameObject().creationOrder(), ob = b->gameObject().creationOrder();
      return oa != ob ? oa < ob : a->creationOrder() < b->creationOrder();
    });
  }
  // What the walk finds: cameras not being destroyed on objects not being destroyed; without
  // inactive ones, enabled cameras on active objects.
  std::vector<UICamera*> out;
  out.reserve(cams.inWalkOrder.size());
  for (UICamera* c : cams.inWalkOrder) {
    const GameObject& o = c->gameObject();
    if (c->IsDestroying() || o.IsDestroying()) continue;
    if (!includeInactive && !(c->enabled() && o.activeInHierarchy())) continue;
    out.push_back(c);
  }
  return out;
}

std::vector<UICamera*> UICamera::DrawOrder() {
  auto cams = All(false);
  std::stable_sort(cams.begin(), cams.end(), [](UICamera* a, UICamera* b) { return a->depth() < b->depth(); });
  return cams;
}

const std::vector<UICamera::Kept>& UICamera::KeptWidgets() const {
  // Walked only with the camera's object active: the states under it then change only by
  // changes under it, which move its stamp.
  const std::uint64_t stamp = gameObject().StructureStamp();
  if (keptStamp_ != stamp) {
    kept_.clear();
    Keep(gameObject(), nullptr, kept_, true);
    keptStamp_ = stamp;
  }
  return kept_;
}

std::vector<Widget*> UICamera::Ordered(std::uint32_t mask, bool touchOnly) const {
  std::vector<Widget*> out;
  if (!FrameCachesOn()) {
    std::vector<Entry> entries;
    Collect(gameObject(), 0, mask, entries, touchOnly);
    SortEntries(entries);
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.w);
    return out;
  }
  if (!gameObject().activeInHierarchy()) return out;
  const std::vector<Kept>& kept = KeptWidgets();
  Order& order = orders_[touchOnly ? 1 : 0];
  // Touchability is no structure change: the touch list is chosen anew at each call.
  if (touchOnly || order.stamp != keptStamp_ || order.mask != mask) {
    order.at.clear();
    for (std::size_t i = 0; i < kept.size(); ++i)
      if ((kept[i].layerBit & mask) && (!touchOnly || kept[i].widget->touchable())) order.at.push_back(i);
    order.mask = mask;
    order.stamp = keptStamp_;
  }
  // By panel depth, then widget depth, then tree order: a strict order, so a list that is still
  // in order is the one a new sort would make.
  auto before = [&kept](std::size_t a, std::size_t b) {
    const int pa = kept[a].panel ? kept[a].panel->depth() : 0, pb = kept[b].panel ? kept[b].panel->depth() : 0;
    if (pa != pb) return pa < pb;
    const int da = kept[a].widget->depth(), db = kept[b].widget->depth();
    if (da != db) return da < db;
    return a < b;
  };
  if (!std::is_sorted(order.at.begin(), order.at.end(), before)) std::sort(order.at.begin(), order.at.end(), before);
  out.reserve(order.at.size());
  for (std::size_t i : order.at) out.push_back(kept[i].widget);
  return out;
}

std::vector<Widget*> UICamera::DrawList() const { return Ordered(drawMask_, false); }

Widget* UICamera::Pick(Vec2 point) const {
  if (eventMask_ == 0 || !isActiveAndEnabled()) return nullptr;
  const std::vector<Widget*> list = Ordered(eventMask_ & drawMask_, true);
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->HitTest(point)) return *it;
  return nullptr;
}

UICamera::Hit UICamera::Raycast(Vec2 point) {
  auto cams = DrawOrder();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    if (!(*it)->TakesInput()) continue;
    if (Widget* w = (*it)->Pick(point)) {
      g_touchObject = &w->gameObject();
      g_touchPosition = point;
      return {*it, w};
    }
  }
  g_touchPosition = point;
  return {};
}

GameObject* UICamera::currentTouchObject() { return g_touchObject.Get(); }
Vec2 UICamera::lastTouchPosition() { return g_touchPosition; }

namespace {
void ApplySwitch(UICamera& camera, bool on) { camera.SetEventMask(on ? camera.drawMask() : 0u); }
}  // namespace

void InputGuard::Enable(UICamera& camera, bool on) {
  camera.switchOn_ = on;
  if (camera.coverCount_ == 0) ApplySwitch(camera, on);
}

void InputGuard::Disable(UICamera& root, CoverList& list) {
  if (list.holding) Restore(list);
  list.cameras.clear();
  for (UICamera* c : UICamera::All(false)) {
    if (c == &root || c->depth() > root.depth()) continue;  // All(false): active and enabled only
    if (c->coverCount_ == 0) {
      if (!c->TakesInput()) continue;  // switched off by its own screen
      c->switchOn_ = true;
    }
    ++c->coverCount_;
    ApplySwitch(*c, false);
    list.cameras.emplace_back(c);
  }
  list.holding = true;
}

void InputGuard::Restore(CoverList& list) {
  if (!list.holding) return;
  list.holding = false;
  for (const auto& ref : list.cameras) {
    UICamera* c = ref.Get();
    if (!c || c->coverCount_ == 0) continue;  // destroyed while the layer was open: no count left
    if (--c->coverCount_ == 0) ApplySwitch(*c, c->switchOn_);
  }
}

}  // namespace engine::ui
