// The log popup of one guild war (from the guild-war panel's log button and the result view):
// on one tab every attack and defence of the guild's members, newest first, with the crowns;
// on the other one row per member who took part. The battle entries are merged by member,
// opponent, group and kind, their summed outcome normalised, and the members' records tallied.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "guild/war/GuildWarLogDetail.h"
#include "guild/war/GuildWarLogInfo.h"
#include "guild/war/GuildWarScreens.h"

namespace net::guildwar {
struct LogAnswer;
}

namespace guild {

class GuildWarContributionDetail;

// What a log answer comes to: the merged records, the battle rows (newest first) and the
// members who took part (in the answer's order).
struct GuildWarLogTally {
  std::vector<GuildWarBattleLogInfo> records;
  std::vector<GuildWarLogRow> rows;
  std::vector<GuildWarMemberLogInfo> members;
};

class GuildWarLogPopup : public engine::Component, public IGuildWarLogPopup {
  ENGINE_COMPONENT(GuildWarLogPopup, engine::Component)
 public:
  static constexpr int kBattleCells = 8;
  static constexpr int kMemberCells = 5;
  static void Bind(engine::ClassBinder<GuildWarLogPopup>& b);
  static GuildWarLogPopup* Make(engine::GameObject& parent, GuildWarInfoPanel& panel);
  static GuildWarLogPopup* Make(engine::GameObject& parent);

  // The text of one battle row: attacks name the member first, defences the enemy first.
  static std::string GetBattleLogDesc(const std::string& name, const std::string& enemy, int status);
  static GuildWarLogTally Tally(const net::guildwar::LogAnswer& answer);
  // The route "war:log": the guild-war panel, and once the last war's result shows, its log.
  static void RegisterRoute();

  void SetInfo(const std::string& answer) override;
  engine::GameObject& PopupObject() override { return gameObject(); }
  void OnClickBattleRecord();
  void OnClickContribution();
  void SwitchTab();
  void OnClickClose();

  bool battleTabShown() const;
  bool memberTabShown() const;
  bool emptyShown() const;
  const std::vector<GuildWarLogRow>& battleRows() const { return m_listBattleLog; }
  const std::vector<GuildWarMemberLogInfo>& memberRows() const { return m_listGuildMemberLog; }
  GuildWarLogDetail* battleCell(int i) const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Draw();

  std::vector<GuildWarMemberLogInfo> m_listGuildMemberLog;
  std::vector<GuildWarLogRow> m_listBattleLog;
  engine::GameObject* i_objBattleTab = nullptr;
  engine::GameObject* i_objMemberTab = nullptr;
  engine::GameObject* i_objEmpty = nullptr;
  std::vector<GuildWarLogDetail*> m_battleCells;
  std::vector<GuildWarContributionDetail*> m_memberCells;
};

}  // namespace guild
