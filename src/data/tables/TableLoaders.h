// The loaders of the design tables. Each takes one table's body (the "data" text of the
// table asset, already deciphered and checked) and fills its part of CGameData; each
// returns true when every row was good. A faulty row (too few cells, an enumeration cell
// naming no value, a repeated key, a wave or quest number out of range) is logged with the
// table name and line number; a table whose failure stops the load returns false at the
// first such row, the others skip the row and go on. LoadTables (TableLoad.h) runs them in
// order. Empty lines are no rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/tables/CGameData.h"
#include "data/tables/HeroRowCheck.h"
#include "data/tables/TableCells.h"

namespace tables {

// Localised text of a key (the localisation table of the client).
using LocalizeFn = std::function<std::string(std::string_view key)>;

// --- Heroes and skills ---------------------------------------------------------------

// "heroNewASkillData": skills by id; skill N takes the powers and cap of row N + 10000 as
// its secondary powers and cap.
bool HeroSkillLoad(CGameData& data, std::string_view body);
// "heroNewLSkillData": backslash-n and backslash-t in the body stand for line and cell breaks.
bool HeroLeaderSkillLoad(CGameData& data, std::string_view body);
// "heroData": hero rows with their row check (HeroRowCheck); names are localize("HERO_NAME_<id>").
// A row that fails its check is still added, but the result is false.
bool HeroInfoLoad(CGameData& data, std::string_view body, const LocalizeFn& localize);
// "enemyData": needs the hero table (the sub-kind comes from the hero of the base hero id).
bool EnemyInfoLoad(CGameData& data, std::string_view body);
bool BossSkillDataLoad(CGameData& data, std::string_view body);  // "bossSkillData"
// "heroSkinData": also marks the hero records of the skins' heroes (isSkin).
bool HeroSkinLoad(CGameData& data, std::string_view body);
bool HeroPotentialDataLoad(CGameData& data, std::string_view body);   // "heroPotentialData"
bool HeroRankUpDataLoad(CGameData& data, std::string_view body);      // "heroRankUpData"
bool FusionTrainingDataLoad(CGameData& data, std::string_view body);  // "fusionTrainingData"
bool GachaHeroDataLoad(CGameData& data, std::string_view body);       // "gachaHeroData"
// "heroTransBuffData": not part of the load order (its dictionary stays empty); kept for tools.
bool HeroTransBuffDataLoad(CGameData& data, std::string_view body);

// The hero row check (HeroRowCheck, HeroRowCheckPasses) is in HeroRowCheck.h.

// --- Stages --------------------------------------------------------------------------

bool StageDataLoad(CGameData& data, std::string_view body);  // "stageData"
// "stageNewDetailData": the wave pattern cells of table stages (other stage ids are skipped).
bool StageDetailDataLoad(CGameData& data, std::string_view body);
bool StagePatternDataLoad(CGameData& data, std::string_view body);    // "stagePatternData"
bool StageQuestDataLoad(CGameData& data, std::string_view body);      // "stageQuestData"
bool StageConditionDataLoad(CGameData& data, std::string_view body);  // "stageCndData"
// "infinityNewData": adds the infinity stage 999999 and its enemy list.
bool InfinityStageDataLoad(CGameData& data, std::string_view body);
bool SkyArenaWaveBuffLoad(CGameData& data, std::string_view body);  // "skyArenaBuffData"
bool MazePatternDataLoad(CGameData& data, std::string_view body);   // "mazePatternData"
bool LostInfoDataLoad(CGameData& data, std::string_view body);      // "lostInfoData"
bool RaidLevelDataLoad(CGameData& data, std::string_view body);     // "raidLevelData"

// Stage mode and difficulty of a chapter id.
StageType StageTypeOfChapter(std::int32_t chapterId);
StageLevel StageLevelOfChapter(std::int32_t chapterId);

inline constexpr std::int32_t kInfinityStageId = 999999;

// --- Quests, stories, tutorial, collection -------------------------------------------

bool MainQuestDataLoad(CGameData& data, std::string_view body);  // "mainQuestData"
bool SubQuestDataLoad(CGameData& data, std::string_view body);   // "subQuestData"
bool StoryLoad(CGameData& data, std::string_view body);          // "storyNewData"
bool MStoryLoad(CGameData& data, std::string_view body);         // "mStoryData"
bool TutorialLoad(CGameData& data, std::string_view body);       // "tutorialData"
// Not part of the load order (their dictionaries stay empty); kept for tools.
bool RotationQuestDataLoad(CGameData& data, std::string_view body);  // "rotationQuestData"
bool CollectionNewDataLoad(CGameData& data, std::string_view body);  // "collectionData": the sets
bool CollectionDataLoad(CGameData& data, std::string_view body);     // "collectionSetData": the groups

// --- Items, prices, options, towers, constants ---------------------------------------

bool ItemPriceLoad(CGameData& data, std::string_view body);     // "itemPriceData"
bool ItemInfoDataLoad(CGameData& data, std::string_view body);  // "ItemInfoData"
// "optionData": a card of level 20 also makes its six upgrade steps (id + 1 .. id + 6).
bool OptionDataLoad(CGameData& data, std::string_view body);
bool TowerUpgradeDataLoad(CGameData& data, std::string_view body);       // "towerUpgradeData"
bool TowerUpgradePriceDataLoad(CGameData& data, std::string_view body);  // "towerUpgradePriceData"
bool UserRankUpDataLoad(CGameData& data, std::string_view body);         // "userRankUpData"
bool ZLInfoDataLoad(CGameData& data, std::string_view body);             // "ZLInfoData"

// --- Word lists (BadWords.h has the checks) ------------------------------------------

// The plain word list of a locale ("BAD_WORD_<code>", not enciphered) into buckets 0 to 3.
bool BadWordListLoad(CGameData& data, std::string_view listText);
// "bad_nickname" (an enciphered table's body) into bucket 4.
bool BadNickDataLoad(CGameData& data, std::string_view body);

}  // namespace tables
