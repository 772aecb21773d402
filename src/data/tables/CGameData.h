// The static design tables of one load: heroes, enemies, skills, stages and their waves,
// quests, stories, tutorial steps, items and prices, option cards, towers, word lists and
// the named game constants. The game manager builds a fresh one at every load and every
// reader shares its records by reference; entries keep table row order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/ActiveSkillInfo.h"
#include "data/tables/CollectionInfo.h"
#include "data/tables/FusionTrainingInfo.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/HeroPotentialInfo.h"
#include "data/tables/HeroSkinInfo.h"
#include "data/tables/ItemInfoData.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/LeaderSkillInfo.h"
#include "data/tables/MStoryInfo.h"
#include "data/tables/MazePatternInfo.h"
#include "data/tables/OptionInfo.h"
#include "data/tables/OrderedMap.h"
#include "data/tables/QuestInfo.h"
#include "data/tables/SkyArenaWaveBuff.h"
#include "data/tables/StageInfo.h"
#include "data/tables/StoryInfo.h"
#include "data/tables/TowerUpgradeInfo.h"
#include "data/tables/TowerUpgradePriceInfo.h"
#include "data/tables/TutorialInfo.h"

class CGameData {
 public:
  template <class K, class V>
  using Table = OrderedMap<K, std::shared_ptr<V>>;
  using TextList = std::vector<std::string>;

  Table<std::int32_t, HeroBaseInfo> dicHeroDesc;                 // "heroData"
  Table<std::int32_t, HeroBaseInfo> dicEnemyDesc;                // "enemyData"
  Table<std::int32_t, ActiveSkillInfo> dicHeroSkillDesc;         // "heroNewASkillData"
  Table<std::int32_t, LeaderSkillInfo> dicHeroLeaderSkillDesc;   // "heroNewLSkillData"
  std::vector<std::int32_t> userRankUpdata;                      // exp total of player level k + 1
  std::vector<std::int32_t> heroRankUpdata;                      // exp total of hero level k + 1
  Table<std::int32_t, StageInfo> dicStageData;                   // "stageData" and its completions
  Table<std::string, QuestInfo> dicMainQuestData;                // "mainQuestData"
  Table<std::string, QuestInfo> dicSubQuestData;                 // "subQuestData"
  Table<std::string, QuestInfo> dicRotationQuestData;            // not loaded: stays empty
  OrderedMap<std::string, TextList> dicStagePatternData;         // "<group>_<name>" -> cells
  Table<std::string, FusionTrainingInfo> dicFusionTrainingData;  // e.g. "32FA"
  Table<std::int32_t, CollectionInfo> dicCollectionListData;     // "collectionData": the book's sets
  // "collectionSetData": the book's groups. Their ids are numbered apart from the sets' and may
  // repeat a set id, so they keep their own table.
  Table<std::int32_t, CollectionInfo> dicCollectionGroupData;
  Table<std::string, ItemPriceInfo> dicItemPriceData;               // "itemPriceData"
  Table<std::int32_t, StoryInfo> dicStoryData;                      // "storyNewData"
  Table<std::int32_t, TutorialInfo> dicTutorialData;                // "tutorialData"
  Table<std::int32_t, OptionInfo> dicOptionData;                    // "optionData"
  OrderedMap<std::int32_t, TextList> dicBossSkillData;              // "bossSkillData"
  OrderedMap<std::int32_t, TextList> dicBadWordData;                // buckets 0-3 words, 4 nicknames
  Table<std::int32_t, ItemInfoData> dicItemInfoData;                // "ItemInfoData"
  OrderedMap<std::string, std::int32_t> dicZLSetting;               // "ZLInfoData"
  Table<std::int32_t, MazePatternInfo> dicMazePatternData;          // "mazePatternData"
  OrderedMap<std::int32_t, TextList> dicGachaHeroData;              // "gachaHeroData"
  OrderedMap<std::int32_t, TextList> dicHeroTransBuffData;          // not loaded: stays empty
  OrderedMap<std::int32_t, TextList> dicLostInfoData;               // "lostInfoData"
  Table<std::int32_t, TowerUpgradeInfo> dicTUInfoData;              // key = tower level - 1
  Table<std::int32_t, TowerUpgradePriceInfo> dicTUPriceData;        // upgrade kinds 2 to 9
  OrderedMap<std::int32_t, std::array<float, 3>> dicRaidLevelData;  // raid level from 1
  OrderedMap<std::int32_t, float> dicHeroGPA;                       // filled at run time
  Table<std::string, HeroSkinInfo> dicHeroSkinData;                 // "<hero>_<skin>"
  Table<std::string, HeroPotentialInfo> dicHeroPotentialData;       // "<hero>_<step>"
  Table<std::int32_t, MStoryInfo> dicMStoryData;                    // "mStoryData"
  Table<std::int32_t, SkyArenaWaveBuff> dicSkyArenaWaveBuff;        // "skyArenaBuffData"
};
