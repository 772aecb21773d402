// Battle hero records of the game manager: the core generation from a design row and growth
// state, its forms for owned, helper, copied, enemy and tower heroes, and the buff steps.
// Single precision throughout, as the game computes: shares and products are floats, a
// float becomes an int by cutting toward zero, the level gain rounds half to even.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/base/CommonExtension.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/random/Random.h"

namespace {

// Multiplier of a row's per-step fusion factors, indexed by fusion count. The values are totals,
// not increments: fusion count 3 with an attack factor of 10 adds 13 x 10 = 130 attack, not 4 + 8
// + 13 steps' worth.
constexpr std::array<int, 7> kFusionSteps = {0, 4, 8, 13, 19, 26, 34};
// Share of the current stat added at each skin count. Entry 0 is zero, so a hero without skin
// counts goes through the same code unchanged.
constexpr std::array<float, 7> kSkinMultipliers = {0.0f, 0.04f, 0.08f, 0.13f, 0.19f, 0.26f, 0.35f};

using tavrik::CommonExtension;

// The three percentage shares of one buff step.
struct Shares {
  // Fractions, not per cents: 0.04 is 4%. A step sums its shares here before they touch a stat, so
  // two gains of 10% within one step make 20%, not 21%.
  float attack = 0.0f;
  float hp = 0.0f;
  float defense = 0.0f;
  void All(float v) {
    attack += v;
    hp += v;
    defense += v;
  }
  // Adds (int)(share x stat) to each stat, from the stats as they stand now; a gain or a sum
  // beyond the int range stops at its end (a share no number holds adds nothing).
  void ApplyTo(HeroInfo& h) const {
    h.nHP = Add(h.nHP, hp);
    h.nAttack = Add(h.nAttack, attack);
    h.nDefense = Add(h.nDefense, defense);
  }
  // The sum is formed in double, which holds every int exactly, and clamped before the cast,
  // because casting an out-of-range floating value to int is undefined. The cut is toward zero on
  // both sides: stat 15 gives 16 for a share of 0.1 and 14 for -0.1.
  static int Add(int stat, float share) {
    const float gain = share * static_cast<float>(stat);
    // NaN would pass through the clamp unchanged and reach the cast. It arises, for instance, from
    // an infinite share of a zero stat; infinity itself is handled by the clamp.
    if (std::isnan(gain)) return stat;
    const double sum = static_cast<double>(stat) + std::trunc(static_cast<double>(gain));
    return static_cast<int>(std::clamp(sum, -2147483648.0, 2147483647.0));
  }
};

// The stat keys shared by potential steps and weapon sub types; value is a per-cent number.
void ApplyStatKey(HeroInfo& h, Shares& s, int key, float value, int costValue) {
  const float pct = value / 100.0f;
  switch (key) {
    case 1: s.attack += pct; break;
    case 2: s.defense += pct; break;
    case 3: s.hp += pct; break;
    // Attack speed is the one factor here that multiplies, so reductions compound: 10 and then 20
    // leave 0.9 x 0.8 = 0.72 of the factor, not 0.70.
    case 4: h.fOptionAttackSpeed *= (1.0f - pct); break;
    case 5: h.fOptionCriticalPower += pct; break;
    case 6: h.fOptionCriticalFactor += pct; break;
    case 7: h.fOptionAvoidFactor += pct; break;
    case 8: h.fOptionDefenseFactor += pct; break;
    // Cost takes the whole number, not the per-cent fraction, which is why the caller passes
    // costValue separately.
    case 11: h.nCost -= costValue; break;
    default: break;
  }
}

// The accumulators of the option-card step.
struct OptionSums {
  Shares shares;
  // Flat amounts stay apart from the shares because SetOptionBuff adds them unscaled.
  int flatAttack = 0;
  int flatHP = 0;
  int flatDefense = 0;
  int skillLevel = 0;
  // Kept as a float across all slots and cut once at the end, so two reductions of 1.5 take 3 off
  // the cost rather than 2.
  float costReduction = 0.0f;
};

// The effect of one card kind (id / 100). M main, S sub, L the hero's level.
void ApplyOptionEffect(HeroInfo& h, OptionSums& o, int kind, float M, float S) {
  // Results go to two places: stat shares, flat amounts, skill levels and cost wait in the sums,
  // while the fOption factors are changed on the hero at once. Calling this twice for one card
  // therefore counts it twice, which SetOptionBuff uses for a repeated slot.
  Shares& s = o.shares;
  const float L = static_cast<float>(h.nLevel);
  auto speed = [&h](float x) { h.fOptionAttackSpeed *= (1.0f - x); };
  switch (kind) {
    case 101: s.attack += M; break;
    case 102:
      h.fOptionCriticalPower += M;
      s.attack += S;
      break;
    case 103:
      h.fOptionCriticalFactor += M;
      s.attack += S;
      break;
    case 104: s.attack += S; break;
    case 106:
      speed(M);
      s.attack += S;
      break;
    case 107:
    case 108:
    case 109:
    case 110:
    // These kinds contribute only their sub value to the stats; the main value is not read here.
    case 114: s.attack += S; break;
    case 115:
      s.hp -= M;
      s.attack += S;
      break;
    case 116:
      // The main value is an absolute amount here, cut to an int: 150.7 adds 150 attack.
      o.flatAttack += static_cast<int>(M);
      s.defense += S;
      break;
    case 201: s.hp += M; break;
    case 202: s.defense += M; break;
    case 203:
    case 204:
    case 205:
    case 206:
    case 211:
    case 214: s.hp += S; break;
    case 207:
      h.fOptionAvoidFactor += M;
      h.fOptionDefenseFactor += S;
      break;
    case 213: h.fOptionDefenseFactor += M; break;
    case 215:
      s.hp += M;
      s.attack -= S;
      break;
    case 216: o.flatHP += static_cast<int>(M); break;
    case 217:
      o.flatHP += static_cast<int>(M);
      o.flatDefense += static_cast<int>(S);
      break;
    case 218: s.hp += M; break;
    case 219: s.defense += S; break;
    case 306: s.All(S); break;
    case 308: s.hp += S; break;
    case 309:
      o.skillLevel += static_cast<int>(M);
      s.All(S);
      break;
    case 401:
    case 422:
    case 440: s.attack += M; break;
    case 402:
    case 406:
    case 408:
    case 423: s.hp += M; break;
    case 403:
    case 409:
    case 410:
    case 412:
    case 415: h.fOptionCriticalPower += M; break;
    case 407:
    case 413: speed(M); break;
    case 417: h.fOptionCriticalFactor += M; break;
    case 419: s.defense += M; break;
    case 425: s.hp += M; break;
    case 443:
      // Kinds that multiply by L grow with the hero's level: a main value of 0.002 at level 60
      // gives a share of 0.12. The level must already be capped when this runs.
      s.attack += M * L;
      speed(S);
      break;
    case 444:
      h.fOptionCriticalPower += M * L;
      s.attack += S;
      break;
    case 445: speed(M * L); break;
    case 446:
      h.fOptionCriticalFactor += M * L;
      s.attack += S;
      break;
    case 451: s.hp += M * L; break;
    case 452: s.defense += M * L; break;
    case 453: h.fOptionAvoidFactor += M * L; break;
    case 454: h.fOptionDefenseFactor += M * L; break;
    case 457: o.costReduction += M; break;
    case 458:
    case 460:
    case 461:
    case 484: s.All(M); break;
    case 462: speed(M); break;
    case 463:
      speed(M);
      h.fOptionAttackDistance += S;
      break;
    case 464:
      s.hp += M;
      s.defense += S;
      break;
    case 465: s.hp += M; break;
    case 466: o.skillLevel += static_cast<int>(M); break;
    case 467:
    case 468: s.attack += M; break;
    case 469: s.hp += M; break;
    case 473:
      s.attack += M;
      speed(S);
      break;
    case 474: s.hp += M; break;
    case 475: h.fOptionDefenseFactor += M; break;
    case 476: s.All(S); break;
    case 477:
    case 478: s.hp += M; break;
    case 480: s.attack += M; break;
    case 482: speed(S); break;
    case 483: s.attack += S; break;
    case 485:
      // The gain belongs to one base hero; on another hero the card adds nothing here.
      if (h.nBaseHeroId == 688) h.fOptionDefenseFactor += S;
      break;
    case 486: h.fOptionDefenseFactor += M; break;
    case 489:
      if (h.nBaseHeroId == 693) s.All(S);
      break;
    case 493: s.defense += M; break;
    case 494: o.skillLevel += static_cast<int>(S); break;
    case 495: s.hp += M; break;
    case 498: s.attack += M; break;
    // An unlisted kind has no effect of its own, yet SetOptionBuff still grants the card's bonus
    // for a level above 20.
    default: break;
  }
}

}  // namespace

