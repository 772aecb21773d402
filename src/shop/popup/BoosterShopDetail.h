// The training booster page of the item-shop popup: one tile per price row "BOOSTER_{n}" with
// its hours and price, and the banner of the beginner booster event while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace shop {

class BoosterShopDetail : public engine::Component {
  ENGINE_COMPONENT(BoosterShopDetail, engine::Component)
 public:
  static constexpr int kTiles = 4;
  static void Bind(engine::ClassBinder<BoosterShopDetail>& b);
  static BoosterShopDetail* Make(engine::GameObject& parent);

  void ShowInfo();
  void ShowEventInfo(const std::string& answer);
  void SetRemainTime();

  std::vector<engine::GameObject*> i_objItems;
  engine::GameObject* i_objBeginnerEvent = nullptr;
  engine::ui::Label* i_labelEventDesc = nullptr;
  std::int64_t m_nBeginnerTime = 0;

 protected:
  void OnEnable() override;
};

}  // namespace shop
