// Colours every material under its object along a gradient over a lifetime measured on the
// physics clock, once or looping (glowing frames and pulsing effects).
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"

class ColorChanger : public engine::Component {
  ENGINE_COMPONENT(ColorChanger, engine::Component)
 public:
  float lifetime = 5.0f;
  bool loop = false;
  engine::render::Gradient gradient;
  float startTime = 0.0f;
  const std::vector<std::shared_ptr<engine::render::Material>>& collected() const { return materials; }

 protected:
  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  std::vector<std::shared_ptr<engine::render::Material>> materials;  // collected once
};
