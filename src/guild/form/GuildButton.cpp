/*
 * Builds a list row as a button with a ribbon sprite and four labels, and refills it by index
 * whenever the grid asks. The grid's call arrives by name with an index, the row source turns that
 * into a guild, and the row keeps its own copy for the tap, which goes to the list panel as a
 * guild id.
 */
#include "guild/form/GuildButton.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "guild/GuildRecords.h"
#include "guild/GuildSubListPanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

void GuildButton::Bind(engine::ClassBinder<GuildButton>& b) {
  // The name "SetGuildData" leads to SetGuildRow, which takes an index, not to the two-argument
  // SetGuildData. Renaming the string would break the grid's call by name.
  b.Method("SetGuildData", &GuildButton::SetGuildRow);
  b.Method("SetBlank", &GuildButton::SetBlank);
  b.Method("OnClick", &GuildButton::OnClick);
}

GameObject* GuildButton::Make(GameObject& parent, GuildSubListPanel* list, RowSource rows) {
  engine::ui::Button* b = layerui::MakeButton("GuildRow", &parent, {0, 0, 0}, kWidth, kHeight, "", {});
  GameObject* o = &b->gameObject();
  auto* c = o->AddComponent<GuildButton>();
  // Added after creation because the callback needs the component, which can't exist before the
  // button's object does.
  b->AddOnClick([c] { c->OnClick(); });
  c->m_listPanel = list;
  c->m_rows = std::move(rows);
  c->i_spriteRibbon = layerui::MakeSprite("Ribbon", o, {-270, 0, 0}, 70, 90, "guild_ribbon_1", Color::White(), 22);
  c->i_labelName = layerui::MakeLabel("Name", o, {30, 30, 0}, 500, 32, 24, 23);
  c->i_labelTitle = layerui::MakeLabel("Title", o, {30, -2, 0}, 500, 28, 18, 23);
  c->i_labelType = layerui::MakeLabel("Type", o, {-70, -34, 0}, 300, 28, 18, 23);
  c->i_labelCount = layerui::MakeLabel("Count", o, {180, -34, 0}, 180, 28, 18, 23);
  for (engine::ui::Label* l : {c->i_labelName, c->i_labelType, c->i_labelCount, c->i_labelTitle})
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
  return o;
}

void GuildButton::SetGuildRow(const engine::Value& index) {
  const int i = static_cast<int>(index.AsInt(-1));
  const GuildInfo* g = m_rows ? m_rows(i) : nullptr;
  if (!g) {
    SetBlank();
    return;
  }
  // Named by its place in the list, so a row can be found as the player sees it.
  gameObject().SetName("GuildRow" + std::to_string(i));
  SetGuildData(*g, m_listPanel);
}

void GuildButton::SetGuildData(const GuildInfo& g, GuildSubListPanel* list) {
  m_guildInfo = g;
  m_listPanel = list;
  i_spriteRibbon->SetSpriteName(Format("guild_ribbon_{0}", g.nSymbol));
  i_labelName->SetText(ShownGuildName(g));
  // nStatus counts from 0 but the text keys count from 1, so status 0 reads GUILD_TYPE_1 and
  // status 2 reads GUILD_TYPE_3.
  i_labelType->SetText(Format(Localization::Get("GUILD_TYPE_LABEL"),
                              Localization::Get(Format("GUILD_TYPE_{0}", g.nStatus + 1))));
  i_labelCount->SetText(Format(Localization::Get("GUILD_MEMBER_COUNT_TITLE"), g.nMemberCount, g.nMemberMaxCount));
  i_labelTitle->SetPlayerText(g.strGuildDesc);
}

void GuildButton::SetBlank() { gameObject().SetActive(false); }

void GuildButton::OnClick() {
  // An id of 0 stands for no guild, so such a row ignores the tap.
  if (m_listPanel && m_guildInfo.nGuildId != 0) m_listPanel->GetGuildData(m_guildInfo.nGuildId);
}

}  // namespace guild