// The other forms all end here. Stats are built in a fixed order: level gain, fusion, flat skin
// values, skin multiplier, then the option, trans, potential and weapon steps. Each step works on
// the result of the one before, so moving one changes the final numbers.
HeroInfo CGameManager::GenerateHeroInfoData(int heroId, int level, int fusionCount, int skinCount, int type,
                                            int activeSkillLevel, int leaderSkillLevel, bool isTeam, int option1,
                                            int option2, int option3, int option4, int subStat1,
                                            const std::string& subStat2, int subStat3) {
  HeroInfo h;
  CGameData& data = *m_gameData;
  const auto* rowPtr = (isTeam ? data.dicHeroDesc : data.dicEnemyDesc).Find(heroId);
  // Stands in until a caller sets an id: the owned and copied forms write the source's id, the
  // helper and random enemy forms write -1. Towers, plain enemies and the fixed tutorial team keep
  // -88.
  h.nId = -88;
  h.nHeroId = heroId;
  // Without a design row the record comes back with only its ids set and no buff step run. The
  // wrapping forms still overwrite nId afterwards, so the id does not reveal this case.
  if (!rowPtr || !*rowPtr) {
    engine::log::Warning("no design row for hero " + std::to_string(heroId) + (isTeam ? "" : " (enemy)"));
    return h;
  }
  const HeroBaseInfo& row = **rowPtr;
  h.nHeroId = row.nHeroId;
  // A level above the row's maximum is cut to it, and everything below uses the cut value,
  // including the sell price and level-scaled option cards.
  h.nLevel = std::min(level, row.nMaxLevel);
  h.strName = row.strName;
  h.isSkin = row.isSkin;
  h.nMaxEvolutionRarirty = isTeam ? row.nMaxEvolutionRarirty : row.nRarity;
  h.nUniqueAbility = row.nUniqueAbility;
  h.nSubUniqueAbility = row.nSubUniqueAbility;
  h.nUnitType = row.nUnitType;
  h.nUnitSType = row.nUnitSType;
  h.nProperty = row.nProperty;

  // An unknown skill id falls back to entry 0. When that is absent too, the field is left as it
  // was, hence the test before isMax is read.
  if (const auto* l = data.dicHeroLeaderSkillDesc.Find(row.nLeaderSkillId)) {
    h.leaderSkillInfo = *l;
  } else if (const auto* l0 = data.dicHeroLeaderSkillDesc.Find(0)) {
    h.leaderSkillInfo = *l0;
  }
  if (const auto* a = data.dicHeroSkillDesc.Find(row.nActiveSkillId)) {
    h.activeSkillInfo = *a;
  } else if (const auto* a0 = data.dicHeroSkillDesc.Find(0)) {
    h.activeSkillInfo = *a0;
  }
  // A leader skill flagged isMax is level 20 whatever was passed in; otherwise the level is forced
  // into 1 to 20, so 0 becomes 1.
  h.nLeaderSkillLevel = (h.leaderSkillInfo && h.leaderSkillInfo->isMax) ? 20 : std::clamp(leaderSkillLevel, 1, 20);
  h.nActiveSkillLevel = std::clamp(activeSkillLevel, 1, 20);

  h.nRarity = row.nRarity;
  h.nCost = row.nCost;
  h.nBaseHeroId = row.nBaseHeroId;
  h.nDesignId = row.nDesignId;
  h.nTransDesignId = row.nTransDesignId;
  h.nGender = row.nGender;
  h.isAOE = row.isAOE;
  // A row that is not a skin always gets type 1, which makes SetSkinBuff return at once.
  h.nType = row.isSkin ? std::max(type, 1) : 1;

  // Level gain, rounded half to even. A row whose maximum level is 1 or less has no range to
  // spread the gain over: it keeps its base values.
  auto levelGain = [&](int base, int max) {
    if (row.nMaxLevel <= 1) return base;
    // Level 1 gives 0 and the maximum level gives 1. With base 100, maximum 405 and level 31 of
    // 61, the share is 0.5 and the gain 152.5, which rounds to the even 152, so the stat is 252.
    const float q = (static_cast<float>(h.nLevel) - 1.0f) / (static_cast<float>(row.nMaxLevel) - 1.0f);
    const float gain = q * static_cast<float>(max - base);
    return base + static_cast<int>(std::nearbyint(gain));
  };
  h.nAttack = levelGain(row.nBaseAttack, row.nMaxAttack);
  h.nHP = levelGain(row.nBaseHP, row.nMaxHP);
  h.nDefense = levelGain(row.nBaseDefense, row.nMaxDefense);

  // A row with a trans design may fuse to twice its rarity: rarity 6 allows 12 instead of 6.
  // Rarity and trans design id must be copied from the row before this line.
  h.nFusionCount = std::clamp(fusionCount, 0, h.nTransDesignId != 0 ? 2 * h.nRarity : h.nRarity);
  h.nSkinCount = std::clamp(skinCount, 0, h.nRarity);
  if (h.nFusionCount > 0) {
    // The table ends at 6, so fusion count 9 also uses 34. What the counts beyond that bring comes
    // from SetHeroTransBuff.
    const int k = kFusionSteps[static_cast<std::size_t>(std::min(h.nFusionCount, 6))];
    h.nAttack += k * row.nAttackFusionUpFactor;
    h.nHP += k * row.nHPFusionUpFactor;
    h.nDefense += k * row.nDefenseFusionUpFactor;
  }
  // Must run before the multiplier so that the skin's flat values are scaled too: 1000 attack plus
  // 50 from the skin at skin count 1 gives 1050 + 42 = 1092. It reads nType, set above.
  SetSkinBuff(h);
  // The multiplier table has seven steps; a larger skin count takes the last one.
  const float m = kSkinMultipliers[static_cast<std::size_t>(std::clamp(h.nSkinCount, 0, 6))];
  h.nAttack += static_cast<int>(m * static_cast<float>(h.nAttack));
  h.nHP += static_cast<int>(m * static_cast<float>(h.nHP));
  h.nDefense += static_cast<int>(m * static_cast<float>(h.nDefense));
  // Each skin count lowers the cost by one; the floor at zero is applied later, in SetOptionBuff.
  h.nCost -= h.nSkinCount;

  h.fMoveSpeed = row.fBaseMoveSpeed;
  h.fAttackDistance = row.fBaseAttackDistance;
  h.fAttackRange = row.fBaseAttackRange;
  h.fAttackSpeed = row.fBaseAttackSpeed;
  h.fCriticalFactor = row.fBaseCriticalFactor;
  h.fCriticalAvoidFactor = row.fBaseCriticalAvoidFactor;
  h.fAvoidFactor = row.fBaseAvoidFactor;
  h.fSkillAvoidFactor = row.fBaseSkillAvoidFactor;
  h.nSellPrice = row.nSellPriceBase + row.nSellLevelFactor * h.nLevel;
  h.strVoice = row.strVoice;
  h.strDieVoice = row.strDieVoice;
  h.nBuffType = row.nBuffType;
  h.nOption1 = option1;
  h.nOption2 = option2;
  h.nOption3 = option3;
  h.nOption4 = option4;
  h.nSubStat1 = subStat1;
  h.strSubStat2 = subStat2;
  h.nSubStat3 = subStat3;

  // Shares compound across these steps: 1000 attack with 10% from options and 10% from the trans
  // step becomes 1100, then 1210. The option step also stores its own gains in the bonus fields,
  // which the later steps do not update.
  SetOptionBuff(h);
  SetHeroTransBuff(h);
  SetHeroSubStatBuff(h);
  SetHeroWeaponBuff(h);
  return h;
}

