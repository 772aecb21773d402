#include "engine/ui/UICamera.h"

#include <algorithm>

#include "engine/application/Engine.h"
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
}  // namespace

std::vector<UICamera*> UICamera::All(bool includeInactive) {
  return GameObject::FindObjectsOfType<UICamera>(includeInactive);
}

std::vector<UICamera*> UICamera::DrawOrder() {
  auto cams = All(false);
  std::stable_sort(cams.begin(), cams.end(), [](UICamera* a, UICamera* b) { return a->depth() < b->depth(); });
  return cams;
}

std::vector<Widget*> UICamera::DrawList() const {
  std::vector<Entry> entries;
  Collect(gameObject(), 0, drawMask_, entries, false);
  SortEntries(entries);
  std::vector<Widget*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.w);
  return out;
}

Widget* UICamera::Pick(Vec2 point) const {
  if (eventMask_ == 0 || !isActiveAndEnabled()) return nullptr;
  std::vector<Entry> entries;
  Collect(gameObject(), 0, eventMask_ & drawMask_, entries, true);
  SortEntries(entries);
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (it->w->HitTest(point)) return it->w;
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
