// The guild-war screens the information panel hands its state to: the waiting room (teams,
// join members, match), the result view of a finished war, the war log popup and the reward
// popup. The panel makes the war's own screens unless a maker is installed here (the panel's own
// tests install a recording waiting room that keeps every call).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/commands/GuildWarCommands.h"

namespace engine {
class GameObject;
}

namespace guild {

class GuildWarInfoPanel;

class IGuildWarWaitingRoom {
 public:
  virtual ~IGuildWarWaitingRoom() = default;
  // Resets teams, costs, join list, timers and the current attack team.
  virtual void InitData() = 0;
  // Fills the own guild's card (keeping the battle index, joined count and seconds left) or,
  // for the opponent, the opponent's card.
  virtual void SetGuildInfo(const std::string& strGuildId, int nSymbol, const std::string& strName,
                            const std::string& strRecord, int nJoin, int nTotal, int nRank, std::int64_t nRemainTime,
                            bool isMyGuild, int nWorld, std::int64_t nBattleIndex) = 0;
  // The join lists of the main answer: the members who joined and the guild's members.
  virtual void SetJoinMemberList(const std::vector<net::guildwar::JoinedMember>& applied,
                                 const std::vector<net::guildwar::WarGuildMember>& members) = 0;
  virtual void SetMatchReadyDesc(int nMatchStatus) = 0;
  // Lays the room out by the war status 0 to 4.
  virtual void SetStatus(int nStatus) = 0;
  virtual engine::GameObject& RoomObject() = 0;
  // The back key inside the room (its team view, its hero picker): true when the room took it.
  virtual bool OnBackKey() { return false; }

  std::int64_t m_nSeasonRemainTime = 0;  // written by the panel
  bool m_bFirstRecruit = false;          // written by the panel after a recruit
  std::int64_t m_nGuildTeamPower = 0;    // read by the panel's match request
};

class IGuildWarResult {
 public:
  virtual ~IGuildWarResult() = default;
  // Shows the finished war's result (the main answer's "greward_data").
  virtual void SetInfo(const net::guildwar::ResultAnswer& result) = 0;
  virtual engine::GameObject& ViewObject() = 0;
  // The back key's first step inside the view: closes a popup it opened (true), or nothing.
  virtual bool CloseInnerPopup() { return false; }
};

class IGuildWarLogPopup {
 public:
  virtual ~IGuildWarLogPopup() = default;
  // Shows the war log popup from the log answer's text.
  virtual void SetInfo(const std::string& answer) = 0;
  virtual engine::GameObject& PopupObject() = 0;
};

// The guild-war reward popup: the panel only shows and hides it.
class IGuildWarRewardPopup {
 public:
  virtual ~IGuildWarRewardPopup() = default;
  virtual engine::GameObject& PopupObject() = 0;
};

// The makers of those screens, each under its parent for the panel; an empty maker gives the
// war's own screen.
struct GuildWarScreens {
  std::function<IGuildWarWaitingRoom*(engine::GameObject& parent, GuildWarInfoPanel& panel)> waitingRoom;
  std::function<IGuildWarResult*(engine::GameObject& parent, GuildWarInfoPanel& panel)> result;
  std::function<IGuildWarLogPopup*(engine::GameObject& parent, GuildWarInfoPanel& panel)> logPopup;
  std::function<IGuildWarRewardPopup*(engine::GameObject& parent, GuildWarInfoPanel& panel)> rewardPopup;

  static GuildWarScreens& Current();
};

}  // namespace guild
