// A shop-style button of the summon screen: a description over a button that shows a plain
// caption or a price with its currency's icon.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui/widgets/CashType.h"
#include "engine/objects/Component.h"

class BasicButton;

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace gacha {

class GachaButton : public engine::Component {
  ENGINE_COMPONENT(GachaButton, engine::Component)
 public:
  // Builds the description and the two-look button under parent.
  static GachaButton* Create(engine::GameObject& parent);

  // Description = the text of key strDesc; the button's object is named strName and shows the
  // plain caption strButton (cashType NONE) or the priced look with nData and cashType's icon.
  void SetShopButton(const std::string& strName, const std::string& strDesc, const std::string& strButton,
                     std::int64_t nData, CashType cashType);

  engine::ui::Label* i_labelDesc = nullptr;
  BasicButton* basicButton = nullptr;
};

}  // namespace gacha
