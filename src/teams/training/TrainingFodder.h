// What a training kind asks of a base hero: the material slots with owned and needed counts,
// the coin cost, the duration and the skill levels before and after. The set-up panel draws
// it and the start buttons read whether it is complete; the server charges on its own.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/player/AccountRecords.h"

namespace training {

// Pieces to raise the active skill from levels 0 to 19.
inline constexpr int kSkillPieces[20] = {0, 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36};
// Pieces and minutes of the limit break at counts 0 to 5.
inline constexpr int kLimitBreakPieces[6] = {50, 100, 150, 200, 250, 300};
inline constexpr int kLimitBreakMinutes[6] = {60, 120, 240, 480, 720, 960};
inline constexpr int kSkillStartCoins = 5000;
inline constexpr int kLeaderItem = 7;
inline constexpr int kPrizmItem = 47;
inline constexpr int kMaxFusionItem = 57;
inline constexpr int kMaxExpItem = 58;
inline constexpr int kBeastkinItem = 60;
inline constexpr int kDemonoidItem = 65;
inline constexpr int kMaxKindSeconds = 1800;
// The player levels that open the exp tiers 1 to 3.
inline constexpr int kExpTierLevels[3] = {3, 9, 16};

// One material slot: an item (or a hero's pieces) with the owned and the needed count.
struct FodderSlot {
  int itemId = 0;
  bool isPiece = false;
  int have = 0;
  int need = 0;
  bool Short() const { return have < need; }
};

struct Fodder {
  std::vector<FodderSlot> slots;
  bool complete = true;  // every material present
  int seconds = 0;
  int coins = 0;       // coins the client checks before sending
  int prevLevel = 0;   // skill and leader kinds: the level now
  std::string rowKey;  // fusion and evolution: the cost row's key
  bool rowFound = false;
};

// The key of the fusion or evolution cost row of a hero ("53LE", "56LE"); empty for the
// other kinds.
std::string CostRowKey(const HeroInfo& hero, TrainingType kind);
// The materials, cost and duration of a kind for a hero. A missing cost row, a skill level or
// limit-break count past the tables counts as short material, never as a read past the end.
Fodder FodderOf(const HeroInfo& hero, TrainingType kind);
// Prisms a hero can still take: "MAX_PRIZM" less its limit count (never below 0).
int PrizmCap(const HeroInfo& hero);
// The price row "TRAINING_EXP_{roomLv}_{tier}".
std::string ExpPriceId(int roomLv, int tier);
// The amount after a price code's first letter ("C1000" -> 1000); 0 when it does not read.
int PriceAmount(const std::string& code);
// The price code and duration of a price row; empty and 0 for a missing row.
std::string PriceCodeOf(const std::string& priceId);
int PriceSecondsOf(const std::string& priceId);
// Owned-against-needed text: pieces and the buff area "{0} / {1}", the fusion area "{0}/{1}",
// red ("[FF0000]") when short.
std::string CountText(const FodderSlot& slot, bool spaced);

}  // namespace training
