#include "engine/render/WorldCamera.h"

#include <algorithm>
#include <vector>

#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WalkOrderRegistry.h"

namespace engine::render {
namespace {
// A stage has one or two world cameras, while units' gauges ask for theirs every time one is
// placed.
WalkOrderRegistry<WorldCamera>& TheCameras() {
  static auto* c = new WalkOrderRegistry<WorldCamera>;  // outlives every camera, whenever its engine goes
  return *c;
}
}  // namespace

WorldCamera::WorldCamera() { TheCameras().Add(this); }

WorldCamera::~WorldCamera() { TheCameras().Remove(this); }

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
  for (WorldCamera* c : TheCameras().InWalkOrder()) {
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
