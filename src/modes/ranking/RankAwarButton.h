// One row of the defence-war ranking: as the world row without points, with the player's world
// and defence-war grade icons; a tap opens the defence-war team view (across worlds for a
// player of another world). Grid callback "SetRankAwarInfo".
#pragma once

#include <functional>

#include "engine/messages/Value.h"
#include "gameui/ranking/RankCellBase.h"
#include "modes/ranking/AwarRankInfo.h"

class RankAwarButton : public RankCellBase {
  ENGINE_COMPONENT(RankAwarButton, RankCellBase)
 public:
  static void Bind(engine::ClassBinder<RankAwarButton>& b);
  static RankAwarButton* Make(engine::GameObject& parent);
  std::function<const AwarRankInfo*(int index)> rows;

  void SetRankAwarInfo(const engine::Value& index);
  void SetRankUser(const AwarRankInfo& info);
  void ShowTeamInfo();
  const AwarRankInfo& record() const { return m_awarRankInfo; }
  engine::ui::Sprite* gradeSprite() const { return grade_; }

 protected:
  void OnTapBody() override { ShowTeamInfo(); }

 private:
  AwarRankInfo m_awarRankInfo;
  engine::ui::Sprite* grade_ = nullptr;
  engine::ui::Sprite* world_ = nullptr;
};