// Owned heroes store experience, not a level, so the level is derived first. The rent state is
// evaluated once here and kept as a plain value in the record.
HeroInfo CGameManager::GenerateHeroInfoData(const MyHeroInfo& m) {
  HeroInfo h = GenerateHeroInfoData(m.nHeroId, CUtils::GetHeroLevelByExp(m.nHeroId, m.nExp), m.nFusionCount,
                                    m.nSkinCount, m.nType, m.nActiveSkillLevel, m.nLeaderSkillLevel, true, m.nOption1,
                                    m.nOption2, m.nOption3, m.nOption4, m.nSubStat1, m.strSubStat2, m.nSubStat3);
  h.nId = m.nId;
  h.nExp = m.nExp;
  h.isTraining = m.isTraining;
  h.isRentTimeover = m.IsRentTimeover();
  return h;
}

HeroInfo CGameManager::GenerateHeroInfoData(const HelperHeroInfo& m) {
  HeroInfo h = GenerateHeroInfoData(m.nHeroId, CUtils::GetHeroLevelByExp(m.nHeroId, m.nHeroExp), m.nFusionCount,
                                    m.nSkinCount, m.nType, m.nActiveSkillLevel, m.nLeaderSkillLevel, true, m.nOption1,
                                    m.nOption2, m.nOption3, m.nOption4, m.nSubStat1, m.strSubStat2, m.nSubStat3);
  // Not an inventory id, but also not 0, which the team code reads as an empty slot.
  h.nId = -1;
  h.nExp = m.nHeroExp;
  return h;
}

