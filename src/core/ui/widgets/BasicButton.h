// A button with two looks: a plain caption, or a caption with an amount and a currency icon.
// Shop entries and confirmation panels switch between them.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui/widgets/CashType.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class BasicButton : public engine::Component {
  ENGINE_COMPONENT(BasicButton, engine::Component)
 public:
  engine::Ref<engine::GameObject> i_objType1;  // plain look
  engine::Ref<engine::GameObject> i_objType2;  // priced look
  engine::Ref<engine::ui::Button> i_buttonMessage;
  engine::Ref<engine::ui::Label> i_labelName1, i_labelName2;
  engine::Ref<engine::ui::Label> i_labelData;        // amount
  engine::Ref<engine::ui::Sprite> i_spriteDataIcon;  // currency icon

  // Plain look with the localised caption.
  void SetButton(const std::string& key);
  // Priced look: localised caption, the amount in digit groups and the currency's icon.
  void SetButtonCash(const std::string& key, std::int64_t amount, CashType type);

  static const char* CashIcon(CashType type);
};
