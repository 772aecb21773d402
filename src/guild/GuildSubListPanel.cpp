/*
 * Shows a list of guilds with a name search and one main button that either creates a guild or
 * opens the player's own. Make builds the widgets, SetData turns an answer into m_guildList, and
 * ShowGuildList sorts that list and hands the grid row indices that are looked up in it again.
 * Searches and opening a guild are passed on to the owning GuildPanel, and this panel hides itself
 * when it gives way to a guild's page.
 */
#include "guild/GuildSubListPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "guild/GuildPanel.h"
#include "guild/GuildRecords.h"
#include "guild/form/GuildButton.h"
#include "net/commands/GuildCommands.h"

using engine::Color;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {
// Gives the grid 0, 1, 2 for a count of 3. The rows carry positions in m_guildList rather than the
// guild data itself.
std::vector<engine::Value> Indices(std::size_t count) {
  std::vector<engine::Value> out;
  for (std::size_t i = 0; i < count; ++i) out.emplace_back(static_cast<int>(i));
  return out;
}
}  // namespace

// These methods can be called by name; "CreateComplete" must match the string OnClickCreateGuild
// gives to the create popup.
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
  // The rows: a recycling grid in a scroll view between the search row and the main button.
  constexpr float kTop = 240, kBottom = -424, kRowHeight = GuildButton::kHeight + 7;
  // The window runs from 240 down to -424, so it is 664 high with its centre at y -92. The first
  // row's centre lies half a row below the top edge, at 332 minus half of kRowHeight, and
  // kRowHeight includes a gap of 7 between rows.
  const UIReuseableGrid::ScrollLayout layout{{0, (kTop + kBottom) / 2, 0},
                                             static_cast<float>(GuildButton::kWidth),
                                             kTop - kBottom,
                                             14,
                                             {0, (kTop - kBottom) / 2 - kRowHeight / 2, 0},
                                             1,
                                             static_cast<float>(GuildButton::kWidth),
                                             kRowHeight};
  p->i_objGuildGrid = UIReuseableGrid::MakeInScrollView(*o, "GuildScroll", "GuildGrid", layout, &p->i_objScroll);
  p->i_labelEmpty = layerui::MakeLabel("Empty", o, {0, 100, 0}, 600, 40, 22, 13);
  layerui::MakeButton(
      "MainButton", o, {0, -470, 0}, 320, 80, "", [p] { p->OnClickCreateGuild(); }, &p->i_labelButton);
  return p;
}

// Replaces the whole list with the answer's guilds. The answer is read before the clear, so a bad
// one costs nothing that is already shown.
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

// Builds the sort key, where a smaller key comes first. A guild with 30 of 50 members gets "870"
// and one with 5 gets "895", so fuller guilds lead, while a full one gets "999" and goes last. The
// keys are compared as text, which matches number order because they are padded to three digits;
// that holds for 0 to 900 members.
std::string GuildSubListPanel::SetSortValue(const GuildInfo& g) {
  const int key = g.nMemberCount == g.nMemberMaxCount ? 999 : 900 - g.nMemberCount;
  return Format("{0:D3}", key);
}

void GuildSubListPanel::ShowGuildList() {
  const bool none = CUserData::Instance().userInfoData.nGuildId < 1;
  i_labelButton->SetText(Localization::Get(none ? "GUILD_CREATE_BUTTON" : "GUILD_MY_GUILD"));
  // Must come before SetDataList, because the rows find their guild by index. Guilds with equal
  // keys keep the order of the answer.
  std::stable_sort(m_guildList.begin(), m_guildList.end(),
                   [](const GuildInfo& a, const GuildInfo& b) { return SetSortValue(a) < SetSortValue(b); });
  i_objGuildGrid->SetDataList(
      [this](engine::GameObject& parent) {
        // The lookup returns a pointer into m_guildList, good only until that list is next
        // refilled or sorted, or null for an index outside it.
        return GuildButton::Make(parent, this, [this](int i) {
          return i >= 0 && i < static_cast<int>(m_guildList.size()) ? &m_guildList[static_cast<std::size_t>(i)]
                                                                    : nullptr;
        });
      },
      Indices(m_guildList.size()), "SetGuildData", true);
  if (i_objScroll) i_objScroll->ResetPosition();
  i_labelEmpty->SetText(m_guildList.empty() ? Localization::Get("GUILD_LIST_EMPTY") : std::string());
}

// Opens the chosen guild: the player's own through GetMyGuild, another through GetGuildData with
// its id. Without an owning panel it returns before hiding, so the list is not closed with nothing
// to replace it.
void GuildSubListPanel::GetGuildData(std::int64_t guildId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_guildPanel) return;
  gameObject().SetActive(false);
  if (guildId == CUserData::Instance().userInfoData.nGuildId) m_guildPanel->GetMyGuild();
  else m_guildPanel->GetGuildData(guildId);
}

// The same test on nGuildId picks the button's caption in ShowGuildList, so caption and action
// must change together. When a guild is to be created, the list stays open behind the popup until
// CreateComplete is called.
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
  // The length is counted in characters, not bytes: two Korean syllables take six bytes but count
  // as 2 and are refused. An empty field has length 0 and passes, sending an empty name to
  // GetGuildList. Text equal to the field's own prompt is refused as well.
  const std::size_t length = engine::ui::Utf8Length(text);
  if (text == Localization::Get("GUILD_SEARCH_LABEL") || length == 1 || length == 2) {
    ToastUI::Instance().Show(Localization::Get("GUILD_SERACH_KEYWORD_ERROR"));
    return;
  }
  if (m_guildPanel) m_guildPanel->GetGuildList(text);
}

// Called by name from the create popup; hides the list and lets the owning panel set up the new
// guild.
void GuildSubListPanel::CreateComplete() {
  gameObject().SetActive(false);
  if (m_guildPanel) m_guildPanel->InitMyGuild();
}

void GuildSubListPanel::OnEnable() {
  // Each showing starts with an empty name field.
  if (i_inputSearch) i_inputSearch->SetValue("");
}

}  // namespace guild
