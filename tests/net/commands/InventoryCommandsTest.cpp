// The inventory's commands: the exact texts of the weapon popups' equip, unequip, seen marks
// and single sale.
#include <gtest/gtest.h>

#include <string>

#include "net/commands/InventoryCommands.h"

namespace {

using namespace net::inventory;

// --- Weapons ---

TEST(InventoryWeaponCommands, TextsAreTheOnesTheServerReads) {
  const struct {
    std::string text;
    const char* expected;
  } kTexts[] = {
      {SetWeaponText(31, 11002), "inven.set.weapon.php?weapon_id=31&hero_id=11002"},
      {UnsetWeaponText(11002), "inven.unset.weapon.php?hero_id=11002"},
      {ViewWeaponsText({31}), "inven.view.weapon.php?view_weapon_ids=31"},
      {ViewWeaponsText({31, 7, 40}), "inven.view.weapon.php?view_weapon_ids=31|7|40"},
      {SellWeaponText(40), "inven.sell.weapon.php?sell_weapon_ids=40"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
