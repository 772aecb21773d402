/*
 * Builds one league tile and routes its two buttons to the arena panel. Make lays out the widgets
 * without any league, and SetType later fills them from a fixed table and remembers type, status
 * and panel. The clicks depend on those three values, so a tile does nothing until SetType has
 * given it a panel.
 */
#include "modes/arena/ArenaTypeInfo.h"

#include <string>

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "modes/arena/ArenaInfoPanel.h"

using engine::Color;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

struct TileLook {
  int type;
  const char* icon;
  const char* title;
  const char* name;  // the league's name on the title bar
  Color background;
  int max, win, lose;
};
// SetType searches this table by the type field, so the order of the rows is free, but each type
// needs its own row.
const TileLook kLooks[] = {
    {1, "item_mode_gold", "item_text_gold", "ARENA_LEVEL_GOLD", Color::FromBytes(168, 125, 77), 500, 5, 2},
    {2, "item_mode_silver", "item_text_silver", "ARENA_LEVEL_SILVER", Color::FromBytes(126, 151, 179), 350, 3, 1},
    {3, "item_mode_champion", "item_text_champion", "ARENA_LEVEL_CHAMPION", Color::FromBytes(93, 49, 192), 600, 7, 2},
    {4, "item_mode_newbie", "item_text_newbie", "ARENA_LEVEL_NEWBIE", Color::FromBytes(137, 50, 50), 300, 3, 1},
};

}  // namespace

void ArenaTypeInfo::Bind(engine::ClassBinder<ArenaTypeInfo>& b) {
  b.Method("OnClickReward", &ArenaTypeInfo::OnClickReward);
  b.Method("OnClickEnter", &ArenaTypeInfo::OnClickEnter);
}

// The index only goes into the object's name; the league comes from SetType. Both button callbacks
// hold the bare tile pointer, which works because the buttons are children of the tile's own
// object.
ArenaTypeInfo* ArenaTypeInfo::Make(engine::GameObject& parent, int index, engine::Vec3 pos) {
  engine::GameObject* o = engine::GameObject::Create("ArenaType" + std::to_string(index), &parent);
  o->transform().SetLocalPosition(pos);
  auto* t = o->AddComponent<ArenaTypeInfo>();
  t->i_spriteBG = layerui::MakeSprite("BG", o, {0, 0, 0}, 640, 230, "arena_type_bg", Color::FromBytes(60, 60, 70), 11);
  t->i_spriteIcon = layerui::MakeSprite("Icon", o, {-230, 20, 0}, 130, 130, "", Color::White(), 12);
  t->i_spriteTitle = layerui::MakeSprite("Title", o, {-230, -80, 0}, 170, 38, "", Color::White(), 12);
  t->i_labelTitle = layerui::MakeLabel("TitleText", &t->i_spriteTitle->gameObject(), {0, 0, 0}, 160, 32, 20, 13);
  t->i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  t->i_labelMax = layerui::MakeLabel("Max", o, {-40, 60, 0}, 220, 34, 24, 13);
  t->i_labelWin = layerui::MakeLabel("Win", o, {-40, 10, 0}, 220, 34, 24, 13);
  t->i_labelLose = layerui::MakeLabel("Lose", o, {-40, -40, 0}, 220, 34, 24, 13);
  layerui::MakeButton("RewardButton", o, {200, 55, 0}, 180, 60, Localization::Get("ARENA_REWARD_INFO"),
                      [t] { t->OnClickReward(); });
  // The caption starts empty because it depends on the status; the last argument hands back the
  // label that SetType writes to.
  engine::ui::Button* enter = layerui::MakeButton(
      "EnterButton", o, {200, -45, 0}, 180, 70, "", [t] { t->OnClickEnter(); }, &t->i_labelButton);
  t->i_spriteButton = enter->gameObject().GetComponent<engine::ui::Sprite>();
  return t;
}

// Type 2 gives "x 350", "x 3" and "x 1". A type without a row shows "x 0" three times and keeps
// the icon, title and background drawn before. The call can be repeated to turn the tile into
// another league.
void ArenaTypeInfo::SetType(int type, int status, ArenaInfoPanel* panel) {
  m_arenaInfoPanel = panel;
  m_nArenaType = type;
  m_nStatus = status;
  int max = 0, win = 0, lose = 0;
  for (const TileLook& look : kLooks) {
    if (look.type != type) continue;
    i_spriteIcon->SetSpriteName(look.icon);
    i_spriteTitle->SetSpriteName(look.title);
    i_labelTitle->SetText(Localization::Get(look.name));
    i_spriteBG->SetColor(look.background);
    max = look.max;
    win = look.win;
    lose = look.lose;
  }
  i_labelMax->SetText(Format("x {0}", max));
  i_labelWin->SetText(Format("x {0}", win));
  i_labelLose->SetText(Format("x {0}", lose));
  // Only status 1 opens the league; every other value draws the gray button.
  const bool open = status == 1;
  if (i_spriteButton) i_spriteButton->SetSpriteName(open ? "00_button_gold_blue_s" : "00_button_gold_gray_s");
  i_labelButton->SetText(Localization::Get(open ? "SELECT" : "CANNOT_ENTER"));
}

void ArenaTypeInfo::OnClickReward() {
  if (m_arenaInfoPanel) m_arenaInfoPanel->OnClickReward(m_nArenaType);
}

// The gray button still takes clicks: with a status other than 1 it explains the entry rules
// instead of asking to enter.
void ArenaTypeInfo::OnClickEnter() {
  if (!m_arenaInfoPanel) return;
  if (m_nStatus == 1) m_arenaInfoPanel->OnClickEnter(m_nArenaType);
  else m_arenaInfoPanel->ShowEnterInfoPopup();
}

}  // namespace modes
