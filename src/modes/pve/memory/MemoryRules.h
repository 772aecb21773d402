// The memory stage lobby's fixed rules, kept apart from its screens so the lists, ids and
// texts can be checked alone: the chapter list by hero-data version, the stage ids and counts
// of a chapter, the story ids and the story replay's queue, the quest marks of a star mask,
// the support heroes of a stage, the slot restrictions and the team kept on the device.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/tables/TableEnums.h"

class StageInfo;

namespace modes::memory {

constexpr int kFirstChapter = 4001;
constexpr int kNewModeChapter = 4005;  // entered only above hero-data version 165
constexpr int kNewModeVersion = 165;
constexpr int kTwelveChapterVersion = 207;  // from this version on the list has 12 chapters
constexpr int kSlots = 5;
constexpr int kQuickPassTicket = 24;  // the quick-pass ticket's item id
constexpr int kAllQuests = 7;         // a star mask with all three quests done
constexpr int kDefaultClearFactor = 2;

// The chapters in card order (the newest first) for a hero-data version.
std::vector<int> ChapterList(int heroVersion);
// The chapter may be entered at that version.
bool ChapterOpen(int chapter, int heroVersion);
// The chapter's last stage number (3 or 4).
int MaxStage(int chapter);
// Stage n (1-based) of chapter c in a difficulty: (L + 1) x 1,000,000 + c x 10 + n.
int StageId(StageLevel level, int chapter, int n);
// The last stage of the difficulty below `level` (the one that opens it); 0 for NORMAL.
int OpeningStage(StageLevel level, int chapter);
// The chapter's first scene and first story ids; {0, 0} for a chapter outside 4001-4012.
struct ChapterStory {
  int scene = 0;
  int story = 0;
};
ChapterStory StoryOf(int chapter);
// The story shown before NORMAL stage n of the chapter; 0 when none.
int StageStory(int chapter, int n);
// The whole chapter's story in the replay's order: per stage, the scene, its story, 10010 and
// the story after it.
std::vector<int> StoryQueue(int chapter);
// The difficulty's label key ("NORMAL", "HARD", "NIGHTMARE", "HELL").
const char* LevelKey(StageLevel level);

// Sets the statuses of the stage's quests from a star mask of 1 to 7 (bit k: quest k + 1
// done; other values leave them) and returns the number of quests of status 1.
int ApplyStarMask(StageInfo& stage);

// The support heroes of a stage's support text: records joined by "|", fields by ",". A
// record of fewer than 9 fields, or whose hero id is no number, is skipped and logged; a
// hero named twice keeps its last record. Each becomes a battle record with the inventory id
// minus its hero id.
std::vector<HeroInfo> ReadSupportHeroes(std::string_view text);

// A slot takes the base hero: the slot has no list (or no text at all), or the list names it.
bool CheckBanSlot(const std::vector<std::string>& bans, int baseHeroId, int slot);

// The stored team's key: "M_TEAM_{uid}" for chapter 4001, else "M_TEAM_{chapter}_{uid}".
std::string TeamKey(long long userId, int chapter);
// The story mark's key "M_S_{uid}_{chapter}".
std::string StoryKey(long long userId, int stageChapter);
// The five slots of a stored team text: fewer than five "|" parts read as five empty slots; a
// part that is no number reads 0 (logged).
std::array<int, kSlots> ReadTeamText(std::string_view text);
std::string WriteTeamText(const std::array<int, kSlots>& team);

}  // namespace modes::memory
