#include "guild/GuildSubListPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextInput.h"
#include "guild/GuildPanel.h"
#include "guild/GuildRecords.h"
#include "net/commands/GuildCommands.h"

using engine::Color;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

void GuildSubListPanel::Bind(engine::ClassBinder<GuildSubListPanel>& b) {
  b.Method("SetData", &GuildSubListPanel::SetData);
  b.Method("GetGuildData", &GuildSubListPanel::GetGuildData);
  b.Method("OnClickCreateGuild", &GuildSubListPanel::OnClickCreateGuild);
  b.Method("OnClickSearch", &GuildSubListPanel::OnClickSearch);
  b.Method("CreateComplete", &GuildSubListPanel::CreateComplete);
}

GuildSubListPanel* GuildSubListPanel::Make(engine::GameObject& parent, GuildPanel* panel) {
  engine::GameObject* o = engine::GameObject::Create("GuildListPanel", &parent);
  auto* p = o->AddComponent<GuildSubListPanel>();
  p->m_guildPanel = panel;
  layerui::MakeLabel("ListTitle", o, {0, 325, 0}, 600, 40, 26, 13)->SetText(Localization::Get("GUILD_LIST_TITLE"));
  // The name search: a field and its button.
  engine::ui::Sprite* field = layerui::MakeSprite("SearchField", o, {-100, 272, 0}, 420, 56, "input_field",
                                                  Color::FromBytes(0x10, 0x12, 0x1c), 13);
  engine::ui::Label* typed = layerui::MakeLabel("SearchText", &field->gameObject(), {0, 0, 0}, 400, 46, 22, 14);
  typed->SetOverflow(engine::ui::Overflow::ShrinkContent);
  p->i_inputSearch = field->gameObject().AddComponent<engine::ui::TextInput>();
  p->i_inputSearch->characterLimit = 20;
  p->i_inputSearch->defaultText = Localization::Get("GUILD_SEARCH_LABEL");
  p->i_inputSearch->SetLabel(typed);
  layerui::MakeButton("SearchButton", o, {220, 272, 0}, 180, 56, Localization::Get("GUILD_SEARCH_BUTTON"),
                      [p] { p->OnClickSearch(); });
  for (int i = 0; i < kRows; ++i) {
    Row& r = p->m_rows[i];
    const float y = 186.0f - static_cast<float>(i) * 111.0f;
    engine::ui::Button* b = layerui::MakeButton(("GuildRow" + std::to_string(i)).c_str(), o, {0, y, 0}, 640, 104, "",
                                                [p, i] { p->GetGuildData(p->m_rows[i].guildId); });
    r.object = &b->gameObject();
    r.ribbon = layerui::MakeSprite("Ribbon", r.object, {-270, 0, 0}, 70, 90, "guild_ribbon_1", Color::White(), 22);
    r.name = layerui::MakeLabel("Name", r.object, {30, 30, 0}, 500, 32, 24, 23);
    r.title = layerui::MakeLabel("Title", r.object, {30, -2, 0}, 500, 28, 18, 23);
    r.type = layerui::MakeLabel("Type", r.object, {-70, -34, 0}, 300, 28, 18, 23);
    r.count = layerui::MakeLabel("Count", r.object, {180, -34, 0}, 180, 28, 18, 23);
    for (engine::ui::Label* l : {r.name, r.type, r.count, r.title}) l->SetOverflow(engine::ui::Overflow::ShrinkContent);
    r.object->SetActive(false);
  }
  p->i_labelEmpty = layerui::MakeLabel("Empty", o, {0, 100, 0}, 600, 40, 22, 13);
  layerui::MakeButton(
      "MainButton", o, {0, -470, 0}, 320, 80, "", [p] { p->OnClickCreateGuild(); }, &p->i_labelButton);
  return p;
}

void GuildSubListPanel::SetData(const std::string& answer) {
  const auto read = net::guild::ReadGuildList(answer);
  if (!read) {
    engine::log::Warning("guild", "the guild list answer: " + read.error() + "; the list stays as it was");
    return;
  }
  m_guildList.clear();
  for (const net::guild::GuildRow& row : *read) m_guildList.push_back(MakeGuildInfo(row, false, 0));
  ShowGuildList();
}

std::string GuildSubListPanel::SetSortValue(const GuildInfo& g) {
  const int key = g.nMemberCount == g.nMemberMaxCount ? 999 : 900 - g.nMemberCount;
  return Format("{0:D3}", key);
}

void GuildSubListPanel::ShowGuildList() {
  const bool none = CUserData::Instance().userInfoData.nGuildId < 1;
  i_labelButton->SetText(Localization::Get(none ? "GUILD_CREATE_BUTTON" : "GUILD_MY_GUILD"));
  std::stable_sort(m_guildList.begin(), m_guildList.end(),
                   [](const GuildInfo& a, const GuildInfo& b) { return SetSortValue(a) < SetSortValue(b); });
  for (int i = 0; i < kRows; ++i) {
    Row& r = m_rows[i];
    const bool shown = i < static_cast<int>(m_guildList.size());
    r.object->SetActive(shown);
    if (!shown) continue;
    const GuildInfo& g = m_guildList[static_cast<std::size_t>(i)];
    r.guildId = g.nGuildId;
    r.ribbon->SetSpriteName(Format("guild_ribbon_{0}", g.nSymbol));
    r.name->SetText(ShownGuildName(g));
    r.type->SetText(Format(Localization::Get("GUILD_TYPE_LABEL"),
                           Localization::Get(Format("GUILD_TYPE_{0}", g.nStatus + 1))));
    r.count->SetText(Format(Localization::Get("GUILD_MEMBER_COUNT_TITLE"), g.nMemberCount, g.nMemberMaxCount));
    r.title->SetPlayerText(g.strGuildDesc);
  }
  i_labelEmpty->SetText(m_guildList.empty() ? Localization::Get("GUILD_LIST_EMPTY") : std::string());
}

void GuildSubListPanel::GetGuildData(std::int64_t guildId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_guildPanel) return;
  gameObject().SetActive(false);
  if (guildId == CUserData::Instance().userInfoData.nGuildId) m_guildPanel->GetMyGuild();
  else m_guildPanel->GetGuildData(guildId);
}

void GuildSubListPanel::OnClickCreateGuild() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CUserData::Instance().userInfoData.nGuildId > 0) {
    gameObject().SetActive(false);
    if (m_guildPanel) m_guildPanel->GetMyGuild();
    return;
  }
  if (!CUtils::CheckUserLevel(kCreateLevel, true)) return;
  PopupUI::Instance().ShowGuildeCreatePopup(true, nullptr, &gameObject(), "CreateComplete", "");
}

void GuildSubListPanel::OnClickSearch() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string& text = i_inputSearch->value();
  const std::size_t length = engine::ui::Utf8Length(text);
  if (text == Localization::Get("GUILD_SEARCH_LABEL") || length == 1 || length == 2) {
    ToastUI::Instance().Show(Localization::Get("GUILD_SERACH_KEYWORD_ERROR"));
    return;
  }
  if (m_guildPanel) m_guildPanel->GetGuildList(text);
}

void GuildSubListPanel::CreateComplete() {
  gameObject().SetActive(false);
  if (m_guildPanel) m_guildPanel->InitMyGuild();
}

void GuildSubListPanel::OnEnable() {
  // Each showing starts with an empty name field.
  if (i_inputSearch) i_inputSearch->SetValue("");
}

}  // namespace guild
