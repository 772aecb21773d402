// The waiting room's views before the match: the request view (the guild has not begun
// recruiting; its master starts it) and the recruitment view, the member list in a recycling
// grid (the joined members by join date, numbered; a heading, the guild members who have not
// joined with their push button; blank rows to five) with join or leave and the match request
// with its checks in order (rank, recruiting time, joined count, the top guilds' question, the
// size question).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "guild/war/GuildWarJoinMemberButton.h"
#include "net/commands/GuildWarCommands.h"

class UIReuseableGrid;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace guild {

class GuildWarWaitingRoom;

class GuildWarRequestView {
 public:
  explicit GuildWarRequestView(GuildWarWaitingRoom& room) : m_room(room) {}
  void Build(engine::GameObject& room);
  bool shown() const;
  void Show(bool on);
  void OnClickRecruit();

 private:
  GuildWarWaitingRoom& m_room;
  engine::Ref<engine::GameObject> i_objRequestBattle;
};

class GuildWarRecruitView {
 public:
  explicit GuildWarRecruitView(GuildWarWaitingRoom& room) : m_room(room) {}
  void Build(engine::GameObject& room);
  bool shown() const;
  void Hide();
  // The view with its member list and its match button by the time left.
  void Show();
  void ClearList();

  void SetJoinMemberList(const std::vector<net::guildwar::JoinedMember>& applied,
                         const std::vector<net::guildwar::WarGuildMember>& members);
  // The join button: join, or leave while the war has not begun.
  void SetButton();
  void OnClickJoin();
  void OnClickMatchCancel();
  void SuccessCancelUserMatch(const std::string& answer);
  void OnClickMatch();
  void GetJoinMemberCount();
  void SuccessGetJoinMemberCount(const std::string& answer);
  void ProcessRequest(std::int64_t nUserId);
  void RequestComplte(const std::string& answer);

  const std::vector<GuildWarMemberRow>& rows() const { return m_listJoinMember; }
  std::string matchButtonText() const;
  std::string joinButtonText() const;
  bool joinButtonEnabled() const;

 private:
  void FillGrid();

  GuildWarWaitingRoom& m_room;
  std::vector<GuildWarMemberRow> m_listJoinMember;
  engine::Ref<engine::GameObject> i_objRecruitBattle;
  UIReuseableGrid* i_gridJoinMember = nullptr;
  engine::ui::Button* i_buttonJoin = nullptr;
  engine::ui::Label* i_labelJoin = nullptr;
  engine::ui::Button* i_buttonRequestMatch = nullptr;
  engine::ui::Label* i_labelRequesstMatch = nullptr;
};

}  // namespace guild
