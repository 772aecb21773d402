// Loaders of the hero, enemy and skill tables and of the hero lines' skins, potentials,
// fusion training and gacha lists.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/TableLoaders.h"
#include "data/tables/TableRun.h"

namespace tables {

using detail::BadEnum;
using detail::ForEachRow;
using detail::OnFault;
using detail::Repeated;
using detail::Row;

namespace {

// Replaces every backslash-n by a line end and every backslash-t by a TAB.
std::string UnescapeBreaks(std::string_view body) {
  std::string out;
  out.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    // The bound check keeps a backslash at the very end of the text from reading past it; it is
    // copied as it is. Of a doubled backslash the first is copied and the second still pairs with
    // the letter after it.
    if (body[i] == '\\' && i + 1 < body.size() && (body[i + 1] == 'n' || body[i + 1] == 't')) {
      out.push_back(body[i + 1] == 'n' ? '\n' : '\t');
      ++i;
    } else {
      out.push_back(body[i]);
    }
  }
  return out;
}

}  // namespace

// Works in three passes: read the rows into a local map, link each skill to its companion, then
// hand the finished records to dicHeroSkillDesc. A faulty row therefore leaves that dictionary
// untouched.
bool HeroSkillLoad(CGameData& data, std::string_view body) {
  // Rows are collected first: a skill's secondary powers come from row id + 10000, which
  // may stand anywhere in the table.
  OrderedMap<std::int32_t, std::shared_ptr<ActiveSkillInfo>> rows;
  const bool ok = ForEachRow("heroNewASkillData", OnFault::Abort, body, 53, [&](const Row& row) {
    const Cells& c = row.cells;
    const auto type = ReadEnum<SkillType>(c[1]);
    if (!type) return BadEnum(1, "SkillType", c[1]);
    auto s = std::make_shared<ActiveSkillInfo>();
    s->nSkillId = ReadInt(c[0]);
    s->nSkillType = *type;
    for (std::size_t i = 0; i < 32; ++i) s->fSkillPowers[i] = ReadFloat(c[2 + i]);
    s->fMaxPower = ReadFloat(c[34]);
    s->isPerfectSkill = ReadFlagNumber(c[35]);
    s->nBritzSpeed = ReadInt(c[36]);
    s->fCoolTime = ReadFloat(c[37]);
    s->fEnemyCoolTime = ReadFloat(c[38]);
    s->nSkillMana = ReadInt(c[39]);
    s->strSkillEffect1 = ReadText(c[40]);
    s->strSkillEffect2 = ReadText(c[41]);
    s->strSkillEffect3 = ReadText(c[42]);
    s->strSkillEffect4 = ReadText(c[43]);
    s->fShakePowers[0] = ReadFloat(c[44]);
    s->fShakePowers[1] = ReadFloat(c[45]);
    s->strSound = ReadText(c[46]);
    s->strSoundSub = ReadText(c[47]);
    for (std::size_t i = 0; i < 5; ++i) s->fSkillSubValues[i] = ReadFloat(c[48 + i]);
    const std::int32_t id = s->nSkillId;
    if (!rows.Add(id, std::move(s))) return Repeated(id);
    return std::string();
  });
  if (!ok) return false;
  for (auto& [id, skill] : rows) {
    // Guards the sum below against signed overflow: ids above 2147473647 can have no companion.
    if (id > INT32_MAX - 10000) continue;
    // Skill 12 takes its secondary powers from row 10012. Only main fields are read and only sub
    // fields written, so the order of visits does not matter. The companion stays a skill of its
    // own; a skill without one keeps the default sub values.
    if (const auto* companion = rows.Find(id + 10000)) {
      skill->fSkillSubPowers = (*companion)->fSkillPowers;
      skill->fMaxSubPower = (*companion)->fMaxPower;
    }
  }
  for (auto& [id, skill] : rows) {
    // Ids are already unique within rows, so Add can fail here only for an id the dictionary held
    // before this load. Skills added earlier in the loop stay in it.
    if (!data.dicHeroSkillDesc.Add(id, skill)) {
      detail::LogRowFault("heroNewASkillData", 0, Repeated(id) + " (table failed)");
      return false;
    }
  }
  return true;
}

