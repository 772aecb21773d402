// Training status of a hero for one kind of training: whether it can start now, lacks
// materials or a condition, is in training already or is at the top for that kind.
#include <algorithm>

#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/EnumNames.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace {

using S = TRAINING_HERO_STATUS;

// Pieces needed to raise the active skill from levels 0 to 19.
constexpr int kSkillPieces[20] = {0, 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36};
// Pieces needed for the limit break at counts 0 to 5.
constexpr int kLimitBreakPieces[6] = {50, 100, 150, 200, 250, 300};

// The materials of one fusion step (FUSION) or of the evolution (step 6).
S MaterialsCheck(const HeroInfo& hero, int step, bool evolution) {
  // Walks the needs of one material row and stops at the first item the player has too few of.
  CGameData& data = CGameManager::Instance().GameData();
  // The key joins its four parts without separators: rarity 4 at step 2 starts with "42", followed
  // by the property and unit type names.
  const std::string key = engine::ui::Format("{0}{1}{2}{3}", hero.nRarity, step, EnumName(hero.nProperty),
                                             EnumName(hero.nUnitType));
  const auto* row = data.dicFusionTrainingData.Find(key);
  // A missing material row offers nothing to train with.
  if (!row) return S::TRAINING_NOT_ENOUGH_MATERIAL;
  const int subType = static_cast<int>(hero.nUnitSType);
  const auto& list = (*row)->nItemList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int need = list[i];
    if (need == 0) continue;
    // The position in the list names the item: index 6 is item 7. Index 50 is the exception and
    // stands for the hero's own base id instead of item 51.
    int item = i == 50 ? hero.nBaseHeroId : static_cast<int>(i) + 1;
    // In a fusion, sub type 0 skips item 2 and pays with item 60 wherever the row asks for item 7
    // or 52.
    if (!evolution && subType == 0) {
      if (item == 2) continue;
      if (item == 7 || item == 52) item = 60;
    }
    // In the evolution both sub types 0 and 1 skip item 2, and item 7 becomes 60 for the former
    // and 65 for the latter. Item 52 is not replaced here.
    if (evolution && (subType == 0 || subType == 1)) {
      if (item == 2) continue;
      if (item == 7) item = subType == 0 ? 60 : 65;
    }
    if (CUtils::GetItemCount(item) < need) return S::TRAINING_NOT_ENOUGH_MATERIAL;
    // Item 52 is asked for together with the sub type's own item in the same amount: a need of 3
    // takes 3 of item 52 and also 3 of item 60 or 65.
    if (evolution && item == 52 && (subType == 0 || subType == 1) &&
        CUtils::GetItemCount(subType == 0 ? 60 : 65) < need) {
      return S::TRAINING_NOT_ENOUGH_MATERIAL;
    }
  }
  return S::TRAINING_ENOUGH_MATERIAL;
}

}  // namespace

