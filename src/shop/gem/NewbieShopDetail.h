// The gem shop's newbie page: up to five shortcuts, one per content group the player belongs
// to (groups 4, 1, 2, 3, 5 in slots "1" to "5", each with its picture "boost_<group>"), laid out
// top down a frame after the page shows. A shortcut opens its lobby menu (the summon screen,
// the dungeon, training from level 3, the special stage from level 12 with inventory room) or,
// the fifth, the first-purchase package page.
#pragma once

#include <array>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Sprite.h"

namespace shop {

class NewbieShopDetail : public engine::Component {
  ENGINE_COMPONENT(NewbieShopDetail, engine::Component)
 public:
  static constexpr std::array<int, 5> kGroups = {4, 1, 2, 3, 5};
  static void Bind(engine::ClassBinder<NewbieShopDetail>& b);
  // Makes the page, hidden, under parent.
  static NewbieShopDetail* Make(engine::GameObject& parent);

  void OnClickBooster(engine::GameObject* tapped);
  void SetBoost();

  engine::GameObject* slot(int n) const { return n >= 1 && n <= 5 ? i_objs[static_cast<std::size_t>(n - 1)] : nullptr; }
  engine::ui::Texture* slotTexture(int n) const {
    return n >= 1 && n <= 5 ? m_textures[static_cast<std::size_t>(n - 1)] : nullptr;
  }
  engine::GameObject* body() const { return i_objBody; }

 protected:
  void OnEnable() override;

 private:
  engine::Routine ShowBody();
  void LayOut();
  static constexpr float kSlotPitch = 162.0f;  // a slot's height and the gap under it

  std::array<engine::GameObject*, 5> i_objs{};
  std::array<engine::ui::Texture*, 5> m_textures{};  // each slot's picture
  engine::GameObject* i_objBody = nullptr;
};

}  // namespace shop