bool HeroLeaderSkillLoad(CGameData& data, std::string_view body) {
  // Runs over the whole table before it is cut into rows and cells, so a written-out break acts as
  // a real one. The cells are views into this string, which must outlive the row calls.
  const std::string text = UnescapeBreaks(body);
  return ForEachRow("heroNewLSkillData", OnFault::Abort, text, 25, [&](const Row& row) {
    const Cells& c = row.cells;
    auto s = std::make_shared<LeaderSkillInfo>();
    s->nSkillId = ReadInt(c[0]);
    s->nSkillType = ReadInt(c[1]);
    s->nSkillTarget = ReadInt(c[2]);
    s->isMax = ReadFlagNumber(c[3]);
    for (std::size_t i = 0; i < 20; ++i) s->fSkillPowers[i] = ReadFloat(c[4 + i]);
    s->fSubSkillRate = ReadFloat(c[24]);
    // Column 25 is optional: a row of 25 cells ends at column 24 and gets rate 0.
    s->fSubSkillRate2 = c.size() > 25 ? ReadFloat(c[25]) : 0.0f;
    const std::int32_t id = s->nSkillId;
    // Records go straight into the shared dictionary, so those read before a faulty row stay there
    // even though the load reports failure.
    if (!data.dicHeroLeaderSkillDesc.Add(id, std::move(s))) return Repeated(id);
    return std::string();
  });
}

