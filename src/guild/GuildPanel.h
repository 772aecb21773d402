// The guild menu, the lobby panel of GUILD: a frame around the guild list and the guild lobby
// (own guild or any other) that keeps a small history of the sub-menus shown, so that back
// walks list, own guild and other guilds before the panel closes. It asks for the own guild,
// a guild of this or another world and the guild list (net::guild), opens the guild-war and
// raid panels through their doors, and a guild's war history popup.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/Ref.h"
#include "lobby/LobbyPanel.h"

namespace guild {

class GuildSubDetailPanel;
class GuildSubListPanel;
class GuildWarHistory;

class GuildPanel : public LobbyPanel {
  ENGINE_COMPONENT(GuildPanel, LobbyPanel)
 public:
  enum class GuildMenu { ERR = -1, GUILD_LIST = 0, MY_GUILD_DETAIL = 1, GUILD_DETAIL = 2 };

  static void Bind(engine::ClassBinder<GuildPanel>& b);
  // Makes the panel under parent (registered as the GUILD builder).
  static engine::GameObject* Make(engine::GameObject& parent);

  void OnActive() override;
  void OnClose() override;
  void OnBackKey() override;

  void InitMyGuild();
  void GetMyGuild();
  void GetGuildData(std::int64_t guildId);
  // A two-element array: the guild number and the world id.
  void GetOtherServerGuildData(const engine::Value& pair);
  void GetInitGuildList();
  void GetGuildList(const std::string& text);
  void ShowGuild(const std::string& answer);
  void ShowGuildError(const std::string& answer);
  void ShowGuildList(const std::string& answer);
  void OnClickGuildWar();
  void OnClickRaid();
  void OnClickRecord(std::int64_t guildId);
  void ShowRecord(const std::string& answer);
  void OnClickBack();
  void SendMenuToStack(GuildMenu menu);
  GuildMenu GetPrevMenu() const;

  const std::vector<GuildMenu>& history() const { return m_guildMenuHistory; }
  GuildSubDetailPanel* detailPanel() const { return i_guildDetailPanel; }
  GuildSubListPanel* listPanel() const { return i_guildListPanel; }
  engine::GameObject* historyPopup() const { return i_objHistoryPopup; }
  engine::GameObject* membersFrame() const { return i_objMembers; }

 protected:
  void Awake() override;

 private:
  bool HistoryHolds(GuildMenu menu) const;
  // The opening tutorial of step 4201 (once, at level 13, during a panel switch).
  void CheckTutorial();
  void ClosePanel();
  // The opening routine: the entrance tweens, as every lobby panel plays them.
  void ShowPanel();

  GuildSubListPanel* i_guildListPanel = nullptr;
  GuildSubDetailPanel* i_guildDetailPanel = nullptr;
  engine::GameObject* i_objHistoryPopup = nullptr;  // carries GuildWarHistory
  engine::GameObject* i_objMembers = nullptr;       // the frame shown while a guild is shown
  std::int64_t m_nPrevGuildId = 0;                  // the last guild opened as another guild
  std::vector<GuildMenu> m_guildMenuHistory;
};

}  // namespace guild
