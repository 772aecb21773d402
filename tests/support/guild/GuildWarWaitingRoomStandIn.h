// A recording waiting room for the information panel's tests: it shows the two guild cards, the
// status, the season's time left and the recruit, match and record buttons, and keeps its
// calls in order ("SetStatus 2"), so the panel's own behaviour can be read off it.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "guild/war/GuildWarScreens.h"

namespace engine::ui {
class Label;
}

namespace guild {

class GuildWarGuildInfo;

class GuildWarWaitingRoomStandIn : public engine::Component, public IGuildWarWaitingRoom {
  ENGINE_COMPONENT(GuildWarWaitingRoomStandIn, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarWaitingRoomStandIn>&) {}
  static GuildWarWaitingRoomStandIn* Make(engine::GameObject& parent, GuildWarInfoPanel& panel);

  void InitData() override;
  void SetGuildInfo(const std::string& strGuildId, int nSymbol, const std::string& strName,
                    const std::string& strRecord, int nJoin, int nTotal, int nRank, std::int64_t nRemainTime,
                    bool isMyGuild, int nWorld, std::int64_t nBattleIndex) override;
  void SetJoinMemberList(const std::vector<net::guildwar::JoinedMember>& applied,
                         const std::vector<net::guildwar::WarGuildMember>& members) override;
  void SetMatchReadyDesc(int nMatchStatus) override;
  void SetStatus(int nStatus) override;
  engine::GameObject& RoomObject() override { return gameObject(); }

  GuildWarGuildInfo* ownCard() const { return i_myGuild; }
  GuildWarGuildInfo* enemyCard() const { return i_enemyGuild; }
  std::string statusText() const;
  std::string matchText() const;

  std::vector<std::string> calls;
  std::string m_strMyGuildId, m_strEnemyGuildId;
  std::int64_t m_nBattleIndex = 0;

 private:
  engine::Ref<engine::GameObject> m_panel;
  GuildWarGuildInfo* i_myGuild = nullptr;
  GuildWarGuildInfo* i_enemyGuild = nullptr;
  engine::ui::Label* i_labelStatus = nullptr;
  engine::ui::Label* i_labelMatch = nullptr;
  engine::ui::Label* i_labelSeason = nullptr;
  engine::ui::Label* i_labelMembers = nullptr;
  engine::Ref<engine::GameObject> i_objRecruit, i_objMatch, i_objEnemyRecord;
};

}  // namespace guild
