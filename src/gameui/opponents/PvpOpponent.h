// The opponent a pillage match answer names, as the battle fields it: its name in its colour,
// level, mana, loot and the heroes of its team. The pillage panel and the lobby's sample PvP
// launch both fight this record.
#pragma once

#include "data/game/PlayerInfo.h"
#include "net/commands/PvpCommands.h"

namespace gameui {

DefenderInfo PvpOpponentOf(const net::pvp::MatchAnswer& match);

}  // namespace gameui