// Rebuilds the hero from its growth state and ignores the stats in the source, so buffs already
// contained there are not applied a second time. The row is looked up in the hero table, not the
// enemy table, and the carried life share is not copied.
HeroInfo CGameManager::GenerateHeroInfoData(const HeroInfo& m) {
  HeroInfo h = GenerateHeroInfoData(m.nHeroId, m.nLevel, m.nFusionCount, m.nSkinCount, m.nType, m.nActiveSkillLevel,
                                    m.nLeaderSkillLevel, true, m.nOption1, m.nOption2, m.nOption3, m.nOption4,
                                    m.nSubStat1, m.strSubStat2, m.nSubStat3);
  h.nId = m.nId;
  h.nExp = m.nExp;
  h.isTraining = m.isTraining;
  h.isRentTimeover = m.isRentTimeover;
  return h;
}

HeroInfo CGameManager::GenerateHeroInfoData(const EnemyHeroInfo& e) {
  // Type 0 is raised to 1 in the core, so an enemy made here gets no skin values.
  return GenerateHeroInfoData(e.nHeroId, e.nHeroLevel, 0, 0, 0, 1, 1, false, 0, 0, 0, 0, 0, "", 0);
}

HeroInfo CGameManager::GenerateEnemyHeroInfoData(const EnemyHeroInfo& e) {
  const int L = e.nHeroLevel;
  // The skill level is drawn around a tenth of the hero level. Level 100 gives bounds 10 - 1 - 1 =
  // 8 and 10 + 1 + 1 = 12; level 5 gives 1 and 1, as the lower bound never drops below 1. Above 20
  // the core cuts the draw to 20.
  const int low = std::max(1, L / 10 - L / 100 - 1);
  const int high = std::min(32, L / 10 + L / 100 + 1);
  const int r = engine::Random::Range(low, high + 1);
  // One draw serves both skills, so they share a level unless the leader skill is flagged isMax.
  HeroInfo h = GenerateHeroInfoData(e.nHeroId, L, 0, 0, 0, r, r, false, 0, 0, 0, 0, 0, "", 0);
  h.nId = -1;
  h.nExp = 0;
  return h;
}

