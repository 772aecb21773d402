// Rule functions of how a hero looks: the figure to load, its skin, the attack animation,
// the rarity stars, the potential icon and check; the owned item and piece counts, and the base
// hero of a hero's line.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/widgets/StarRow.h"
#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableCells.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Layers.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {
// An item that is not in the list counts as 0 owned.
int OwnedCount(const std::string& key) {
  const int* n = CUserData::Instance().userInfoData.itemList.Find(key);
  return n ? *n : 0;
}

// The tower level band of a level: (v - 1) / 5 + 1, clamped to 1..4.
int TowerBand(int v) { return std::clamp((v - 1) / 5 + 1, 1, 4); }
}  // namespace

// Items and hero pieces share one list and are told apart by the first letter: item 12 is "P12",
// the pieces of base hero 12 are "J12". IsPotential relies on the same letters.
int CUtils::GetItemCount(int itemId) { return OwnedCount("P" + std::to_string(itemId)); }
int CUtils::GetHeroPieceCount(int baseHeroId) { return OwnedCount("J" + std::to_string(baseHeroId)); }

int CUtils::GetBaseHeroId(int heroId) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  return row && *row ? (*row)->nBaseHeroId : 0;
}

// Goes in two steps, from the player's own id to the hero id and from there to the base hero. A
// miss at either step gives 0.
int CUtils::GetOwnedBaseHeroId(int ownedId) {
  const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(ownedId);
  return mine ? GetBaseHeroId(mine->nHeroId) : 0;
}

// The overloads below all end here. Only the design id and the side matter, the unnamed arguments
// play no part: design 7 gives "hero_007" or "enemy_007".
std::string CUtils::GetHeroSkeletonId(int, int, int nDesignId, int, bool bEnemy) {
  return engine::ui::Format(bEnemy ? "enemy_{0:D3}" : "hero_{0:D3}", nDesignId);
}

// A table row belongs to no side, so it gets the "hero_" figure.
std::string CUtils::GetHeroSkeletonId(const HeroBaseInfo& row) {
  return GetHeroSkeletonId(row.nRarity, 0, row.nDesignId, row.nTransDesignId, false);
}

std::string CUtils::GetHeroSkeletonId(const HeroInfo& h, bool bEnemy) {
  return GetHeroSkeletonId(h.nRarity, h.nFusionCount, h.nDesignId, h.nTransDesignId, bEnemy);
}

// The tests go from the most special to the plainest look: tower, numbered skin, transformed hero,
// enemy form, normal. A weapon entry in strSubStat2 may then replace the chosen name. A null hero
// is "normal".
std::string CUtils::GetHeroSkinName(const HeroInfo* h, bool isTeam) {
  if (!h) return "normal";
  if (h->nUnitType == UnitType::BT) return GetTowerSkinName(isTeam);
  std::string name;
  // Type 1 is no numbered skin; such a hero goes on to the tests below, so "skin1" is never
  // produced here.
  if (h->IsSkin() && h->nType > 1) {
    name = "skin" + std::to_string(h->nType);
  } else if (h->IsTransHero()) {
    name = "enchant";
  } else {
    static constexpr int kEnemyForms[] = {451, 514, 516, 518, 520, 522, 524};
    // These base heroes have a separate enemy look, used only when they do not stand on the team's
    // side.
    const bool enemyForm = std::find(std::begin(kEnemyForms), std::end(kEnemyForms), h->nBaseHeroId) !=
                           std::end(kEnemyForms);
    name = (enemyForm && !isTeam) ? "enemy" : "normal";
  }
  // The number before '@' is the weapon level. Levels 6 to 10 give "_w4", 3 to 5 "_w3", 2 "_w2",
  // and others, 0 and those above 10 included, "_w1".
  const std::size_t at = h->strSubStat2.find('@');
  if (!h->strSubStat2.empty() && at != std::string::npos) {
    const int level = ParseInt(std::string_view(h->strSubStat2).substr(0, at));
    // Only names that begin with "skin2" keep their own weapon forms. Others, "enchant" and
    // "enemy" included, go back to "normal", so level 4 on an enchanted hero gives "normal_w3".
    std::string weapon = name.rfind("skin2", 0) == 0 ? name : std::string("normal");
    if (level >= 6 && level <= 10) weapon += "_w4";
    else if (level >= 3 && level <= 5) weapon += "_w3";
    else if (level == 2) weapon += "_w2";
    else weapon += "_w1";
    name = weapon;
  }
  return name;
}

