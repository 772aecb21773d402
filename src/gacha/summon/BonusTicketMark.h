// The bonus-ticket mark a gacha wears while an active bonus-ticket event names it: the
// record's bonus text read once as a reward code, then shown with the icon and count each
// screen's own table gives for its kind.
#pragma once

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

// Shows the mark for gachaId (icon and "+n" label) when an active bonus-ticket record names it
// and the screen's table knows its kind; hides it otherwise. Any pointer may be null.
void ShowBonusTicketMark(int gachaId, BonusTicketScreen screen, engine::GameObject* mark, engine::ui::Sprite* icon,
                         engine::ui::Label* label);

}  // namespace gacha