HeroInfo CGameManager::GenerateTowerInfoData(int attackLevel, int hpLevel, int defenseLevel, int skillLevel) {
  // The design row supplies everything except the three stats and the skill level, which are
  // replaced below.
  HeroInfo h = GenerateHeroInfoData(494, 1, 0, 0, 1, 1, 1, true, 0, 0, 0, 0, 0, "", 0);
  const auto& towers = m_gameData->dicTUInfoData;
  // Table keys start one below the level: level 1 reads entry 0. Each stat has its own level, and
  // a missing entry leaves the value from the design row.
  if (const auto* t = towers.Find(attackLevel - 1); t && *t) h.nAttack = (*t)->nAttack;
  if (const auto* t = towers.Find(hpLevel - 1); t && *t) h.nHP = (*t)->nHP;
  if (const auto* t = towers.Find(defenseLevel - 1); t && *t) h.nDefense = (*t)->nDefense;
  // Set after generation, so the 1 to 20 limit of the core does not apply to a tower.
  h.nActiveSkillLevel = skillLevel;
  return h;
}

HeroInfo CGameManager::GenerateTowerInfoData(const TowerUpgradeInfo& t) {
  return GenerateTowerInfoData(t.nAttack, t.nHP, t.nDefense, t.nSkill);
}

