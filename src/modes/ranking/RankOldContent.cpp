/*
 * Fills one row of the past-season list from the index the grid sends. SetInfoWorld and
 * SetInfoGuild ask their row source for the record and pass it to SetWorld or SetGuild, or blank
 * the row when there is none. Rows are refilled in place, so both fills switch the body back on
 * and write all three labels.
 */
#include "modes/ranking/RankOldContent.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"

using engine::Color;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

void RankOldContent::Bind(engine::ClassBinder<RankOldContent>& b) {
  b.Method("SetInfoWorld", &RankOldContent::SetInfoWorld);
  b.Method("SetInfoGuild", &RankOldContent::SetInfoGuild);
  b.Method("SetBlank", &RankOldContent::SetBlank);
}

RankOldContent* RankOldContent::Make(engine::GameObject& parent) {
  engine::GameObject* o = engine::GameObject::Create("RankOldContent", &parent);
  o->AddComponent<engine::ui::Widget>()->SetSize(kWidth, kHeight);
  auto* c = o->AddComponent<RankOldContent>();
  // The visible parts hang under this child, so a blank row hides them while the row's own object
  // stays active for the next index.
  c->i_objBody = engine::GameObject::Create("Body", o);
  // The background is 56 units tall in a row of 60, so 4 units of the height stay uncovered.
  layerui::MakeSprite("BG", c->i_objBody, {0, 0, 0}, kWidth, kHeight - 4, "list_bg", Color::FromBytes(0x33, 0x37, 0x50),
                      61);
  c->i_labelRank = layerui::MakeLabel("Rank", c->i_objBody, {-230, 0, 0}, 120, 30, 20, 62);
  c->i_labelName = layerui::MakeLabel("Name", c->i_objBody, {0, 0, 0}, 320, 30, 20, 62);
  c->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_labelScore = layerui::MakeLabel("Score", c->i_objBody, {220, 0, 0}, 140, 30, 20, 62,
                                       Color::FromBytes(0xf0, 0xd0, 0x80));
  return c;
}

void RankOldContent::SetInfoWorld(const engine::Value& index) {
  // An index without a usable number becomes -1 and still goes to the row source, which has to
  // answer null for it.
  const UserRankInfo* r = worldRows ? worldRows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (r) SetWorld(*r);
  else SetBlank();
}

void RankOldContent::SetInfoGuild(const engine::Value& index) {
  const GuildRankInfo* r = guildRows ? guildRows(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (r) SetGuild(*r);
  else SetBlank();
}

void RankOldContent::SetWorld(const UserRankInfo& info) {
  i_objBody->SetActive(true);
  i_labelRank->SetText(Format(Localization::Get("RANKING"), info.nRank));
  // With level 35 and the name "Ann" this gives "Lv.35 Ann".
  i_labelName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), info.nUserLv, info.strUserName));
  i_labelScore->SetText(Format("{0:N0}", info.nScore));
}

void RankOldContent::SetGuild(const GuildRankInfo& info) {
  i_objBody->SetActive(true);
  i_labelRank->SetText(Format(Localization::Get("RANKING"), info.nRank));
  i_labelName->SetText(info.strGuildName);
  i_labelScore->SetText(Format("{0:N0}", info.nScore));
}

// The labels keep the last record's texts while hidden; the next fill overwrites them.
void RankOldContent::SetBlank() { i_objBody->SetActive(false); }

}  // namespace modes
