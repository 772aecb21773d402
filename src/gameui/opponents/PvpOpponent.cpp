/*
 * Converts a match answer into the defender record a battle takes, copying the user and loot
 * fields and generating a battle record for each hero in the answer's order.
 */
#include "gameui/opponents/PvpOpponent.h"

#include <memory>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"

namespace gameui {

DefenderInfo PvpOpponentOf(const net::pvp::MatchAnswer& match) {
  DefenderInfo d;
  d.nUserId = match.user.userId;
  d.isNPC = match.user.type == 2;
  d.strName = CUtils::GetColoredName(match.user.name, match.user.color);
  d.nMana = match.user.mana;
  d.nLevel = match.user.level;
  d.nItems = match.items;
  d.nCoins = match.coins;
  d.nPoints = match.points;
  d.nBonusType = match.bonus;
  // The list is created even when the answer names no heroes, so it is then empty and not null.
  d.heroList = std::make_shared<std::vector<HeroInfo>>();
  for (const net::team::ProfileHero& h : match.heroes) {
    // The answer gives experience, so the level is worked out first.
    const int level = CUtils::GetHeroLevelByExp(h.itemId, h.exp);
    d.heroList->push_back(CGameManager::Instance().GenerateHeroInfoData(h.itemId, level, h.fusionCount, h.skin, h.image,
                                                                        h.activeSkill, h.leaderSkill, true, h.op1,
                                                                        h.op2, h.op3, h.op4, h.etc1, h.etc2, h.etc3));
  }
  return d;
}

}  // namespace gameui
