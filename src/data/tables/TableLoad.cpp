/*
 * Two arrays of 36 entries, the load steps and the loader functions, are joined by index: entry i
 * of the second loads the table named by entry i of the first. LoadTables walks them in order,
 * fetches each body through the caller's source and hands it to its loader, so later loaders can
 * use what earlier ones put into the same CGameData. LoadTable picks one entry by name and runs
 * the same loader on a body the caller already has. The hero table and the word list take other
 * arguments, so they branch off before the loader array is used.
 */
#include "data/tables/TableLoad.h"

#include "engine/application/Log.h"

namespace tables {

namespace {

using Loader = bool (*)(CGameData&, std::string_view);

constexpr TableLoadStep Step(std::string_view name, bool tested, TableResult result,
                             TableKind kind = TableKind::Enciphered) {
  return TableLoadStep{name, tested, result, kind};
}

// A step added, removed or moved here needs the same change in kLoaders, and in kHeroStep and
// kBadWordStep when their positions shift. The enemy table must stay behind the hero table, whose
// records it looks up.
constexpr std::array<TableLoadStep, 36> kOrder{
    Step("heroNewASkillData", true, TableResult::Aborts),
    Step("heroNewLSkillData", true, TableResult::Aborts),
    Step("heroData", true, TableResult::Aborts),
    Step("enemyData", true, TableResult::Aborts),
    Step("stageData", true, TableResult::Aborts),
    Step("stageNewDetailData", true, TableResult::Aborts),
    Step("stagePatternData", true, TableResult::Aborts),
    Step("stageQuestData", true, TableResult::Aborts),
    Step("stageCndData", true, TableResult::Aborts),
    Step("infinityNewData", true, TableResult::Aborts),
    Step("mainQuestData", true, TableResult::Aborts),
    Step("ZLInfoData", true, TableResult::Aborts),
    Step("optionData", true, TableResult::Aborts),
    Step("bossSkillData", true, TableResult::Aborts),
    Step("itemPriceData", true, TableResult::Aborts),
    Step("subQuestData", true, TableResult::Aborts),
    Step("heroSkinData", true, TableResult::Aborts),
    Step("heroPotentialData", false, TableResult::Ignored),
    Step("skyArenaBuffData", true, TableResult::Aborts),
    Step("userRankUpData", false, TableResult::None),
    Step("heroRankUpData", false, TableResult::None),
    Step("fusionTrainingData", false, TableResult::None),
    Step("storyNewData", false, TableResult::None),
    Step("tutorialData", false, TableResult::None),
    Step("BAD_WORD_{0}", false, TableResult::None, TableKind::PlainList),
    Step("bad_nickname", false, TableResult::None),
    Step("ItemInfoData", false, TableResult::None),
    Step("mazePatternData", false, TableResult::None),
    Step("gachaHeroData", false, TableResult::None),
    Step("lostInfoData", false, TableResult::None),
    Step("towerUpgradeData", false, TableResult::None),
    Step("towerUpgradePriceData", false, TableResult::None),
    Step("raidLevelData", false, TableResult::None),
    Step("mStoryData", false, TableResult::None),
    // The collection book's sets and groups: a missing or bad table leaves its page empty.
    Step("collectionData", false, TableResult::None),
    Step("collectionSetData", false, TableResult::None),
};

// Loaders of the enciphered tables, in the same order (the word list and the hero table,
// which take more than a body, are run by hand).
constexpr std::array<Loader, 36> kLoaders{
    HeroSkillLoad,
    HeroLeaderSkillLoad,
    nullptr,
    EnemyInfoLoad,
    StageDataLoad,
    StageDetailDataLoad,
    StagePatternDataLoad,
    StageQuestDataLoad,
    StageConditionDataLoad,
    InfinityStageDataLoad,
    MainQuestDataLoad,
    ZLInfoDataLoad,
    OptionDataLoad,
    BossSkillDataLoad,
    ItemPriceLoad,
    SubQuestDataLoad,
    HeroSkinLoad,
    HeroPotentialDataLoad,
    SkyArenaWaveBuffLoad,
    UserRankUpDataLoad,
    HeroRankUpDataLoad,
    FusionTrainingDataLoad,
    StoryLoad,
    TutorialLoad,
    nullptr,
    BadNickDataLoad,
    ItemInfoDataLoad,
    MazePatternDataLoad,
    GachaHeroDataLoad,
    LostInfoDataLoad,
    TowerUpgradeDataLoad,
    TowerUpgradePriceDataLoad,
    RaidLevelDataLoad,
    MStoryLoad,
    CollectionNewDataLoad,
    CollectionDataLoad,
};

// Positions, counted from 0, of the two null entries in kLoaders. A wrong value here would lead to
// a call through a null pointer.
constexpr std::size_t kHeroStep = 2;
constexpr std::size_t kBadWordStep = 24;

}  // namespace

const std::array<TableLoadStep, 36>& TableLoadOrder() { return kOrder; }

bool LoadTable(CGameData& data, std::string_view name, std::string_view body, const LocalizeFn& localize) {
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    // The kind test keeps the word list out, because its loader entry is null; asking for it by
    // name ends in false.
    if (kOrder[i].name != name || kOrder[i].kind != TableKind::Enciphered) continue;
    return i == kHeroStep ? HeroInfoLoad(data, body, localize) : kLoaders[i](data, body);
  }
  return false;
}

bool LoadTables(CGameData& data, const TableSource& source) {
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    const TableLoadStep& step = kOrder[i];
    if (i == kBadWordStep) {
      // The list is found by locale code instead of the step's name. Nothing it returns is tested,
      // so a missing list does not end the run.
      BadWordDataLoad(data, source.localeCode, source.plainText);
      continue;
    }
    std::optional<std::string> body;
    // With no body function set, the table counts as missing, so an empty source already ends the
    // run at heroNewASkillData.
    if (source.body) body = source.body(step.name, step.rawChecksumTested);
    bool ok = false;
    if (!body) {
      engine::log::Warning("table " + std::string(step.name) + ": not available");
      // The nickname bucket exists even without its list: names are then tested against
      // an empty bucket.
      if (kLoaders[i] == BadNickDataLoad) BadNickDataLoad(data, "");
    } else if (i == kHeroStep) {
      ok = HeroInfoLoad(data, *body, source.localize);
    } else {
      ok = kLoaders[i](data, *body);
    }
    // A missing body leaves ok false, so absence and a loader's fault end the run alike. Ignored
    // and None are treated the same: the walk goes on.
    if (!ok && step.result == TableResult::Aborts) {
      engine::log::Error("table " + std::string(step.name) + " failed: table load stopped");
      return false;
    }
  }
  return true;
}

}  // namespace tables