TRAINING_HERO_STATUS CUtils::GetTrainingStatus(const HeroInfo& hero, TrainingType type, int nRoomLv) {
  // The order of these checks sets which reason is reported: a hero already in training gives
  // TRAINING_ING even when its property or the room level would also refuse it.
  if (hero.isTraining) return S::TRAINING_ING;
  if (hero.nProperty == Properties::Z) return S::TRAINING_PROPERTY_Z;
  // A room admits rarities up to one above its level: room 3 takes rarity 4 and turns rarity 5
  // away.
  if (hero.nRarity > nRoomLv + 1) return S::TRAINING_ROOM_LV;
  CGameData& data = CGameManager::Instance().GameData();
  switch (type) {
    case TrainingType::EXP:
    case TrainingType::EXP_1:
    case TrainingType::EXP_2:
    case TrainingType::EXP_3:
    case TrainingType::MAX_EXP:
      // The top level is recognised by its displayed text, so GetHeroLevelText and this line must
      // keep using the same localised word. Materials are not checked for these kinds.
      return GetHeroLevelText(hero.nHeroId, hero.nLevel) == engine::ui::Localization::Get("BASIC_SMALL_MAX")
                 ? S::TRAINING_MAX
                 : S::TRAINING_ENOUGH_MATERIAL;
    case TrainingType::FUSION:
      if (hero.nFusionCount >= hero.nRarity) return S::TRAINING_MAX;
      // A hero has as many fusions as its rarity, and the row read is that of the next one: with 2
      // done, step 3.
      return MaterialsCheck(hero, hero.nFusionCount + 1, false);
    case TrainingType::EVOLUTION: {
      const auto* row = data.dicHeroDesc.Find(hero.nHeroId);
      if (!row || (*row)->nEvolutionTargetHero == 0) return S::TRAINING_MAX;
      // Evolution needs the fusions complete. This comes before the piece and material checks, so
      // an unfinished hero reports the condition and not a shortage.
      if (hero.nFusionCount < hero.nRarity) return S::TRAINING_NOT_ENOUGH_CONDITION;
      if ((*row)->nEvolutionPiece > 0 && GetHeroPieceCount(hero.nBaseHeroId) < (*row)->nEvolutionPiece)
        return S::TRAINING_NOT_ENOUGH_MATERIAL;
      return MaterialsCheck(hero, 6, true);
    }
    case TrainingType::SKILL: {
      if (hero.nActiveSkillLevel == 20) return S::TRAINING_MAX;
      const int l = hero.nActiveSkillLevel;
      // Level 5 needs 8 pieces. A level outside the table needs none.
      const int need = (l >= 0 && l < 20) ? kSkillPieces[l] : 0;
      return GetHeroPieceCount(hero.nBaseHeroId) < need ? S::TRAINING_NOT_ENOUGH_MATERIAL : S::TRAINING_ENOUGH_MATERIAL;
    }
    case TrainingType::LEADER:
      if (hero.nLeaderSkillLevel == 20) return S::TRAINING_MAX;
      // The need grows by 20 per level: 80 of item 7 at level 1, 440 at level 19.
      return GetItemCount(7) < hero.nLeaderSkillLevel * 20 + 60 ? S::TRAINING_NOT_ENOUGH_MATERIAL
                                                                : S::TRAINING_ENOUGH_MATERIAL;
    case TrainingType::LIMIT_BREAK: {
      if (hero.nSkinCount >= hero.nRarity) return S::TRAINING_MAX;
      const int c = hero.nSkinCount;
      // A count outside the table takes the last price, 300; a count of 2 costs 150.
      const int need = (c >= 0 && c < 6) ? kLimitBreakPieces[c] : kLimitBreakPieces[5];
      return GetHeroPieceCount(hero.nBaseHeroId) < need ? S::TRAINING_NOT_ENOUGH_MATERIAL : S::TRAINING_ENOUGH_MATERIAL;
    }
    case TrainingType::PRISM: {
      if (GetHeroPrizmLeft(hero) <= 0) return S::TRAINING_MAX;
      return GetItemCount(47) < 1 ? S::TRAINING_NOT_ENOUGH_MATERIAL : S::TRAINING_ENOUGH_MATERIAL;
    }
    case TrainingType::MAX_FUSION:
      return hero.nFusionCount < hero.nRarity ? S::TRAINING_ENOUGH_MATERIAL : S::TRAINING_MAX;
    default: return S::TRAINING_ENOUGH_MATERIAL;
  }
}

int CUtils::GetHeroPrizmCount(const HeroInfo& hero) {
  const MyHeroInfo* owned = CUserData::Instance().userInfoData.heroList.Find(hero.nId);
  // The stored hero counts only when it has the same id and is still the same hero; otherwise the
  // record passed in speaks for itself.
  if (hero.nId <= 0 || !owned || owned->nHeroId != hero.nHeroId) return hero.nSkinCount;
  // The larger count wins, so a passed copy with 1 against a stored 3 gives 3 and does not offer
  // uses already spent.
  return std::max(owned->nSkinCount, hero.nSkinCount);
}

int CUtils::GetHeroPrizmLeft(const HeroInfo& hero) {
  const int* most = CGameManager::Instance().GameData().dicZLSetting.Find("MAX_PRIZM");
  // Without the setting the limit is 0, so nothing is left and GetTrainingStatus reports
  // TRAINING_MAX for PRISM. A count above the limit also gives 0, not a negative number.
  return std::max(0, (most ? *most : 0) - GetHeroPrizmCount(hero));
}
