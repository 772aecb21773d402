// One reward of a guild quest as the quest list, the quest view and the start popup draw it:
// four alternative parts (item, hero piece, misc, hero), of which a code shows one. "H" a hero
// (portrait, unit type, design stars, element guide, no count); "C", "G", "F" coins, gems or
// friendship points with "x{n}"; "J" a hero piece and "P" an item with "x{count}". A code of
// any other kind leaves the cell as it was.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/rules/RewardCode.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace guild {

class GuildQuestReward {
 public:
  // The reading of the quest rewards' codes: the word codes that begin with one of the
  // letters (draw tickets, card packs, EXP and the like) are none of the four parts.
  static std::span<const RewardCodeRule> Rules();

  // Builds the cell under parent at pos (about 110 x 110), every part hidden.
  static GuildQuestReward Make(const char* name, engine::GameObject* parent, engine::Vec3 pos, int depth);
  // Shows the code's part; false, the cell unchanged, for a code of another kind.
  bool Set(const std::string& code);

  // The part shown: "item", "piece", "misc", "hero", or "" while none is.
  std::string shown() const;
  engine::GameObject* root = nullptr;
  engine::GameObject* objItem = nullptr;
  engine::GameObject* objPiece = nullptr;
  engine::GameObject* objMisc = nullptr;
  engine::GameObject* objHero = nullptr;
  engine::ui::Sprite* spriteItem = nullptr;
  engine::ui::Sprite* spritePiece = nullptr;
  engine::ui::Sprite* spriteMisc = nullptr;
  engine::ui::Sprite* spriteHero = nullptr;
  engine::ui::Sprite* spriteUnitType = nullptr;
  engine::ui::Sprite* spriteGuide = nullptr;
  std::vector<engine::ui::Sprite*> stars;
  engine::ui::Label* labelCount = nullptr;

 private:
  void ShowPart(engine::GameObject* part);
};

}  // namespace guild
