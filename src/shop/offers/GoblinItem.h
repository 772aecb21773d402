// The goblin merchant's item codes, read by one rule table whose first matching prefix wins
// ("OP" before "O", "WGACHA" before "W"): what the offer is and the numbers its code carries.
#pragma once

#include <string>

namespace shop {

enum class GoblinItemKind { None, Hero, OptionPack, OptionCard, Piece, WeaponDraw, Weapon };

struct GoblinItem {
  GoblinItemKind kind = GoblinItemKind::None;
  int id = 0;          // hero id, option-card id, pack or draw number, the weapon's hero id
  int count = 0;       // the piece count
  int level = 0;       // the weapon's level
  std::string idText;  // the text after the code's letter (the option card's id as sent)
};

GoblinItem ReadGoblinItem(const std::string& code);
// The prefix of each rule, in the order they are tested.
const char* GoblinItemPrefix(GoblinItemKind kind);

}  // namespace shop
