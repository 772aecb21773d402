// One guild member as a guild-war defender, as the guild-war waiting room builds it from its
// match and team answers and hands it to the game manager; the guild-war battle reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"

class GuildWarDefenderInfo {
 public:
  std::string strName;       // display name of the defending member, already coloured
  std::int64_t nUserId = 0;  // the defending member; the battle's id in its posts
  int nMana = 0;             // the defending member's mana pool
  int nLevel = 0;
  std::shared_ptr<std::vector<HeroInfo>> heroList;           // none until the guild screens give one
  int nGuildSymbol = 0;                                      // the defender's guild ribbon
  int nStartFloor = 1;                                       // the floor this attack starts on, 1 to 3
  std::vector<HeroInfo> heroList_1, heroList_2, heroList_3;  // the three floor teams of five
  int nCrown = 0;                                            // crowns the member holds
  std::int64_t nGuildId = 0;                                 // the defender's guild
  int nRevision = 0;                                         // the war revision the record was built for
};
