// The hero tokens of a versus screen's two sides: a row of hidden tokens, filled from a side's
// heroes in slot order when the screen shows them.
#pragma once

#include <span>
#include <string>

#include "data/game/PlayerInfo.h"

namespace engine {
class GameObject;
}
namespace heroes {
class Tessar;
}

namespace modes::versus {

// Makes `tokens.size()` hidden tokens under `row`, `step` apart and centred on its origin.
void MakeTokenRow(engine::GameObject& row, std::span<heroes::Tessar*> tokens, float step);
// Shows a side's heroes on its tokens from the first (slot 0), hiding the tokens left over.
void FillTokens(std::span<heroes::Tessar*> tokens, const DefenderInfo& side);
// Both sides from the battle's attacker and defender records, logged as `mode`'s screen.
void FillBothSides(std::span<heroes::Tessar*> mine, std::span<heroes::Tessar*> theirs, const std::string& mode);

}  // namespace modes::versus
