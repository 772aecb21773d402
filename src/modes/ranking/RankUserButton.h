// One row of the world ranking: badge and rank, "Lv.n", the name, the score, the player's
// representative hero and the four points ("RANK_STAT_DESC_2"); a tap opens the player's team
// view. The reference member of the ranking cells. The grid hands it an index ("SetRankUserInfo")
// that `rows` turns into the record.
#pragma once

#include <functional>

#include "data/player/AccountRecords.h"
#include "engine/messages/Value.h"
#include "gameui/ranking/RankCellBase.h"

class RankUserButton : public RankCellBase {
  ENGINE_COMPONENT(RankUserButton, RankCellBase)
 public:
  static void Bind(engine::ClassBinder<RankUserButton>& b);
  static RankUserButton* Make(engine::GameObject& parent);
  std::function<const UserRankInfo*(int index)> rows;

  void SetRankUserInfo(const engine::Value& index);
  void SetRankUser(const UserRankInfo& info);
  void ShowTeamInfo();
  const UserRankInfo& record() const { return m_userRankInfo; }

 protected:
  void OnTapBody() override { ShowTeamInfo(); }

 private:
  UserRankInfo m_userRankInfo;
};
