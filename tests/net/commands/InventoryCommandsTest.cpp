// The inventory's commands: the exact texts of the multi-sales and of the weapon popups' equip,
// unequip, seen marks and sale, and where they meet the sandbox.
#include <gtest/gtest.h>

#include <string>

#include "net/commands/CommandMeet.h"
#include "net/commands/InventoryCommands.h"

namespace inventory_commands_test {

using namespace net::inventory;

// --- Multi-sales ---

TEST(InventorySaleCommands, TextsAreTheOnesTheServerReads) {
  const struct {
    std::string text;
    const char* expected;
  } kTexts[] = {
      {SellHeroMultiText({11010}), "inven.sell.multi.php?sell_item_ids=11010"},
      {SellHeroMultiText({204, 205, 206}), "inven.sell.multi.php?sell_item_ids=204|205|206"},
      {SellItemMultiText({{"P21", 2}, {"J201", 12}}), "inven.sell.item.multi.php?sell_item_ids=P21_2/J201_12"},
      {SellOptionCardMultiText({12320, 19025}), "inven.sell.op.multi.php?sell_item_ids=12320|19025"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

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
      {SellWeaponsText({40}), "inven.sell.weapon.php?sell_weapon_ids=40"},
      {SellWeaponsText({7, 9}), "inven.sell.weapon.php?sell_weapon_ids=7|9"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

// The summon sample account (1301) holds a free hero (11010), a locked one (11009), items P21
// and J201, card 12320 and weapons 1 to 5 for the heroes 429, 664 and 531.
COMMAND_MEET_ROWS(Inventory) {
  return {
      {.name = "hero multi-sale", .text = SellHeroMultiText({11010}), .account = 1301},
      {.name = "a locked hero is kept", .text = SellHeroMultiText({11009}), .account = 1301, .result = 2},
      {.name = "item multi-sale", .text = SellItemMultiText({{"P21", 2}, {"J201", 12}}), .account = 1301},
      {.name = "card multi-sale", .text = SellOptionCardMultiText({12320}), .account = 1301},
      {.name = "weapon sale", .text = SellWeaponsText({1}), .account = 1301},
      {.name = "weapon seen marks", .text = ViewWeaponsText({2, 3}), .account = 1301},
      {.name = "weapon equip", .text = SetWeaponText(1, 11001), .account = 1301},
      {.name = "weapon of another kind", .text = SetWeaponText(2, 11001), .account = 1301, .result = 2},
      {.name = "weapon unequip", .text = UnsetWeaponText(11001), .before = {SetWeaponText(1, 11001)}, .account = 1301},
  };
}

}  // namespace inventory_commands_test
