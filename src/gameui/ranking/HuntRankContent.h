// One row of an event's top list (the hunt event here, the gold-box event later): badge and
// rank, the score in plain digits, "Lv.n name" and the representative hero with its level
// (field 1 read as the level). Grid callback "ShowRankList" with an index that `rows` turns
// into the record; SetRankContent fills it from a record directly.
#pragma once

#include <functional>

#include "data/game/RaidUserRankInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "gameui/ranking/RankHeroBlock.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class HuntRankContent : public engine::Component {
  ENGINE_COMPONENT(HuntRankContent, engine::Component)
 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 110;
  static void Bind(engine::ClassBinder<HuntRankContent>& b);
  static HuntRankContent* Make(engine::GameObject& parent);
  std::function<const RaidUserRankInfo*(int)> rows;

  void ShowRankList(const engine::Value& index);
  void SetRankContent(const RaidUserRankInfo& info);
  void SetBlank();

  engine::ui::Label* rankLabel() const { return i_labelRank; }
  engine::ui::Label* scoreLabel() const { return i_labelScore; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Sprite* badge() const { return i_spriteBadge; }
  const RankHeroBlock& hero() const { return m_hero; }

 private:
  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteBadge = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelScore = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  RankHeroBlock m_hero;
};