HeroInfo& CGameManager::SetSkinBuff(HeroInfo& h) {
  if (h.nType <= 1) return h;
  // The key joins hero id and type, for example "429_2". A pair without an entry leaves the hero
  // unchanged.
  const auto* skin = m_gameData->dicHeroSkinData.Find(std::to_string(h.nHeroId) + "_" + std::to_string(h.nType));
  if (!skin || !*skin) return h;
  h.nSkinUniqueAbility = 0;
  // Type 1 carries flat values in the order attack, defense, HP: "30_20_100" adds 30, 20 and 100,
  // and missing parts count as 0. With any other type the number itself becomes the skin's unique
  // ability and no stat changes.
  if ((*skin)->nBuffType == 1) {
    const std::vector<std::string> parts = CommonExtension::Split((*skin)->strBuffData, '_');
    auto part = [&parts](std::size_t i) { return i < parts.size() ? CUtils::ParseInt(parts[i]) : 0; };
    h.nAttack += part(0);
    h.nDefense += part(1);
    h.nHP += part(2);
  } else {
    h.nSkinUniqueAbility = (*skin)->nBuffType;
  }
  return h;
}

// All four slots are collected first and applied once, so the stat shares of different cards add
// up and the slot order does not affect attack, HP or defense.
HeroInfo& CGameManager::SetOptionBuff(HeroInfo& h) {
  const CGameData& data = *m_gameData;
  OptionSums sums;
  // Returns a pointer into the game data table, null for an unknown id; the table keeps ownership.
  auto option = [&data](int id) -> const OptionInfo* {
    const auto* o = data.dicOptionData.Find(id);
    return (o && *o) ? o->get() : nullptr;
  };
  // The four upgrade-cost numbers of the row for a card level; nothing when the row is absent.
  auto upgradeCost = [&data](int level) -> std::optional<std::array<int, 4>> {
    const auto* row = data.dicItemPriceData.Find("OPTION_UPGRADE_COST_" + std::to_string(level));
    if (!row || !*row) return std::nullopt;
    const std::vector<std::string> parts = CommonExtension::Split((*row)->strServerCode, '|');
    if (parts.size() < 4) return std::nullopt;
    return std::array<int, 4>{CUtils::ParseInt(parts[0]), CUtils::ParseInt(parts[1]), CUtils::ParseInt(parts[2]),
                              CUtils::ParseInt(parts[3])};
  };
  const int slots[4] = {h.nOption1, h.nOption2, h.nOption3, h.nOption4};
  for (int slot = 0; slot < 4; ++slot) {
    int apply = slots[slot];
    int c4 = 0;
    // In the fourth slot, ids 47000 to 47299 repeat another slot's card. Id 47105 adds its own
    // power to HP and then applies the second slot's card once more; the last hundred ids add no
    // power of their own. Any other id is treated as an ordinary card.
    if (slot == 3) {
      const int id = slots[3];
      const OptionInfo* own = option(id);
      if (id >= 47000 && id <= 47299) {
        if (own) {
          if (id <= 47099) sums.shares.attack += own->fRealPowers;
          else if (id <= 47199) sums.shares.hp += own->fRealPowers;
          c4 = own->nLevel;
        }
        // The repeat depends only on the id range, so it happens even when the card itself has no
        // table entry. An empty source slot gives 0 and is skipped below.
        apply = id <= 47099 ? slots[0] : (id <= 47199 ? slots[1] : slots[2]);
      }
    }
    if (apply != 0) {
      if (const OptionInfo* card = option(apply)) {
        // The id encodes the kind and the group: 11605 is kind 116 here and group 1 in the switch
        // below.
        ApplyOptionEffect(h, sums, apply / 100, card->fRealPowers, card->fRealSubPowers);
        if (card->nLevel > 20) {
          // The row is named after the level below the card's, so a level 21 card reads
          // OPTION_UPGRADE_COST_20.
          if (auto p = upgradeCost(card->nLevel - 1)) {
            switch (apply / 10000) {
              case 1: sums.flatAttack += (*p)[0]; break;
              case 2: sums.flatDefense += (*p)[1]; break;
              case 3: sums.costReduction += static_cast<float>((*p)[2]); break;
              case 4: sums.shares.All(static_cast<float>((*p)[3]) * 0.01f); break;
              default: break;
            }
          }
        }
      }
    }
    // The repeating card's own level earns the all-stat bonus here, in addition to the bonus the
    // repeated card received above.
    if (c4 > 20) {
      if (auto p = upgradeCost(c4 - 1)) sums.shares.All(static_cast<float>((*p)[3]) * 0.01f);
    }
  }
  // The share is taken from the stat as it stood on entry, and the flat part is not scaled: 1000
  // attack, flat 50 and a share of 0.1 give a bonus of 150.
  const int attackBonus = sums.flatAttack + static_cast<int>(sums.shares.attack * static_cast<float>(h.nAttack));
  const int hpBonus = sums.flatHP + static_cast<int>(sums.shares.hp * static_cast<float>(h.nHP));
  const int defenseBonus = sums.flatDefense + static_cast<int>(sums.shares.defense * static_cast<float>(h.nDefense));
  h.nAttack += attackBonus;
  h.nHP += hpBonus;
  h.nDefense += defenseBonus;
  h.nAttackBonus = attackBonus;
  h.nHPBonus = hpBonus;
  h.nDefenseBonus = defenseBonus;
  // Stored beside nActiveSkillLevel instead of added to it, so the copied form can pass the plain
  // level on without counting the bonus twice.
  h.nActiveSkillLevelBonus = sums.skillLevel;
  h.nCost -= static_cast<int>(sums.costReduction);
  if (h.nCost < 0) h.nCost = 0;
  return h;
}

