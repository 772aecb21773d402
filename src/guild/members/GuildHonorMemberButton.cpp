/*
 * Builds one cell of a grid and fills it with a guild honour and, if there is one, the member who
 * holds it. Make wires the widgets and their taps once; the grid then calls
 * SetGuildHonorMemberData by name with an index, which the cell lookup turns into data or into a
 * blank cell. Filling stores the honour id and a copy of the member, and the tap handlers later
 * work from these stored values. Whether the member row is visible doubles as the record that the
 * cell has a holder.
 */
#include "guild/members/GuildHonorMemberButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "guild/GuildSubDetailPanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

void GuildHonorMemberButton::Bind(engine::ClassBinder<GuildHonorMemberButton>& b) {
  // The method is overloaded, so the cast picks the version that takes a grid value.
  b.Method("SetGuildHonorMemberData", static_cast<void (GuildHonorMemberButton::*)(const engine::Value&)>(
                                          &GuildHonorMemberButton::SetGuildHonorMemberData));
  b.Method("SetBlank", &GuildHonorMemberButton::SetBlank);
}

GuildHonorMemberButton* GuildHonorMemberButton::Make(GameObject& parent, GuildSubDetailPanel* panel, Cells cells) {
  GameObject* o = GameObject::Create("GuildHonorMemberButton", &parent);
  auto* c = o->AddComponent<GuildHonorMemberButton>();
  c->m_guildPanel = panel;
  c->m_cells = std::move(cells);
  engine::ui::Button* body = layerui::MakeButton(
      "Body", o, {0, 0, 0}, kWidth - 10, kHeight - 10, "", [c] { c->OnClickBody(); }, nullptr, 44);
  body->SetDefaultColor(Color::FromBytes(0x34, 0x3c, 0x56));
  c->i_objBody = &body->gameObject();
  c->i_labelTitle = layerui::MakeLabel("Title", c->i_objBody, {-150, 62, 0}, 280, 34, 24, 47);
  c->i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_labelSubtitle = layerui::MakeLabel("Subtitle", c->i_objBody, {120, 62, 0}, 250, 28, 17, 47);
  c->i_labelSubtitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_objInfo = &layerui::MakeButton(
                      "InfoButton", c->i_objBody, {275, 62, 0}, 44, 44, "i", [c] { c->OnClickInfo(); }, nullptr, 46)
                      ->gameObject();
  // The holder: the member parts in the lower part of the cell, laid out as a member row.
  GameObject* holder = GameObject::Create("Holder", c->i_objBody);
  holder->transform().SetLocalPosition({0, -28, 0});
  // The false leaves the skin count label null. A width of 600 puts the row's left edge at -300
  // and the hero's centre at -244.
  c->m_parts.Build(*holder, kWidth - 20, false, 44, [c] { c->OnClickHero(); });
  return c;
}

void GuildHonorMemberButton::SetGuildHonorMemberData(const engine::Value& index) {
  // Without a usable integer the index becomes -1; a missing lookup or a null cell blanks the
  // cell.
  const honor::HonorCell* cell = m_cells ? m_cells(static_cast<int>(index.AsInt(-1))) : nullptr;
  if (cell) SetGuildHonorMemberData(*cell);
  else SetBlank();
}

void GuildHonorMemberButton::SetGuildHonorMemberData(const honor::HonorCell& cell) {
  m_nHonorId = cell.honorId;
  i_objBody->SetActive(true);
  // This one test drives title, subtitle, colour and info button, so a cell without an honour
  // shows empty texts in white. Honour id 3 would read the text GUILD_HONOR_TITLE_3.
  const bool honour = honor::IsHonor(cell.honorId);
  i_labelTitle->SetText(honour ? Localization::Get(Format("GUILD_HONOR_TITLE_{0}", cell.honorId)) : std::string());
  i_labelSubtitle->SetText(honour ? Localization::Get(Format("GUILD_HONOR_SUBTITLE_{0}", cell.honorId))
                                  : std::string());
  i_labelTitle->SetColor(honour ? CUtils::GetGuildHonorColor(cell.honorId) : Color::White());
  i_objInfo->SetActive(honour);
  if (!cell.member) {
    // Cells are refilled, so the previous holder is cleared here; hiding the row also makes
    // hasMember false, which turns hero and body taps into no-ops.
    m_guildMemberInfo = GuildMemberInfo{};
    m_parts.root->SetActive(false);
    return;
  }
  m_guildMemberInfo = *cell.member;
  m_parts.root->SetActive(true);
  m_parts.Fill(*cell.member);
}

void GuildHonorMemberButton::SetBlank() { i_objBody->SetActive(false); }

// The root is null until Build has run, hence the first test.
bool GuildHonorMemberButton::hasMember() const { return m_parts.root && m_parts.root->activeSelf(); }

void GuildHonorMemberButton::OnClickHero() {
  if (hasMember()) OpenMemberTeam(m_guildMemberInfo);
}

void GuildHonorMemberButton::OnClickBody() {
  if (hasMember()) OpenMemberPopup(m_guildMemberInfo, m_guildPanel, gameObject().transform().position());
}

void GuildHonorMemberButton::OnClickInfo() {
  if (m_guildPanel && honor::IsHonor(m_nHonorId)) m_guildPanel->OnClickHonorDetail(m_nHonorId);
}

}  // namespace guild
