/*
 * Works out what a training run asks of a hero: material slots, coins, seconds and whether the
 * materials are present. FodderOf chooses by kind; fusion and evolution go through CostRow, which
 * reads a table row under the key from CostRowKey, while the other handled kinds use the header's
 * constants. Add compares owned with needed and clears the complete flag on a shortage. The price
 * helpers near the end read separate price rows and do not touch a Fodder.
 */
#include "teams/training/TrainingFodder.h"

#include <algorithm>

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"

using engine::ui::Format;

namespace training {

namespace {
constexpr const char* kArea = "training";

// The companion material a beast-kin or demonoid hero needs beside item 52, and the form of
// item 7 it uses; 0 for a hero of neither kind.
int SubstituteOf(UnitSType sub) {
  switch (sub) {
    case UnitSType::BEASTKIN: return kBeastkinItem;
    case UnitSType::DEMONOID: return kDemonoidItem;
    default: return 0;
  }
}

// The complete flag is only lowered here, so one short slot marks the whole Fodder and a later
// full slot cannot undo it.
void Add(Fodder& f, int itemId, bool isPiece, int need) {
  FodderSlot s{itemId, isPiece, isPiece ? CUtils::GetHeroPieceCount(itemId) : CUtils::GetItemCount(itemId), need};
  if (s.Short()) f.complete = false;
  f.slots.push_back(s);
}

void CostRow(Fodder& f, const HeroInfo& hero, TrainingType kind) {
  CGameData& data = CGameManager::Instance().GameData();
  f.rowKey = CostRowKey(hero, kind);
  // The hero pieces of an evolution come from the hero's description, not the cost row, so their
  // slot stands first and is added even when the row turns out to be missing.
  if (kind == TrainingType::EVOLUTION) {
    const auto* design = data.dicHeroDesc.Find(hero.nHeroId);
    if (design && *design && (*design)->nEvolutionPiece >= 1)
      Add(f, hero.nBaseHeroId, true, (*design)->nEvolutionPiece);
  }
  const auto* row = data.dicFusionTrainingData.Find(f.rowKey);
  if (!row || !*row) {
    // Nothing says what the step costs: it cannot be started.
    engine::log::Warning(kArea, "no training cost row " + f.rowKey);
    f.complete = false;
    return;
  }
  f.rowFound = true;
  f.seconds = (*row)->nTime;
  f.coins = (*row)->nCoins;
  const int substitute = SubstituteOf(hero.nUnitSType);
  const auto& list = (*row)->nItemList;
  for (std::size_t e = 0; e < list.size(); ++e) {
    const int need = list[e];
    if (need == 0) continue;
    // Entries count from 0 and items from 1, so entry 6 is item 7; entry 50 stands for the hero's
    // own base id instead. For a beast-kin hero entry 1 is dropped, entry 6 becomes item 60, and
    // entry 51 asks for item 52 plus as many of item 60.
    int item = e == 50 ? hero.nBaseHeroId : static_cast<int>(e) + 1;
    if (substitute != 0) {
      if (item == 2) continue;
      if (item == kLeaderItem) item = substitute;
    }
    Add(f, item, false, need);
    if (item == 52 && substitute != 0) Add(f, substitute, false, need);
  }
}
}  // namespace

std::string CostRowKey(const HeroInfo& hero, TrainingType kind) {
  int step = 0;
  // A hero of rarity 5 with fusion count 2 is heading for step 3, so its key begins with "53".
  if (kind == TrainingType::FUSION) step = hero.nFusionCount + 1;
  else if (kind == TrainingType::EVOLUTION) step = 6;
  else return {};
  return Format("{0}{1}{2}{3}", hero.nRarity, step, EnumName(hero.nProperty), EnumName(hero.nUnitType));
}

Fodder FodderOf(const HeroInfo& hero, TrainingType kind) {
  Fodder f;
  switch (kind) {
    case TrainingType::FUSION:
    case TrainingType::EVOLUTION: CostRow(f, hero, kind); break;
    case TrainingType::SKILL: {
      const int l = hero.nActiveSkillLevel;
      f.prevLevel = l;
      // Level 3 gives 3 * 300 + 1500 = 2400 seconds and, from the table, 4 pieces. Level 20 is the
      // first one refused.
      f.seconds = l * 300 + 1500;
      f.coins = kSkillStartCoins;
      if (l < 0 || l >= static_cast<int>(std::size(kSkillPieces))) {
        engine::log::Warning(kArea, Format("skill level {0} is past the piece table", l));
        f.complete = false;
        break;
      }
      Add(f, hero.nBaseHeroId, true, kSkillPieces[l]);
      break;
    }
    case TrainingType::LEADER: {
      const int l = hero.nLeaderSkillLevel;
      f.prevLevel = l;
      f.seconds = l * 600 + 3000;
      // Level 2 asks for 100 of the item and 4200 seconds; both are formulas, so there is no table
      // end to check.
      Add(f, kLeaderItem, false, l * 20 + 60);
      break;
    }
    case TrainingType::LIMIT_BREAK: {
      const int s = hero.nSkinCount;
      if (s < 0 || s >= static_cast<int>(std::size(kLimitBreakPieces))) {
        engine::log::Warning(kArea, Format("limit-break count {0} is past the tables", s));
        f.complete = false;
        break;
      }
      // Count 2 means 240 minutes, stored as 14400 seconds, and 150 pieces.
      f.seconds = kLimitBreakMinutes[s] * 60;
      Add(f, hero.nBaseHeroId, true, kLimitBreakPieces[s]);
      break;
    }
    // The slot is pushed without Add, so complete stays true whatever is owned.
    case TrainingType::PRISM:
      // The count is the player's choice; the start checks the prisms against it.
      f.slots.push_back({kPrizmItem, false, CUtils::GetItemCount(kPrizmItem), 0});
      break;
    case TrainingType::MAX_EXP:
    case TrainingType::MAX_FUSION:
      f.seconds = kMaxKindSeconds;
      Add(f, kind == TrainingType::MAX_EXP ? kMaxExpItem : kMaxFusionItem, false, 1);
      break;
    default: break;
  }
  return f;
}

int PrizmCap(const HeroInfo& hero) { return CUtils::GetHeroPrizmLeft(hero); }

std::string ExpPriceId(int roomLv, int tier) { return Format("TRAINING_EXP_{0}_{1}", roomLv, tier); }

int PriceAmount(const std::string& code) {
  // The size test also keeps substr from throwing on an empty code.
  return code.size() < 2 ? 0 : CUtils::ParseInt(std::string_view(code).substr(1));
}

std::string PriceCodeOf(const std::string& priceId) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(priceId);
  return row && *row ? (*row)->strPrice : std::string();
}

int PriceSecondsOf(const std::string& priceId) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(priceId);
  return row && *row ? (*row)->nCount : 0;
}

std::string CountText(const FodderSlot& slot, bool spaced) {
  const char* form = spaced ? (slot.Short() ? "[FF0000]{0} / {1}" : "{0} / {1}")
                            : (slot.Short() ? "[FF0000]{0}/{1}" : "{0}/{1}");
  return Format(form, slot.have, slot.need);
}

}  // namespace training
