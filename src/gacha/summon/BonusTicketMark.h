// The bonus-ticket mark a gacha wears while an active bonus-ticket event names it: the
// record's bonus text read once as a reward code, then shown with the icon and count each
// screen's own table gives for its kind. The summon list's tiles, the detail page and the hero
// result page share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class EventInfo;

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace gacha {

// The screens that show the mark; each has its own table of icons.
enum class BonusTicketScreen { Tile, Detail, Result };

// What a bonus text shows on a screen: the icon and the label beside it.
struct BonusTicketLook {
  enum class Icon { Keep, Item, Named };
  Icon icon = Icon::Keep;  // Keep: the icon the mark had stays
  int itemId = 0;          // Icon::Item: the item's thumbnail
  std::string_view named;  // Icon::Named: an icon of the etc atlases
  std::string label;       // "+1", "+3", or empty
  bool operator==(const BonusTicketLook&) const = default;
};

// Reads a bonus text ("GACHA_32" a bonus draw, "OP_101" an option-card pack, "P54_3" three of
// item 54) by the screen's table; nothing for a text of no bonus form (the mark stays hidden).
std::optional<BonusTicketLook> DecodeBonusTicket(std::string_view bonus, BonusTicketScreen screen);

// The first active bonus-ticket record of the player whose gacha id is gachaId; null when none.
const EventInfo* FindBonusTicket(int gachaId);

// Shows the mark for gachaId (icon and "+n" label) when an active bonus-ticket record names it
// and the screen's table knows its kind; hides it otherwise. Any pointer may be null.
void ShowBonusTicketMark(int gachaId, BonusTicketScreen screen, engine::GameObject* mark, engine::ui::Sprite* icon,
                         engine::ui::Label* label);

}  // namespace gacha
