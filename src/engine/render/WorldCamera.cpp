#include "engine/render/WorldCamera.h"

#include "engine/objects/GameObject.h"

namespace engine::render {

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
  for (WorldCamera* c : GameObject::FindObjectsOfType<WorldCamera>())
    if (c->Draws(layer)) return c;
  return nullptr;
}

Vec3 ScreenToUIWorldPoint(Vec3 screen) {
  const VirtualScreen& s = CurrentScreen();
  return {screen.x - s.width * 0.5f, screen.y - s.height * 0.5f, screen.z};
}

}  // namespace engine::render
