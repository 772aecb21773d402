// The sender's hero as the three mail cells draw it: icon, unit type, potential, star slots,
// element guide and level, from the mail's hero text. One drawing for every cell.
#pragma once

#include <array>
#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace social {

struct MailHeroPart {
  static constexpr int kStars = 7;
  engine::GameObject* root = nullptr;
  engine::ui::Sprite* i_spriteHeroIcon = nullptr;
  std::array<engine::ui::Sprite*, kStars> i_spriteRarity{};
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Sprite* i_spritePotential = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;

  // Builds the part under parent at x.
  static MailHeroPart Make(engine::GameObject& parent, float x);
  // Draws the hero text; a text of fewer than four fields or an unknown hero hides the part.
  bool Draw(const std::string& heroText);
};

}  // namespace social
