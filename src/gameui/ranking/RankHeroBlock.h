// The representative-hero block of a ranking row: the thumbnail, the unit-type, potential and
// property icons, six star slots and the "Lv.n" hero label. Every ranking cell, the panel's
// own blocks and the event rows draw their hero through it; a hero that cannot be read (a text
// under four fields, a hero the tables do not hold) hides the whole block.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Math.h"
#include "gameui/ranking/RankHeroText.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class RankHeroBlock {
 public:
  static constexpr int kStars = 6;
  // Builds the block's widgets under `parent` at `pos` (a 100 x 100 thumbnail and its icons).
  void Build(engine::GameObject& parent, engine::Vec3 pos, int depth);
  // Draws the hero; the label reads "Lv.{level}" with the level from the experience, or with
  // field 1 as the level when `expIsLevel` (the hunt rows). False (block hidden) when unread.
  bool Show(const std::string& heroText, bool expIsLevel = false);
  // Draws a hero given by its values (the guild honour rows, the own block).
  bool Show(const RankHero& hero, bool expIsLevel = false);
  void Hide();

  engine::GameObject* root() const { return root_; }
  engine::ui::Sprite* icon() const { return icon_; }
  engine::ui::Sprite* potential() const { return potential_; }
  engine::ui::Label* label() const { return label_; }
  const std::vector<engine::ui::Sprite*>& stars() const { return stars_; }
  bool shown() const;

 private:
  engine::GameObject* root_ = nullptr;
  engine::ui::Sprite* icon_ = nullptr;
  engine::ui::Sprite* unitType_ = nullptr;
  engine::ui::Sprite* potential_ = nullptr;
  engine::ui::Sprite* property_ = nullptr;
  std::vector<engine::ui::Sprite*> stars_;
  engine::ui::Label* label_ = nullptr;
};
