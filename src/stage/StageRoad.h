// The rules of the stage road that several of its screens share: finding a stage, the
// stage-bonus marks the adventure map and the special list write into the shared stage
// records, and the chapter and region arithmetic of the story ids.
#pragma once

#include <string>
#include <vector>

#include "data/tables/TableEnums.h"

class StageInfo;
class EventInfo;

namespace stage {

// The stage of the stage table; null when it has none.
StageInfo* FindStage(int stageId);
// The first stage of a chapter (chapter x 10 + 1); null when the table lacks it.
inline StageInfo* FirstStage(int chapterId) { return FindStage(chapterId * 10 + 1); }

// The story map's bonus marks from the player's events: every stage that is not special,
// daily, tower, lost, trial, event or memory is reset to NORMAL / NONE, then a global
// NSTAGE_EVENT kind (first set of EXP, STAMINA, COIN, DROP) applies to all of them, else the
// first kind in that order whose NORMAL_STAGE events list the stage's chapter; a stage given
// a kind becomes BONUS.
void ApplyStageBonusEvents();
// The special list's marks: the active GUERRILLA_EVENT drop and stamina chapter lists give
// every special, daily and event stage DROP_STAMINA, STAMINA, DROP or NONE.
void ApplySpecialBonusEvents();

// The difficulty and region of a chapter id with its offset (10305: HARD, region 3).
StageLevel LevelOfChapter(int chapterId);
int RegionOfChapter(int chapterId);

// The stage's kind picks the name shown on its row.
bool IsSpecialKind(StageType type);

}  // namespace stage

namespace stage {}  // namespace stage