// Must run before EnemyInfoLoad and HeroSkinLoad, which look heroes up in dicHeroDesc. A bad enum
// or a repeated id is a row fault, while a failed row check is only remembered in checksGood, so
// reading goes on and later mismatches are logged too.
bool HeroInfoLoad(CGameData& data, std::string_view body, const LocalizeFn& localize) {
  bool checksGood = true;
  const bool rowsGood = ForEachRow("heroData", OnFault::Abort, body, 52, [&](const Row& row) {
    const Cells& c = row.cells;
    const auto unitType = ReadEnum<UnitType>(c[8]);
    if (!unitType) return BadEnum(8, "UnitType", c[8]);
    const auto property = ReadEnum<Properties>(c[9]);
    if (!property) return BadEnum(9, "Properties", c[9]);
    const std::int32_t id = ReadInt(c[0]);
    // Tested before the record is built, so the Add at the end of the row cannot meet a taken id
    // and its result needs no look.
    if (data.dicHeroDesc.Contains(id)) return Repeated(id);

    auto h = std::make_shared<HeroBaseInfo>();
    h->nHeroId = id;
    h->nBaseHeroId = ReadInt(c[1]);
    h->nDesignId = ReadInt(c[2]);
    h->nCollectionId = ReadInt(c[3]);
    h->nRarity = ReadInt(c[4]);
    h->nUniqueAbility = ReadInt(c[5]);
    h->nSubUniqueAbility = ReadInt(c[6]);
    h->nCost = ReadInt(c[7]);
    h->nUnitType = *unitType;
    h->nProperty = *property;
    h->nLeaderSkillId = ReadInt(c[10]);
    h->nActiveSkillId = ReadInt(c[11]);
    h->nBaseHP = ReadInt(c[12]);
    h->nBaseAttack = ReadInt(c[13]);
    h->nBaseDefense = ReadInt(c[14]);
    h->nMaxHP = ReadInt(c[15]);
    h->nMaxAttack = ReadInt(c[16]);
    h->nMaxDefense = ReadInt(c[17]);
    h->nMaxLevel = ReadInt(c[18]);
    h->nHPFusionUpFactor = ReadInt(c[19]);
    h->nAttackFusionUpFactor = ReadInt(c[20]);
    h->nDefenseFusionUpFactor = ReadInt(c[21]);
    h->fBaseMoveSpeed = ReadFloat(c[22]);
    h->fBaseAttackSpeed = ReadFloat(c[23]);
    h->fBaseAttackDistance = ReadFloat(c[24]);
    h->fBaseAttackRange = ReadFloat(c[25]);
    h->fBaseCriticalFactor = ReadFloat(c[26]);
    h->fBaseAvoidFactor = ReadFloat(c[27]);
    h->isAOE = ReadFlagY(c[28]);
    h->fBaseSkillAvoidFactor = ReadFloat(c[29]);
    h->nBuffType = ReadInt(c[30]);
    h->nSellPriceBase = ReadInt(c[31]);
    h->nSellLevelFactor = ReadInt(c[32]);
    h->nEvolutionPiece = ReadInt(c[33]);
    h->nEvolutionTargetHero = ReadInt(c[34]);
    h->nMaxEvolutionRarirty = ReadInt(c[35]);
    h->nTransDesignId = ReadInt(c[36]);  // 0: the hero has no transcended form
    h->isCollection = ReadFlagY(c[37]);
    h->nVersion = ReadInt(c[38]);
    for (std::size_t i = 0; i < 4; ++i) h->strGetInfos[i] = ReadText(c[39 + i]);
    h->nGender = ReadGender(c[43]);
    // The cell is compared as it stands: only an exact capital S or D counts. An empty cell or a
    // small letter gives NONE and is not a fault.
    h->nUnitSType = c[44] == "S" ? UnitSType::BEASTKIN : c[44] == "D" ? UnitSType::DEMONOID : UnitSType::NONE;
    h->strVoice = std::string(Trim(c[45]));
    h->strDieVoice = std::string(Trim(c[46]));
    for (std::size_t i = 0; i < 4; ++i) h->strGetPieceInfos[i] = ReadText(c[47 + i]);
    // Hero 101 asks for "HERO_NAME_101". The function is optional; without one the names stay
    // empty.
    h->strName = localize ? localize("HERO_NAME_" + std::to_string(id)) : std::string();

    // The check covers the raw text of the cells, not the values read above, so a number spelled
    // in another way changes the result even where it reads the same.
    if (!HeroRowCheckPasses(c)) {
      // The row stays in the table, but the load as a whole fails.
      checksGood = false;
      detail::LogRowFault("heroData", row.line, "row check does not match");
    }
    data.dicHeroDesc.Add(id, std::move(h));
    return std::string();
  });
  return rowsGood && checksGood;
}

// Enemies share HeroBaseInfo with heroes but have fewer columns, so fields not set here, such as
// the name, cost, critical factors and sale values, keep their defaults. The stats go into the
// plain nBase and nMax fields, not the nEnemy ones.
bool EnemyInfoLoad(CGameData& data, std::string_view body) {
  return ForEachRow("enemyData", OnFault::Abort, body, 21, [&](const Row& row) {
    const Cells& c = row.cells;
    const auto unitType = ReadEnum<UnitType>(c[5]);
    if (!unitType) return BadEnum(5, "UnitType", c[5]);
    const auto property = ReadEnum<Properties>(c[6]);
    if (!property) return BadEnum(6, "Properties", c[6]);
    const std::int32_t id = ReadInt(c[0]);
    if (data.dicEnemyDesc.Contains(id)) return Repeated(id);

    auto e = std::make_shared<HeroBaseInfo>();
    e->nHeroId = id;
    e->nBaseHeroId = ReadInt(c[1]);
    e->nDesignId = ReadInt(c[2]);
    e->nRarity = ReadInt(c[3]);
    e->nUniqueAbility = ReadInt(c[4]);
    e->nUnitType = *unitType;
    e->nProperty = *property;
    e->nLeaderSkillId = ReadInt(c[7]);
    e->nActiveSkillId = ReadInt(c[8]);
    e->nBaseHP = ReadInt(c[9]);
    e->nBaseAttack = ReadInt(c[10]);
    e->nBaseDefense = ReadInt(c[11]);
    e->nMaxHP = ReadInt(c[12]);
    e->nMaxAttack = ReadInt(c[13]);
    e->nMaxDefense = ReadInt(c[14]);
    e->nMaxLevel = ReadInt(c[15]);
    e->fBaseMoveSpeed = ReadFloat(c[16]);
    e->fBaseAttackSpeed = ReadFloat(c[17]);
    e->fBaseAttackDistance = ReadFloat(c[18]);
    e->fBaseAttackRange = ReadFloat(c[19]);
    e->nGender = ReadGender(c[20]);
    // The sub-kind is the hero line's: copied from the hero table.
    const auto* hero = data.dicHeroDesc.Find(e->nBaseHeroId);
    // Without a base hero the sub-kind is set to NONE explicitly, as the record's own default is
    // BEASTKIN. If the hero table is not loaded yet, all enemies end up with NONE and no fault is
    // reported.
    e->nUnitSType = hero ? (*hero)->nUnitSType : UnitSType::NONE;
    data.dicEnemyDesc.Add(id, std::move(e));
    return std::string();
  });
}

