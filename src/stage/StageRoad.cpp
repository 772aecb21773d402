/*
 * Looks up stages, works out level and region from chapter ids, and writes event bonuses into the
 * shared stage table. The two Apply functions first collect the player's active events and then
 * walk the table once, changing the records in place. They touch separate sets of stages, so
 * neither overwrites the other's marks.
 */
#include "stage/StageRoad.h"

#include <algorithm>
#include <array>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/EventInfo.h"
#include "data/rules/CUtils.h"
#include "data/tables/StageInfo.h"

namespace stage {

namespace {
// The two arrays are paired by index, and their order is also the precedence when several kinds
// apply.
constexpr std::array<const char*, 4> kKindWords{"EXP", "STAMINA", "COIN", "DROP"};
constexpr std::array<StageBunus, 4> kKinds{StageBunus::EXP, StageBunus::STAMINA, StageBunus::COIN, StageBunus::DROP};

int KindIndex(const std::string& word) {
  for (std::size_t i = 0; i < kKindWords.size(); ++i)
    if (word == kKindWords[i]) return static_cast<int>(i);
  return -1;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// BONUS falls under the default, so a stage marked by an earlier run is taken up again and can be
// reset.
bool TakesMapBonus(StageType t) {
  switch (t) {
    case StageType::SPECIAL:
    case StageType::DAILY:
    case StageType::INFINITY_:
    case StageType::LOST:
    case StageType::TRIAL:
    case StageType::EVENT:
    case StageType::MEMORY: return false;
    default: return true;
  }
}
}  // namespace

// The table keeps ownership of the record; callers get a plain pointer and must not delete it.
StageInfo* FindStage(int stageId) {
  auto* row = CGameManager::Instance().GameData().dicStageData.Find(stageId);
  return row && *row ? row->get() : nullptr;
}

void ApplyStageBonusEvents() {
  std::array<std::vector<int>, 4> chapters;
  std::array<bool, 4> global{};
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::NORMAL_STAGE && e.nEventType != GameEventType::NSTAGE_EVENT) continue;
    if (!CUtils::IsEventActiveByEventInfo(e)) continue;
    const int k = KindIndex(e.strValue1);
    if (k < 0) continue;
    if (e.nEventType == GameEventType::NORMAL_STAGE) chapters[k].push_back(CUtils::ParseInt(e.strValue2));
    else global[k] = true;
  }
  // The lowest set index wins, and one global kind makes the chapter lists irrelevant: global COIN
  // beats a chapter's EXP.
  const auto firstGlobal = std::find(global.begin(), global.end(), true);
  for (auto& [id, row] : CGameManager::Instance().GameData().dicStageData) {
    if (!row || !TakesMapBonus(row->nStageType)) continue;
    // Resetting first removes the marks of events that have ended.
    row->nStageBonus = StageBunus::NONE;
    row->nStageType = StageType::NORMAL;
    int kind = -1;
    if (firstGlobal != global.end()) {
      kind = static_cast<int>(firstGlobal - global.begin());
    } else {
      for (int k = 0; k < 4 && kind < 0; ++k)
        if (std::find(chapters[k].begin(), chapters[k].end(), row->nChapterId) != chapters[k].end()) kind = k;
    }
    if (kind >= 0) {
      row->nStageBonus = kKinds[kind];
      row->nStageType = StageType::BONUS;
    }
  }
}

void ApplySpecialBonusEvents() {
  std::vector<int> drop, stamina;
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::GUERRILLA_EVENT || !CUtils::IsEventActiveByEventInfo(e)) continue;
    // The kind is matched by prefix here, while ApplyStageBonusEvents needs the exact word.
    if (StartsWith(e.strValue1, "DROP")) drop.push_back(CUtils::ParseInt(e.strValue2));
    else if (StartsWith(e.strValue1, "STAMINA")) stamina.push_back(CUtils::ParseInt(e.strValue2));
  }
  auto has = [](const std::vector<int>& list, int c) { return std::find(list.begin(), list.end(), c) != list.end(); };
  for (auto& [id, row] : CGameManager::Instance().GameData().dicStageData) {
    if (!row) continue;
    const StageType t = row->nStageType;
    if (t != StageType::SPECIAL && t != StageType::DAILY && t != StageType::EVENT) continue;
    const bool d = has(drop, row->nChapterId), s = has(stamina, row->nChapterId);
    // The type is left alone, so a later run selects the same stages and recomputes their bonus
    // from nothing.
    row->nStageBonus = d && s ? StageBunus::DROP_STAMINA
                       : s    ? StageBunus::STAMINA
                       : d    ? StageBunus::DROP
                              : StageBunus::NONE;
  }
}

StageLevel LevelOfChapter(int chapterId) {
  // 10000 is still NORMAL, 10001 to 20000 is HARD, and 20001 starts HELL.
  if (chapterId < 10001) return StageLevel::NORMAL;
  if (chapterId <= 20000) return StageLevel::HARD;
  return StageLevel::HELL;
}

// Integer division drops the last two digits, then the level's offset is removed: 20412 gives 204
// - 200, region 4.
int RegionOfChapter(int chapterId) {
  switch (LevelOfChapter(chapterId)) {
    case StageLevel::NORMAL: return chapterId / 100;
    case StageLevel::HARD: return chapterId / 100 - 100;
    default: return chapterId / 100 - 200;
  }
}

// INFINITY_ and MEMORY are not counted here, although TakesMapBonus leaves them out of the map's
// bonuses too.
bool IsSpecialKind(StageType t) {
  return t == StageType::SPECIAL || t == StageType::DAILY || t == StageType::LOST || t == StageType::TRIAL ||
         t == StageType::EVENT;
}

}  // namespace stage
