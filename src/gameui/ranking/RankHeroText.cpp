/*
 * Splits a hero text at its underscores and joins the numbers to the hero's design row.
 * "1001_2500_3_1" gives hero 1001 with 2500 experience, fusion 3 and skin count 1, while skin id
 * and potential keep their defaults of 1 and 0.
 */
#include "gameui/ranking/RankHeroText.h"

#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"

std::optional<RankHero> RankHeroText::Read(std::string_view text) {
  const std::vector<std::string_view> f = OpponentTeamText::Cut(text, '_');
  if (f.size() < 4) return std::nullopt;
  RankHero h;
  h.nHeroId = CUtils::ParseInt(f[0]);
  h.row = Design(h.nHeroId);
  if (!h.row) return std::nullopt;
  h.nExp = CUtils::ParseInt(f[1]);
  h.nFusion = CUtils::ParseInt(f[2]);
  h.nSkin = CUtils::ParseInt(f[3]);
  if (f.size() > 4) h.nSkinId = CUtils::ParseInt(f[4]);
  if (f.size() > 5) h.nPotential = CUtils::ParseInt(f[5]);
  return h;
}

const HeroBaseInfo* RankHeroText::Design(int heroId) {
  // The table holds smart pointers, so a missing key and an empty entry both give null; the caller
  // does not own the row.
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  return row && *row ? row->get() : nullptr;
}
