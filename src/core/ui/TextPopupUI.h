// A floating text over a point of the world that blocks input below it until hidden. No
// screen opens it yet; its layer keeps the common rules in case one does. Made per scene.
#pragma once

#include <string>

#include "core/ui/ModalLayer.h"
#include "engine/objects/Math.h"
#include "engine/ui/Label.h"

class TextPopupUI : public ModalLayer<TextPopupUI> {
  ENGINE_COMPONENT(TextPopupUI, ModalLayer<TextPopupUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonTextPopupUIPrefab";
  static constexpr float kDepth = 12.0f;

  void Show(const std::string& strText, engine::Vec3 position, int nHeight);
  void Hide();
  engine::ui::Label* textLabel() const { return i_labelText; }
  bool BodyShown() const { return i_objBody->activeSelf(); }

 protected:
  void Awake() override;

 private:
  engine::Routine CO_Body();
  engine::ui::Label* i_labelText = nullptr;
  engine::GameObject* i_objBody = nullptr;
};
