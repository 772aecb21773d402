// Plays one animation of the object's figure (or its first child's) once each time the object
// is switched on: lobby decorations and effect figures.
#pragma once

#include <string>

#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"

class AutoSpinePlay : public engine::Component {
  ENGINE_COMPONENT(AutoSpinePlay, engine::Component)
 public:
  std::string m_strAnimation;
  engine::figure::Figure* figure() const { return m_figure.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::figure::Figure> m_figure;
};