namespace {

// Key in column 0, the counted texts after it.
bool LoadTextLists(std::string_view table, OnFault onFault, std::string_view body,
                   OrderedMap<std::int32_t, std::vector<std::string>>& into) {
  return ForEachRow(table, onFault, body, 1, [&](const Row& row) {
    const std::int32_t id = ReadInt(row.cells[0]);
    if (into.Contains(id)) return Repeated(id);
    into.Add(id, detail::CountedTexts(row.cells));
    return std::string();
  });
}

}  // namespace

bool BossSkillDataLoad(CGameData& data, std::string_view body) {
  return LoadTextLists("bossSkillData", OnFault::Abort, body, data.dicBossSkillData);
}

bool GachaHeroDataLoad(CGameData& data, std::string_view body) {
  return LoadTextLists("gachaHeroData", OnFault::SkipRow, body, data.dicGachaHeroData);
}

bool HeroTransBuffDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("heroTransBuffData", OnFault::Abort, body, 2, [&](const Row& row) {
    const Cells& c = row.cells;
    const std::int32_t id = ReadInt(c[0]);
    const std::int32_t n = ReadInt(c[1]);
    // The sign test has to come first: -1 cast to an unsigned size and increased by 2 wraps round
    // to 1 and would pass the size test. With 5 cells a count of 3 fits exactly and 4 is refused.
    if (n < 0 || static_cast<std::size_t>(n) + 2 > c.size()) {
      return "count " + std::to_string(n) + " is more than the row holds";
    }
    if (data.dicHeroTransBuffData.Contains(id)) return Repeated(id);
    std::vector<std::string> texts;
    for (std::size_t i = 2; i < static_cast<std::size_t>(n) + 2; ++i) texts.emplace_back(c[i]);
    data.dicHeroTransBuffData.Add(id, std::move(texts));
    return std::string();
  });
}

bool HeroSkinLoad(CGameData& data, std::string_view body) {
  return ForEachRow("heroSkinData", OnFault::Abort, body, 5, [&](const Row& row) {
    const Cells& c = row.cells;
    auto s = std::make_shared<HeroSkinInfo>();
    s->nHeroId = ReadInt(c[0]);
    s->nSkinId = ReadInt(c[1]);
    s->nPrice = ReadInt(c[2]);
    s->nBuffType = ReadInt(c[3]);
    s->strBuffData = ReadText(c[4]);
    const std::string key = std::to_string(s->nHeroId) + "_" + std::to_string(s->nSkinId);
    if (data.dicHeroSkinData.Contains(key)) return Repeated(key);
    // Marks the hero record in place, after the repeat test, so a refused row changes nothing.
    // Needs the hero table loaded first.
    if (auto* hero = data.dicHeroDesc.Find(s->nHeroId)) {
      (*hero)->isSkin = true;
    } else {
      // Kept (the skin screens list it), but no hero record shows it.
      detail::LogRowFault("heroSkinData", row.line, "no hero " + std::to_string(s->nHeroId));
    }
    data.dicHeroSkinData.Add(key, std::move(s));
    return std::string();
  });
}

