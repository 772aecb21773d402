/*
 * Places an icon 30 units left of the given point and a label 25 units right of it, both at the
 * same depth.
 */
#include "stage/lists/AutoTicketCount.h"

#include "core/ui/LayerWidgets.h"

namespace stage {

engine::ui::Label* MakeAutoTicketCount(engine::GameObject* parent, engine::Vec3 pos, int depth) {
  layerui::MakeSprite("AutoTicketIcon", parent, {pos.x - 30, pos.y, pos.z}, 30, 30, "icon_quick_ticket",
                      engine::Color::White(), depth);
  return layerui::MakeLabel("AutoTicket", parent, {pos.x + 25, pos.y, pos.z}, 80, 36, 22, depth);
}

}  // namespace stage
