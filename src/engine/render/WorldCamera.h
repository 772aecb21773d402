// A camera that draws the world objects of some layers, and the mapping between the world, the
// screen and the UI: UI that sits over a world point (gauges over units) projects the point
// with the world camera and places itself at that screen point. Screen points are in units
// from the bottom-left corner of the virtual screen, with the depth in z.
#pragma once

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/render/Display.h"

namespace engine::render {

class WorldCamera : public Component {
  ENGINE_COMPONENT(WorldCamera, Component)
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  WorldCamera();
  ~WorldCamera() override;

  // The object layers it draws.
  std::uint32_t cullingMask = kAllLayers;
  // The display's world view is used when there is a display and this is on, else `view`.
  bool useDisplayView = true;
  WorldView view;

  const WorldView& View() const;
  bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
  // World point to screen units from the bottom-left corner; z keeps the world depth.
  Vec3 WorldToScreenPoint(Vec3 world) const;

  // The first active camera (in creation order) that draws the layer, or null. The cameras are
  // known as they are made and freed, so a lookup looks at them alone, not at every object.
  static WorldCamera* ForLayer(int layer);
};

// The UI's un-projection: a screen point (units from the bottom-left corner) to the UI's world
// space, whose origin is the screen's centre. The depth is kept.
Vec3 ScreenToUIWorldPoint(Vec3 screen);

}  // namespace engine::render
