// Recording stand-ins of the guild-war screens the information panel drives, until the raid
// and war screens replace them: the waiting room shows the two guild cards, the status, the
// season's time left and the recruit, match and record buttons; the result view the finished
// war's crowns with its log and close buttons; the log and reward popups a page with a close
// button. Each keeps its calls in order ("SetStatus 2").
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
  void SetJoinMemberList(const std::string& applyList, const std::string& memberList) override;
  void SetMatchReadyDesc(int nMatchStatus) override;
  void SetStatus(int nStatus) override;
  engine::GameObject& RoomObject() override { return gameObject(); }

  GuildWarGuildInfo* ownCard() const { return i_myGuild; }
  GuildWarGuildInfo* enemyCard() const { return i_enemyGuild; }
  std::string statusText() const;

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

class GuildWarResultStandIn : public engine::Component, public IGuildWarResult {
  ENGINE_COMPONENT(GuildWarResultStandIn, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarResultStandIn>&) {}
  static GuildWarResultStandIn* Make(engine::GameObject& parent, GuildWarInfoPanel& panel);
  void SetInfo(const std::string& result) override;
  engine::GameObject& ViewObject() override { return gameObject(); }
  std::string recordText() const;

  std::vector<std::string> calls;
  std::string m_strBattleIndex;  // the war the log button asks for

 private:
  engine::Ref<engine::GameObject> m_panel;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelRecord = nullptr;
};

class GuildWarLogPopupStandIn : public engine::Component, public IGuildWarLogPopup {
  ENGINE_COMPONENT(GuildWarLogPopupStandIn, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarLogPopupStandIn>&) {}
  static GuildWarLogPopupStandIn* Make(engine::GameObject& parent, GuildWarInfoPanel& panel);
  void SetInfo(const std::string& answer) override;
  engine::GameObject& PopupObject() override { return gameObject(); }

  std::vector<std::string> calls;
  std::string m_strAnswer;  // the last log answer

 private:
  engine::ui::Label* i_labelText = nullptr;
};

class GuildWarRewardStandIn : public engine::Component, public IGuildWarRewardPopup {
  ENGINE_COMPONENT(GuildWarRewardStandIn, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarRewardStandIn>&) {}
  static GuildWarRewardStandIn* Make(engine::GameObject& parent, GuildWarInfoPanel& panel);
  engine::GameObject& PopupObject() override { return gameObject(); }
};

}  // namespace guild
