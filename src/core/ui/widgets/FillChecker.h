// Dims the text of an input field while it shows its placeholder (or nothing), so that the
// hint reads as a hint and typed text at full strength. The field is read when the object is
// first active, so set it before.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"

class FillChecker : public engine::Component {
  ENGINE_COMPONENT(FillChecker, engine::Component)
 public:
  static constexpr float kHintAlpha = 0.7f;
  engine::Ref<engine::GameObject> inputField;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::ui::Label> m_label;  // the field's child "Label"
  std::string m_placeholder;
};