bool HeroPotentialDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("heroPotentialData", OnFault::SkipRow, body, 8, [&](const Row& row) {
    const Cells& c = row.cells;
    auto p = std::make_shared<HeroPotentialInfo>();
    p->nHeroId = ReadInt(c[0]);
    p->nStep = ReadInt(c[1]);
    for (std::size_t i = 0; i < 3; ++i) p->strPieceList[i] = ReadText(c[2 + i]);
    p->nPotentialKey = ReadInt(c[5]);
    p->nPotentialValue = ReadInt(c[6]);
    p->nVersion = ReadInt(c[7]);
    // The key, such as "101_3" for step 3 of hero 101, is built while p still owns the record; the
    // Add below gives it away.
    const std::string key = std::to_string(p->nHeroId) + "_" + std::to_string(p->nStep);
    if (!data.dicHeroPotentialData.Add(key, std::move(p))) return Repeated(key);
    return std::string();
  });
}

bool HeroRankUpDataLoad(CGameData& data, std::string_view body) {
  // One integer per line; the line is not split at TAB (a line with a TAB reads as 0).
  const std::size_t before = data.heroRankUpdata.size();
  for (std::string_view line : SplitLines(body)) {
    // Empty lines add nothing, so an entry's position counts the filled lines before it, not the
    // line number. Values are appended to whatever the list already holds.
    if (!line.empty()) data.heroRankUpdata.push_back(ReadInt(line));
  }
  // Compared with the earlier size rather than with zero, so an empty table is noticed even when
  // the list already had entries.
  if (data.heroRankUpdata.size() == before) {
    detail::LogRowFault("heroRankUpData", 0, "no rows");
    return false;
  }
  return true;
}

bool FusionTrainingDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("fusionTrainingData", OnFault::SkipRow, body, 22, [&](const Row& row) {
    const Cells& c = row.cells;
    const auto property = ReadEnum<Properties>(c[2]);
    if (!property) return BadEnum(2, "Properties", c[2]);
    const auto unitType = ReadEnum<UnitType>(c[3]);
    if (!unitType) return BadEnum(3, "UnitType", c[3]);
    auto f = std::make_shared<FusionTrainingInfo>();
    f->nRarity = ReadInt(c[0]);
    f->nFusionCount = ReadInt(c[1]);
    f->nProperty = *property;
    f->nUnitType = *unitType;
    f->nCoins = ReadInt(c[4]);
    f->nTime = ReadInt(c[5]);
    // Entry k stands for item k + 1: cells 6 to 17 fill items 1 to 12, and the four cells after
    // them fill items 15, 16, 51 and 52. The other entries stay 0.
    for (std::size_t i = 0; i < 12; ++i) f->nItemList[i] = ReadInt(c[6 + i]);
    f->nItemList[14] = ReadInt(c[18]);
    f->nItemList[15] = ReadInt(c[19]);
    f->nItemList[50] = ReadInt(c[20]);
    f->nItemList[51] = ReadInt(c[21]);
    // The key joins rarity, count and the two enum names with nothing between them: rarity 5 and
    // count 2 start it with "52". Lookups must build it in exactly this way.
    std::string key = std::to_string(f->nRarity) + std::to_string(f->nFusionCount);
    key.append(EnumName(f->nProperty)).append(EnumName(f->nUnitType));
    if (!data.dicFusionTrainingData.Add(key, std::move(f))) return Repeated(key);
    return std::string();
  });
}

}  // namespace tables
