// The reward picture shared by the calendar's day cells and the stamp board's reward slots: the
// reward icon with its count and the hero, option card and hero piece tokens, filled from a
// code's reading. Each token is touched only when the cell has it.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "events/calendar/RewardCellRules.h"

namespace events {

struct RewardCellTokens {
  engine::ui::Sprite* i_spriteReward = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  // The hero token.
  engine::GameObject* i_objHero = nullptr;
  engine::ui::Sprite* i_spriteHeroIcon = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  // The option card token.
  engine::GameObject* i_objOption = nullptr;
  engine::ui::Sprite* i_spriteOptionFrame = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  engine::ui::Label* i_labelOptionLv = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteOptionRarity;
  engine::GameObject* i_gridOptionRarity = nullptr;
  // The hero piece token.
  engine::GameObject* i_objPiece = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;

  // Builds the icon, the count and the three tokens under a cell of the given icon size.
  void Build(engine::GameObject& root, engine::Vec3 iconPos, int iconSize, engine::Vec3 countPos, int depth);
  // Hides the tokens and the reward icon.
  void HideAll();
  // Shows a reading: the icon or token and the count label.
  void Apply(const RewardCellLook& look);

  static constexpr int kStars = 6;
};

// The description a calendar day toasts when tapped; empty when the code has none.
std::string DayRewardDescription(const RewardCellLook& look);

}  // namespace events
