// The drawing side of a particle effect and the ground of a floor, as the effects attached to
// figures and the battle floors use them: a particle renderer has a sorting order and a render
// queue for its material and for its trail material; a terrain has one material template that
// tints the ground. With no art shipped neither draws; they keep what a frame would use.
#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/render/Material.h"

namespace engine::render {

class ParticleRenderer : public Renderer {
  ENGINE_COMPONENT(ParticleRenderer, Renderer)
 public:
  static constexpr int kTransparentQueue = 3000;

  // Order among renderers of the same queue.
  int sortingOrder = 0;
  // Render queue of the particles' material.
  int renderQueue = kTransparentQueue;
  // The trail's material, when the particles leave trails.
  bool hasTrail = false;
  int trailRenderQueue = kTransparentQueue;
};

class Terrain : public Component {
  ENGINE_COMPONENT(Terrain, Component)
 public:
  std::shared_ptr<Material> materialTemplate = std::make_shared<Material>();
  // The floor picture drawn under the world ("floor_{picture}"); empty: named after the
  // object holding the terrain.
  std::string picture;
};

}  // namespace engine::render
