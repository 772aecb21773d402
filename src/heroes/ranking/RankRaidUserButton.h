// One row of a player ranking of the guild raid and the events (`RaidUserRankInfo`): as the
// world row without points; the score reads "RAID_RANK_POINT". Public for the guild raid's
// member rankings: Make, SetRankUser, SetBlank and the grid callback "SetRankUserInfo".
#pragma once

#include <functional>

#include "data/game/RaidUserRankInfo.h"
#include "engine/messages/Value.h"
#include "gameui/ranking/RankCellBase.h"

class RankRaidUserButton : public RankCellBase {
  ENGINE_COMPONENT(RankRaidUserButton, RankCellBase)
 public:
  static void Bind(engine::ClassBinder<RankRaidUserButton>& b);
  static RankRaidUserButton* Make(engine::GameObject& parent);
  std::function<const RaidUserRankInfo*(int index)> rows;

  void SetRankUserInfo(const engine::Value& index);
  void SetRankUser(const RaidUserRankInfo& info);
  void ShowTeamInfo();
  const RaidUserRankInfo& record() const { return m_raidUserRankInfo; }

 protected:
  void OnTapBody() override { ShowTeamInfo(); }

 private:
  RaidUserRankInfo m_raidUserRankInfo;
};
