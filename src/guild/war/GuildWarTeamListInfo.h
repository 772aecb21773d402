// The guild war's camp view in the battle phase: both guilds with their crowns, reset counts,
// ranks and members, and one guild's camp (its members with their floors, fallen floors,
// power and action button), switched by two tabs. It counts the battle time down, warns once
// when the enemy's camp was reset, opens the war chat and the shown guild's record, and marks
// unread guild and war chat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "guild/war/GuildWarJoinMemberButton.h"

class UIReuseableGrid;
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace net::guildwar {
struct CampAnswer;
struct JoinedMember;
}  // namespace net::guildwar

namespace guild {

class GuildWarWaitingRoom;

// The war chat's channel of two guilds: the larger id, "_", the smaller.
std::string GuildWarChatChannel(std::int64_t a, std::int64_t b);

// The member rows of a camp: each member's three floors read from its team texts (a member
// whose texts cannot be read draws no row), numbered by join date, listed by fallen floors then
// join date, padded with empty rows to 5. `playerEnterCount` receives the player's own attacks
// when the player is listed.
std::vector<GuildWarMemberRow> BuildCampRows(const std::vector<net::guildwar::JoinedMember>& members, bool bMyGuild,
                                             std::int64_t playerId, int* playerEnterCount);

class GuildWarTeamListInfo : public engine::Component {
  ENGINE_COMPONENT(GuildWarTeamListInfo, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarTeamListInfo>& b);
  static GuildWarTeamListInfo* Make(engine::GameObject& parent, GuildWarWaitingRoom& room);

  void Show(const std::string& answer);
  // Fills the view from a camp answer; false (the view kept) when it cannot be read.
  bool SetInfo(const std::string& answer);
  void OnCampAnswer(const std::string& answer) { SetInfo(answer); }
  void GetCampInfo();
  // The member rows of a camp: numbered by join date, listed by fallen floors then join date.
  std::vector<GuildWarMemberRow> CreateTeamList(const std::vector<net::guildwar::JoinedMember>& members);
  static void CheckRefreshCount(std::int64_t nBattleIdx, int nRefreshCount);
  void OnClickMyTeam();
  void OnClickEnemyTeam();
  void OnClickChat();
  void OnClickRecord();
  void ErrorGetData(const std::string& answer);

  bool IsMyGuild() const { return m_bMyGuild; }
  void SetMyGuild(bool my) { m_bMyGuild = my; }
  const std::vector<GuildWarMemberRow>& rows() const { return m_listTeam; }
  std::string myCrownText() const;
  std::string enemyCrownText() const;
  std::string myDescText() const;
  std::string enemyDescText() const;
  std::string remainText() const;
  bool chatAlertShown() const;
  std::int64_t myGuildId() const { return m_nMyGuildId; }
  std::int64_t enemyGuildId() const { return m_nEnemyGuildId; }

 protected:
  void OnDisable() override;

 private:
  engine::Routine CO_UpdateRemainTime();
  void CheckChat();
  GuildWarWaitingRoom* Room() const;

  engine::Ref<engine::GameObject> m_objParent;
  bool m_bMyGuild = false;
  std::int64_t m_nMyGuildId = 0, m_nEnemyGuildId = 0;
  std::vector<GuildWarMemberRow> m_listTeam;
  int m_nRemainTime = 0;
  bool m_bNewGuildWarChat = false;
  bool m_bFinishShown = false;
  std::string m_strMyName;
  engine::RoutineHandle m_timer;
  engine::ui::Sprite* i_spriteMyRibbon = nullptr;
  engine::ui::Sprite* i_spriteEnemyRibbon = nullptr;
  engine::ui::Label* i_labelMyGuildName = nullptr;
  engine::ui::Label* i_labelEnemyGuildName = nullptr;
  engine::ui::Label* i_labelTabMyGuildName = nullptr;
  engine::ui::Label* i_labelTabEnemyGuildName = nullptr;
  engine::ui::Label* i_labelMyDesc = nullptr;
  engine::ui::Label* i_labelEnemyDesc = nullptr;
  engine::ui::Label* i_labelMyCrown = nullptr;
  engine::ui::Label* i_labelEnemyCrown = nullptr;
  engine::ui::Label* i_labelRemainTime = nullptr;
  engine::Ref<engine::GameObject> i_objMyTeamButton[2], i_objEnemyTeamButton[2];
  engine::Ref<engine::GameObject> i_objAlertGuildChat;
  UIReuseableGrid* i_gridTeamList = nullptr;
};

}  // namespace guild