HeroInfo& CGameManager::SetHeroTransBuff(HeroInfo& h) {
  h.listTransBuff.clear();
  const auto* entry = m_gameData->dicHeroTransBuffData.Find(h.nHeroId);
  if (!entry) return h;
  // The list is copied before the fusion check, so a hero below fusion count 7 still carries it,
  // without any of its effects.
  h.listTransBuff = *entry;
  if (h.nFusionCount < 7) return h;
  Shares s;
  // One list entry is active per fusion count above the rarity: rarity 6 at count 9 uses the first
  // three. A list shorter than that simply ends the loop.
  const int steps = h.nFusionCount - h.nRarity;
  for (int i = 0; i < steps && i < static_cast<int>(h.listTransBuff.size()); ++i) {
    const std::vector<std::string> parts = CommonExtension::Split(h.listTransBuff[static_cast<std::size_t>(i)], '_');
    // A malformed entry is skipped but still uses up its step.
    if (parts.size() < 2) continue;
    const int kind = CUtils::ParseInt(parts[0]);
    // The value is already a fraction, unlike the per-cent numbers of ApplyStatKey: "2_0.05" adds
    // 5% attack.
    const float v = CUtils::ParseFloat(parts[1]);
    switch (kind) {
      case 1: s.defense += v; break;
      case 2: s.attack += v; break;
      case 3: s.hp += v; break;
      case 5: h.fOptionDefenseFactor += v; break;
      case 7: h.fOptionAttackDistance += v; break;
      case 8: h.fOptionCriticalFactor += v; break;
      case 11: h.fOptionAttackSpeed *= (1.0f - v); break;
      case 24: s.All(v); break;
      case 28: h.fOptionCriticalPower += v; break;
      case 34: h.fOptionAvoidFactor += v; break;
      default: break;
    }
  }
  s.ApplyTo(h);
  // The cost is one lookup for the total number of steps, TRANS_COST_3 for three, not a sum over
  // the steps. A missing entry leaves the cost alone.
  if (const std::int32_t* cost = m_gameData->dicZLSetting.Find("TRANS_COST_" + std::to_string(steps))) h.nCost += *cost;
  return h;
}

