// Quest checks: progress by quest type with the stage and target filters, the event-day
// opening of sub-quests 11 to 19, completion marks and banners, and the quest lookups.
#include <algorithm>

#include "core/ui/AlertUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace {

// The number after a quest id's first letter; 0 when it does not read.
int QuestNumber(const std::string& id) { return id.size() > 1 ? CUtils::ParseInt(std::string_view(id).substr(1)) : 0; }

bool StartsWith(const std::string& id, char c) { return !id.empty() && id[0] == c; }

// Sets the alert flag of the quest's group in the user data and queues one banner. Its caller must
// have moved the quest to COMPLETE, as nothing here prevents a repeat.
void AnnounceCompletion(const std::string& id) {
  UserInfo& u = CUserData::Instance().userInfoData;
  std::string text;
  // Every id that does not begin with S takes the main quest path, not just those with M.
  if (!StartsWith(id, 'S')) {
    u.isMainQuestAlert = true;
    text = Format("{0} {1}", Localization::Get("QUEST_TITLE_" + id), Localization::Get("MAIN_MISSION_CLEAR_POPUP"));
  } else {
    const int n = QuestNumber(id);
    if (n <= 9) {
      u.isSubQuestAlert = true;
      text = Format(Localization::Get("SMISSION_CLEAR_POPUP"), id.substr(1));
    } else if (n <= 19) {
      u.isSubQuestAlert2 = true;
      // Banners count from the start of each ten: S12 is shown as 2, and in the next group S23 as
      // 3.
      text = Format(Localization::Get("SMISSION_CLEAR_POPUP2"), n - 10);
    } else if (n <= 29) {
      u.isSubQuestAlert3 = true;
      text = Format(Localization::Get("SMISSION_CLEAR_POPUP3"), n - 20);
    } else {
      return;  // later chains have no mark and no banner
    }
  }
  AlertUI::Instance().Add(text, false);
}

// Sub-quests S11 to S19 open one day after another from the start of the sub-quest event.
bool SubQuestNotOpenYet(const std::string& id, QuestInfo& row) {
  if (!StartsWith(id, 'S')) return false;
  const int n = QuestNumber(id);
  // Only S11 to S19 can be held back; any other number counts as open without a look at the
  // events.
  if (n < 11 || n > 19) return false;
  // S11 opens on the event's first day with offset 0, S14 three days later with offset 3.
  const int offset = n - 11;
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::EVENT_SUB_QUEST || !CUtils::IsEventActiveByEventInfo(e)) continue;
    // A start stamp that does not parse leaves the row's nStartTime as it was. A parsed one is
    // written into the quest row itself and outlives this call.
    if (auto start = engine::DateTime::ParseStamp(std::to_string(e.nSDate)))
      row.nStartTime = CUtils::DateStampOf(start->AddDays(offset));
    // Only the first active event of this type counts; later ones must not overwrite the date.
    break;
  }
  // Without an active event, the start time already in the row decides.
  return CUtils::GetDateStamp() < row.nStartTime;
}

}  // namespace

// Quest types whose report is a total, not a step: for these CheckQuest stores nData as the new
// progress instead of adding it. A type placed in the wrong group would count wrongly on repeated
// reports.
bool CUtils::IsSettingQuestType(int questType) {
  switch (static_cast<QuestType>(questType)) {
    case QuestType::TUTORIAL:
    case QuestType::INFINITY_FLOOR_CLEAR:
    case QuestType::GET_TRAINING_ROOM:
    case QuestType::TRAINING_ROOM_LV2:
    case QuestType::TRAINING_ROOM_LV3:
    case QuestType::TRAINING_ROOM_LV4:
    case QuestType::TRAINING_ROOM_LV5:
    case QuestType::USE_SKILL:
    case QuestType::USER_LEVEL_UP:
    case QuestType::BLITZ_COUNT: return true;
    default: return false;
  }
}

