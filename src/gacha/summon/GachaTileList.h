// The summon screen's list of tiles as a plain rule: from the player's gacha-event records (in
// list order) and the tutorial flag, which gachas get a tile, under which object name (the list
// orders its tiles by name, so a higher order stands earlier) and which hero leads the premium
// list when a pickup record replaces the premium gacha by its pickup.
#pragma once

#include <string>
#include <vector>

#include "data/player/EventInfo.h"

namespace gacha {

struct GachaTileEntry {
  int id = 0;
  int order = 0;
  std::string name;  // "{0:D4}.Gacha_{1}" with 9999 - order and the id
};

struct GachaTileList {
  std::vector<GachaTileEntry> entries;  // in the order collected; infinity-kind ids make no tile
  int pickupHero = 0;                   // > 0: the premium hero list begins with this hero
};

// A list tile's object name.
std::string GachaTileName(int id, int order);
// The infinity tile's object name for its one-digit gacha number ("!!!_99999{0}"); it sorts
// before every other tile.
std::string InfinityTileName(int nGachaType);

// The records that count for the list: gacha events (kind EVENT_GACHA) active now.
std::vector<EventInfo> CountingGachaEvents(const std::vector<EventInfo>& eventList);
// The tiles from counting records. A record's order is the number before the first "|" of
// strValue1, its gacha id strValue2; order 3 marks the pickup hero (strValue2) instead; the
// first record of an id wins. In the tutorial only the premium gacha's tile shows first (with
// order 9999) and, without a premium record, no tile at all.
GachaTileList BuildGachaTileList(const std::vector<EventInfo>& counting, bool isTutorial);

}  // namespace gacha
