/*
 * Builds one battle row from three labels on a backing sprite and fills them from a
 * GuildWarLogRow, with the end time worded by GuildWarHistoryLog and the crowns by CrownText.
 */
#include "guild/war/GuildWarLogDetail.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "guild/war/GuildWarHistoryLog.h"

using namespace engine;
using engine::ui::Format;

namespace guild {

GuildWarLogDetail* GuildWarLogDetail::Make(GameObject& parent, const std::string& name) {
  GameObject* root = GameObject::Create(name, &parent);
  auto* row = root->AddComponent<GuildWarLogDetail>();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  layerui::MakeSprite("Back", root, {0, 0, 0}, kWidth, kHeight - 6, "list_row", Color::FromBytes(0x2a, 0x30, 0x48), 62);
  row->i_labelDesc = layerui::MakeLabel("Desc", root, {-70, 0, 0}, 420, kHeight - 12, 17, 63, text);
  row->i_labelDesc->SetMaxLineCount(2);
  row->i_labelTime = layerui::MakeLabel("Time", root, {190, 0, 0}, 110, 30, 15, 63, Color::FromBytes(0xa8, 0xb0, 0xc4));
  row->i_labelCrown = layerui::MakeLabel("Crown", root, {270, 0, 0}, 50, 30, 20, 63, text);
  return row;
}

// The sign of the status tells won from lost, and its size tells attack (1) from defence (2). Only
// a won attack and a lost defence move crowns, hence the plain "0" for the other two. On false,
// out is left untouched.
bool GuildWarLogDetail::CrownText(int status, int crown, std::string& out) {
  switch (status) {
    case 1: out = Format("[00FF00]+{0}[-]", crown); return true;
    case -2: out = Format("[FF0000]-{0}[-]", crown); return true;
    case 2:
    case -1: out.assign(1, '0'); return true;
    default: return false;
  }
}

// Can be called again on the same cell. GuildWarLogPopup::Tally emits only rows with status 1, -1,
// 2 or -2, so for those the crown label is always rewritten.
void GuildWarLogDetail::SetInfo(const GuildWarLogRow& row) {
  i_labelDesc->SetText(row.desc);
  i_labelTime->SetText(GuildWarHistoryLog::EndTimeText(row.endTime));
  std::string crown;
  if (CrownText(row.status, row.crown, crown)) i_labelCrown->SetText(crown);
}

std::string GuildWarLogDetail::descText() const { return i_labelDesc->text(); }
std::string GuildWarLogDetail::timeText() const { return i_labelTime->text(); }
std::string GuildWarLogDetail::crownText() const { return i_labelCrown->text(); }

}  // namespace guild
