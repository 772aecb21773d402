// What every ranking cell draws: the row's body (a touchable bar), the rank badge with its
// rank, the name, level, score and statistics labels and the hero block. The five ranking
// cells derive from it and fill the parts their list shows; an empty grid slot hides the body.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "gameui/ranking/RankHeroBlock.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class RankCellBase : public engine::Component {
  ENGINE_COMPONENT(RankCellBase, engine::Component)
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 116;

  void SetBlank();

  engine::GameObject* body() const { return body_; }
  engine::ui::Label* nameLabel() const { return name_; }
  engine::ui::Label* levelLabel() const { return level_; }
  engine::ui::Label* scoreLabel() const { return score_; }
  engine::ui::Label* rankLabel() const { return rank_; }
  engine::ui::Label* statLabel() const { return stat_; }
  engine::ui::Sprite* badge() const { return badge_; }
  const RankHeroBlock& hero() const { return hero_; }

 protected:
  // Builds the parts under the cell's object; a tap on the body calls OnTapBody.
  void BuildParts(bool withHero);
  virtual void OnTapBody() {}
  // Shows the body, the badge and rank of `rank`, and the level label's colour (yellow for
  // the player's own row).
  void ShowCommon(int rank, bool own);

  engine::GameObject* body_ = nullptr;
  engine::ui::Sprite* badge_ = nullptr;
  engine::ui::Label* rank_ = nullptr;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* level_ = nullptr;
  engine::ui::Label* score_ = nullptr;
  engine::ui::Label* stat_ = nullptr;
  RankHeroBlock hero_;
};
