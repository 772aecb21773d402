// The guild menu's list of guilds: the list the server proposes (or the guilds a name search
// found), each row showing a guild's ribbon, coloured name, join type, member count and title
// and opening that guild; the main button opens the own guild, or for a player without one
// (from level 13) the creation form. A name search of three characters or more asks for the
// guilds of that name. The rows (GuildButton) fill a recycling grid that scrolls; rows with
// room come first, the fullest first, full guilds last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "guild/GuildInfo.h"

namespace engine::ui {
class Label;
class ScrollView;
class Sprite;
class TextInput;
}  // namespace engine::ui
class UIReuseableGrid;

namespace guild {

class GuildPanel;

class GuildSubListPanel : public engine::Component {
  ENGINE_COMPONENT(GuildSubListPanel, engine::Component)
 public:
  static constexpr int kCreateLevel = 13;
  static void Bind(engine::ClassBinder<GuildSubListPanel>& b);
  static GuildSubListPanel* Make(engine::GameObject& parent, GuildPanel* panel);

  // The answer of the list request.
  void SetData(const std::string& answer);
  void ShowGuildList();
  // A row was tapped.
  void GetGuildData(std::int64_t guildId);
  void OnClickCreateGuild();
  void OnClickSearch();
  // Called by name by the creation form once the guild is founded: opens the new own guild.
  void CreateComplete();
  void SetGuildPanel(GuildPanel* panel) { m_guildPanel = panel; }
  // The list order's key of a guild: "999" when full, else 900 minus the members (3 digits).
  static std::string SetSortValue(const GuildInfo& guild);

  const std::vector<GuildInfo>& guildList() const { return m_guildList; }
  engine::ui::TextInput* searchInput() const { return i_inputSearch; }

 protected:
  void OnEnable() override;

 private:
  engine::ui::Label* i_labelButton = nullptr;
  engine::ui::Label* i_labelEmpty = nullptr;
  engine::ui::TextInput* i_inputSearch = nullptr;
  UIReuseableGrid* i_objGuildGrid = nullptr;  // the rows (GuildButton cells)
  engine::ui::ScrollView* i_objScroll = nullptr;
  std::vector<GuildInfo> m_guildList;
  GuildPanel* m_guildPanel = nullptr;
};

}  // namespace guild
