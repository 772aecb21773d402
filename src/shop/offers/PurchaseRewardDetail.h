// One reward step of the purchase-bonus board (PurchaseRewardPopup): its threshold and up to
// two rewards, each a reward cell and its name.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

class RewardThumbScript;

namespace shop {

class PurchaseRewardDetail : public engine::Component {
  ENGINE_COMPONENT(PurchaseRewardDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<PurchaseRewardDetail>&) {}
  static PurchaseRewardDetail* Make(engine::GameObject& parent, const std::string& name, float y);

  // No code (empty) hides that side.
  void SetReward(int threshold, const std::string& codeL, int valueL, const std::string& codeR, int valueR);
  void SetBlank();
  void SetColor(engine::Color color);

  engine::GameObject* i_objBG = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::GameObject* i_objL = nullptr;
  RewardThumbScript* i_rewardL = nullptr;
  engine::ui::Label* i_labelDescL = nullptr;
  engine::GameObject* i_objR = nullptr;
  RewardThumbScript* i_rewardR = nullptr;
  engine::ui::Label* i_labelDescR = nullptr;

 private:
  static void SetSide(engine::GameObject* side, RewardThumbScript* cell, engine::ui::Label* desc,
                      const std::string& code, int value);
};

}  // namespace shop