HeroInfo& CGameManager::SetHeroSubStatBuff(HeroInfo& h) {
  if (h.nSubStat1 <= 0) return h;
  const auto& table = m_gameData->dicHeroPotentialData;
  auto row = [&](int step) -> const HeroPotentialInfo* {
    const auto* r = table.Find(std::to_string(h.nBaseHeroId) + "_" + std::to_string(step));
    return (r && *r) ? r->get() : nullptr;
  };
  // The highest step must exist; otherwise the potential is reset to 0 in the record and none of
  // the lower steps count.
  if (!row(h.nSubStat1)) {
    h.nSubStat1 = 0;
    return h;
  }
  Shares s;
  // Potential is cumulative: at step 3 the rows 1, 2 and 3 all count, and three rows of 2% attack
  // are applied as one share of 6%. A gap among the lower rows is passed over.
  for (int step = 1; step <= h.nSubStat1; ++step)
    if (const HeroPotentialInfo* p = row(step))
      ApplyStatKey(h, s, p->nPotentialKey, static_cast<float>(p->nPotentialValue), p->nPotentialValue);
  s.ApplyTo(h);
  return h;
}

HeroInfo& CGameManager::SetHeroWeaponBuff(HeroInfo& h) {
  if (h.strSubStat2.empty() || h.strSubStat2.find('@') == std::string::npos) return h;
  const std::vector<std::string> parts = CommonExtension::Split(h.strSubStat2, '@');
  if (parts.size() < 5) return h;  // not a weapon text
  // The first part is not used here. For "x@99@5@1@3" the main pair 99 and 5 gives 5% to all three
  // stats and the sub pair 1 and 3 gives 3% attack, so attack gains 8% in one step.
  const int mainType = CUtils::ParseInt(parts[1]);
  const int mainValue = CUtils::ParseInt(parts[2]);
  const int subType = CUtils::ParseInt(parts[3]);
  // The range test that follows is written as a negation so that NaN, which fails every
  // comparison, is also turned into 0 before the cast to int.
  float subValue = CUtils::ParseFloat(parts[4]);
  // A sub value no int holds reads as no value, as an unreadable one does: no sub buff.
  if (!(subValue >= -2147483648.0f && subValue < 2147483648.0f)) subValue = 0.0f;
  Shares s;
  // A main type other than 99 changes no stat here; the sub pair is still applied.
  if (mainType == 99) s.All(static_cast<float>(mainValue) * 0.01f);
  // The cut value matters only for the cost key: 2.9 lowers the cost by 2, while the stat keys use
  // the full 2.9%.
  ApplyStatKey(h, s, subType, subValue, static_cast<int>(subValue));
  s.ApplyTo(h);
  return h;
}
