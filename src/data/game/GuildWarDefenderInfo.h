// The guild-war opponent of the coming battle, as the guild-war waiting room hands it to the
// game manager. The guild screens fill it from their match answers; the battle reads it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"

class GuildWarDefenderInfo {
 public:
  std::string strName;  // display name of the defending member
  int nLevel = 0;
  std::shared_ptr<std::vector<HeroInfo>> heroList;  // none until the guild screens give one
};
