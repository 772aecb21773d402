// The duel lobbies' tests give the player heroes of hand-made design rows: the row (its base
// hero its own unless given) and, unless the inventory number is 0, an owned hero of it.
#pragma once

#include <memory>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"

namespace modestest {

struct HeroRow {
  int rarity = 6;
  int cost = 10;
  int base = 0;  // 0: the hero itself
};

inline void OwnHero(int inventoryId, int heroId, HeroRow looks = {}) {
  auto row = std::make_shared<HeroBaseInfo>();
  row->nHeroId = row->nDesignId = heroId;
  row->nBaseHeroId = looks.base ? looks.base : heroId;
  row->nRarity = looks.rarity;
  row->nCost = looks.cost;
  row->nMaxLevel = 60;
  CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
  if (inventoryId == 0) return;
  MyHeroInfo h;
  h.nId = inventoryId;
  h.nHeroId = heroId;
  CUserData::Instance().userInfoData.heroList.Set(inventoryId, h);
}

}  // namespace modestest