// The team takes the attacker's upgrades, the other side the defender's. The name is the defence
// band, then the attack band: defence 7 is (7 - 1) / 5 + 1 = 2, attack 21 is 5 and clamped to 4,
// giving "2-4".
std::string CUtils::GetTowerSkinName(bool isTeam) {
  const CGameManager& gm = CGameManager::Instance();
  const TowerUpgradeInfo& t = isTeam ? gm.m_AWarAttackerInfoData.towerUpgradeInfo
                                     : gm.m_AWarDefenderInfoData.towerUpgradeInfo;
  return std::to_string(TowerBand(t.nDefense)) + "-" + std::to_string(TowerBand(t.nAttack));
}

std::string CUtils::GetHeroDefaultAttackAni(UnitType type) {
  return (type == UnitType::BT || type == UnitType::G || type == UnitType::P) ? "attacka" : "attack";
}

void CUtils::SetStar(const HeroInfo& h, const std::vector<engine::ui::Sprite*>& stars, engine::ui::Label* skinCount) {
  StarRow::SetStars(stars, GetStarFigures(h), StarRule::Hero());
  // The label is optional and is always blanked; the skin count goes to the star row with the
  // figures.
  if (skinCount) skinCount->SetText("");
}

StarFigures CUtils::GetStarFigures(const HeroInfo& h) {
  // The values are matched by position, so their order must follow the fields of StarFigures.
  return {h.nRarity, h.nFusionCount, h.nMaxEvolutionRarirty, h.nSkinCount, h.IsTransHero()};
}

StarFigures CUtils::GetStarFigures(const HeroBaseInfo& row, int fusion) {
  // A table row has neither skins nor a transformation, so these are 0 and false; the fusion count
  // comes from the caller.
  return {row.nRarity, fusion, row.nMaxEvolutionRarirty, 0, false};
}

std::string CUtils::GetPotential(int nPotential) {
  return nPotential == 0 ? std::string() : engine::ui::Format("icon_potential_{0:D2}", nPotential);
}

// Tells whether the player owns all the pieces for the next potential step. nSubStat1 is the
// present step, and the row is keyed by base hero and next step: hero 12 at step 2 looks up
// "12_3". Above step 4 the answer is no without a lookup.
bool CUtils::IsPotential(const HeroInfo& h) {
  if (h.nSubStat1 > 4) return false;
  const auto* row = CGameManager::Instance().GameData().dicHeroPotentialData.Find(std::to_string(h.nBaseHeroId) + "_" +
                                                                                  std::to_string(h.nSubStat1 + 1));
  if (!row || !*row) return false;
  for (const std::string& entry : (*row)->strPieceList) {
    if (entry.empty()) continue;
    const std::size_t sep = entry.find('_');
    // An entry without an underscore makes the whole check fail, whereas an empty one is skipped.
    // A list with nothing but empty entries asks for nothing and passes.
    if (sep == std::string::npos) return false;
    // "J451_30" reads as kind J, id 451 and count 30. The kind picks the stock: J the hero pieces,
    // any other letter the items.
    const int id = ParseInt(std::string_view(entry).substr(1, sep - 1));
    const int count = ParseInt(std::string_view(entry).substr(sep + 1));
    const int owned = entry[0] == 'J' ? GetHeroPieceCount(id) : GetItemCount(id);
    if (owned < count) return false;
  }
  return true;
}

GENDER CUtils::GetGender(std::string_view text) { return tables::ReadGender(text); }

float CUtils::GetGPAByHeroBaseId(int id) {
  const float* v = CGameManager::Instance().GameData().dicHeroGPA.Find(id);
  return v ? *v : 0.0f;
}

// Writes into the shared game data, where GetGPAByHeroBaseId reads it back; an id never set reads
// as 0.
void CUtils::SetGPA(int id, float value) { CGameManager::Instance().GameData().dicHeroGPA.Set(id, value); }

// Fits one side to nMax and keeps the proportions. A 200 by 100 sprite with nMax 50 becomes 50 by
// 25, or 100 by 50 with isHeight. MakePixelPerfect must come before the sizes are read, as the
// ratio is taken from them.
void CUtils::ResizeSprite(engine::ui::Sprite& sprite, int nMax, bool isHeight) {
  sprite.MakePixelPerfect();
  const int w = sprite.width();
  const int h = sprite.height();
  if (isHeight) {
    // Multiplying before dividing keeps the whole-number result close to the true ratio. A zero
    // height would be a division by zero, so the width becomes 0.
    sprite.SetSize(h == 0 ? 0 : nMax * w / h, nMax);
  } else {
    sprite.SetSize(nMax, w == 0 ? 0 : nMax * h / w);
  }
}

void CUtils::ChangeLayersRecursively(engine::GameObject& object, std::string_view layerName) {
  object.SetLayer(engine::Layers::NameToLayer(layerName));
  // Goes down the whole tree below the object, so nested children change layer too.
  for (engine::GameObject* child : object.transform().children()) ChangeLayersRecursively(*child, layerName);
}