// Returns true when at least one running quest matched, even if its progress number stayed the
// same. One call can advance several quests.
bool CUtils::CheckQuest(int questType, int nData, int nStageId, int nTarget) {
  auto& quests = CUserData::Instance().userInfoData.questList;
  bool advanced = false;
  for (UserQuest& q : quests) {
    // Only PROGRESS quests go on, so a completed quest is neither counted nor announced again.
    if (q.nStatus != QuestStatus::PROGRESS || !q.questInfo) continue;
    QuestInfo& row = *q.questInfo;
    // A 0 in the row means no restriction, here for the stage and below for the target.
    if (row.nStageId != 0 && row.nStageId != nStageId) continue;
    if (row.nMissionTarget != 0 && row.nMissionTarget != nTarget) continue;
    // Runs ahead of the type test, so the start date of a held-back sub-quest is refreshed even
    // when the report is for another quest type.
    if (SubQuestNotOpenYet(row.strId, row)) continue;
    if (static_cast<int>(row.nQuestType) != questType) continue;
    const int goal = std::max(row.nMissionGoal, 0);
    // Added in 64 bits so a large report cannot overflow before the clamp. With goal 10, progress
    // 8 and a report of 5, the sum 13 is stored as 10 and the quest completes.
    const std::int64_t next = IsSettingQuestType(questType) ? static_cast<std::int64_t>(nData)
                                                            : static_cast<std::int64_t>(q.nData) + nData;
    q.nData = static_cast<int>(std::clamp<std::int64_t>(next, 0, goal));
    advanced = true;
    // The clamp never lets progress pass the goal, so equality is enough. A goal of 0 completes on
    // the first matching report.
    if (q.nData == row.nMissionGoal) {
      q.nStatus = QuestStatus::COMPLETE;
      AnnounceCompletion(row.strId);
    }
  }
  return advanced;
}

bool CUtils::CheckQuestId(std::string_view id) {
  for (const UserQuest& q : CUserData::Instance().userInfoData.questList)
    if (q.questInfo && q.questInfo->strId == id) return true;
  return false;
}

// Gives the highest number in the group, whatever the list order or status, or 0 when there is
// none. S10 belongs to no group.
int CUtils::GetSubQuestId(SubQuestType type) {
  int best = 0;
  for (const UserQuest& q : CUserData::Instance().userInfoData.questList) {
    if (!q.questInfo || !StartsWith(q.questInfo->strId, 'S')) continue;
    const int n = QuestNumber(q.questInfo->strId);
    bool in = false;
    switch (type) {
      case SubQuestType::SUB_QUEST_1: in = n > 0 && n < 10; break;
      case SubQuestType::SUB_QUEST_2: in = n >= 11 && n <= 20; break;
      case SubQuestType::SUB_QUEST_3: in = n >= 21 && n <= 30; break;
      case SubQuestType::SUB_QUEST_4: in = false; break;
    }
    if (in) best = std::max(best, n);
  }
  return best;
}

// Returns a pointer into the live quest list, so changes through it reach the account, and it
// holds only while that entry stays in place. Null means no match.
UserQuest* CUtils::GetSubQuest(SubQuestType type) {
  UserQuest* found = nullptr;
  for (UserQuest& q : CUserData::Instance().userInfoData.questList) {
    if (!q.questInfo || !StartsWith(q.questInfo->strId, 'S')) continue;
    const int n = QuestNumber(q.questInfo->strId);
    bool in = false;
    switch (type) {
      case SubQuestType::SUB_QUEST_1: in = n <= 9; break;
      case SubQuestType::SUB_QUEST_2: in = n >= 11 && n <= 20; break;
      case SubQuestType::SUB_QUEST_3: in = n >= 21 && n <= 29; break;
      // S30 forms a group of its own here, which is why the group above ends at 29.
      case SubQuestType::SUB_QUEST_4: in = n == 30; break;
    }
    // The last match in list order wins, not the highest number as in GetSubQuestId.
    if (in) found = &q;
  }
  return found;
}

// Returns a copy, so changing its status or progress leaves the account alone; questInfo, however,
// is still shared with the list entry.
UserQuest CUtils::GetMainQuest() {
  const UserQuest* found = nullptr;
  for (const UserQuest& q : CUserData::Instance().userInfoData.questList)
    if (q.questInfo && StartsWith(q.questInfo->strId, 'M')) found = &q;
  if (found) return *found;
  UserQuest empty;
  // Gives the empty quest a blank row, so callers can read questInfo without a null test when no
  // main quest exists.
  empty.questInfo = std::make_shared<QuestInfo>();
  return empty;
}

QuestInfo CUtils::GetQuestInfo(const std::string& id) {
  if (StartsWith(id, 'M') || StartsWith(id, 'S')) {
    CGameData& data = CGameManager::Instance().GameData();
    auto& table = StartsWith(id, 'M') ? data.dicMainQuestData : data.dicSubQuestData;
    // Copies the row, so the caller can edit the result without touching the table.
    if (const auto* row = table.Find(id); row && *row) return **row;
    // An id missing from its table gets a row that carries only the id.
  }
  QuestInfo row;
  // Ids with T or L have no table here and always get this bare row. For any other first letter
  // even strId stays empty.
  if (StartsWith(id, 'M') || StartsWith(id, 'S') || StartsWith(id, 'T') || StartsWith(id, 'L')) row.strId = id;
  return row;
}
