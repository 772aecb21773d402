// One row of the guild lobby's honour list: badge and the given rank, "Lv.n", the member's
// name and representative hero, and the honour score ("GUILD_HONOR_DETAIL_SCORE_{id}"); a tap
// opens the member's team view. The guild screens hand it a HonorRow of their member record;
// grid callback "SetRankUserInfo".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/messages/Value.h"
#include "gameui/ranking/RankCellBase.h"

class RankHonorButton : public RankCellBase {
  ENGINE_COMPONENT(RankHonorButton, RankCellBase)
 public:
  // What the row reads of a guild member, and the honour it is ranked by.
  struct HonorRow {
    std::int64_t nUserId = 0;
    std::string strName;  // already wrapped in its colour marks
    int nLevel = 0;
    int nHeroId = 0, nHeroExp = 0, nFusionCount = 0, nSkinCount = 0, nType = 0, nSubStat1 = 0;
    int nRank = 0;
    int nHonorId = 0;
    int nHonorScore = 0;
  };
  static void Bind(engine::ClassBinder<RankHonorButton>& b);
  static RankHonorButton* Make(engine::GameObject& parent);
  std::function<const HonorRow*(int index)> rows;

  void SetRankUserInfo(const engine::Value& index);
  void SetRankUser(const HonorRow& row);
  void ShowTeamInfo();
  const HonorRow& record() const { return m_guildMemberInfo; }

 protected:
  void OnTapBody() override { ShowTeamInfo(); }

 private:
  HonorRow m_guildMemberInfo;
};
