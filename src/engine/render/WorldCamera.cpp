#include "engine/render/WorldCamera.h"

#include <algorithm>
#include <vector>

#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"

namespace engine::render {
namespace {
// Every camera made and not yet freed, as made; and the attached ones in the order a walk of
// the objects finds them (by object, then by component), sorted again after one is made or
// freed. A stage has one or two world cameras, while units' gauges ask for theirs every time
// one is placed.
struct Cameras {
  std::vector<WorldCamera*> made;
  std::vector<WorldCamera*> inWalkOrder;
  bool sorted = false;
};
Cameras& TheCameras() {
  static Cameras* c = new Cameras;  // outlives every camera, whenever its engine goes
  return *c;
}
const std::vector<WorldCamera*>& InWalkOrder() {
  Cameras& cams = TheCameras();
  if (!cams.sorted) {
    cams.inWalkOrder.clear();
    cams.sorted = true;
    for (WorldCamera* c : cams.made) {
      if (c->creationOrder() == 0) cams.sorted = false;  // not attached yet: sorted again later
      else cams.inWalkOrder.push_back(c);
    }
    std::sort(cams.inWalkOrder.begin(), cams.inWalkOrder.end(), [](const WorldCamera* a, const WorldCamera* b) {
      const std::uint64_t oa = a->gameObject().creationOrder(), ob = b->gameObject().creationOrder();
      return oa != ob ? oa < ob : a->creationOrder() < b->creationOrder();
    });
  }
  return cams.inWalkOrder;
}
}  // namespace

WorldCamera::WorldCamera() {
  TheCameras().made.push_back(this);
  TheCameras().sorted = false;
}

WorldCamera::~WorldCamera() {
  std::erase(TheCameras().made, this);
  TheCameras().sorted = false;
}

const WorldView& WorldCamera::View() const {
  if (useDisplayView)
    if (Display* d = Display::Current()) return d->world;
  return view;
}

Vec3 WorldCamera::WorldToScreenPoint(Vec3 world) const {
  const VirtualScreen& s = CurrentScreen();
  const Vec2 centred = View().ToScreen(world, s);
  return {centred.x + s.width * 0.5f, centred.y + s.height * 0.5f, world.z};
}

WorldCamera* WorldCamera::ForLayer(int layer) {
  if (!FrameCachesOn()) {
    for (WorldCamera* c : GameObject::FindObjectsOfType<WorldCamera>())
      if (c->Draws(layer)) return c;
    return nullptr;
  }
  // What the walk finds: enabled cameras on active objects, neither being destroyed.
  for (WorldCamera* c : InWalkOrder()) {
    const GameObject& o = c->gameObject();
    if (c->IsDestroying() || o.IsDestroying() || !c->enabled() || !o.activeInHierarchy()) continue;
    if (c->Draws(layer)) return c;
  }
  return nullptr;
}

Vec3 ScreenToUIWorldPoint(Vec3 screen) {
  const VirtualScreen& s = CurrentScreen();
  return {screen.x - s.width * 0.5f, screen.y - s.height * 0.5f, screen.z};
}

}  // namespace engine::render
