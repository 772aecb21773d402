/*
 * Works out chapter lists, stage ids and story ids from fixed tables and arithmetic, and turns
 * stage and team texts into records and back. The functions keep no state between calls;
 * ApplyStarMask writes into the stage it is given, and ReadSupportHeroes has CGameManager generate
 * the heroes. Numbers in texts go through one strict parser, so a damaged field is noticed and not
 * half read.
 */
#include "modes/pve/memory/MemoryRules.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"

namespace modes::memory {
namespace {

constexpr const char* kArea = "memory";
constexpr int kStoryLink = 10010;  // the scene between a stage's story and the next one's
constexpr int kStoryStep = 200;    // story ids between two stages of a chapter
constexpr int kSceneStep = 10;

struct StoryRow {
  int chapter, scene, story;
};
// Each chapter's first scene is the previous one's plus 10 for each stage of that previous
// chapter: 4006 has 3 stages, so 10220 + 30 = 10250 for 4007. A change to MaxStage must keep this
// spacing, or StoryQueue runs into the next chapter's scenes or leaves a gap.
constexpr StoryRow kStories[] = {{4001, 10020, 1},    {4002, 10060, 1101}, {4003, 10100, 2101}, {4004, 10140, 2901},
                                 {4005, 10180, 3701}, {4006, 10220, 4501}, {4007, 10250, 5101}, {4008, 10280, 5701},
                                 {4009, 10310, 6301}, {4010, 10340, 6901}, {4011, 10380, 7701}, {4012, 10410, 8301}};

// A whole decimal number filling the text, or none.
std::optional<int> Whole(std::string_view text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // "12" and "-3" pass. "12a" stops before the end, "+5" and " 5" do not start a number for
  // from_chars, and a value too large for int sets ec; all of these give none.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Only ever sets bad and never clears it, so one flag can gather the result of many fields. The
// caller must make sure that field i exists.
int WholeOr0(const std::vector<std::string_view>& f, std::size_t i, bool& bad) {
  const auto v = Whole(f[i]);
  if (!v) bad = true;
  return v.value_or(0);
}

}  // namespace

std::vector<int> ChapterList(int heroVersion) {
  if (heroVersion < kTwelveChapterVersion) return {4011, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010};
  return {4012, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011};
}

// The comparison is strict: at version 165 the chapter is still closed, and 166 opens it.
bool ChapterOpen(int chapter, int heroVersion) { return chapter != kNewModeChapter || heroVersion > kNewModeVersion; }

int MaxStage(int chapter) {
  switch (chapter) {
    case 4006:
    case 4007:
    case 4008:
    case 4009:
    case 4011:
    case 4012: return 3;
    default: return 4;
  }
}

// Level value 0, chapter 4006 and stage 2 give 1,000,000 + 40,060 + 2 = 1,040,062. The stage
// number is the last decimal digit, so n must stay below 10.
int StageId(StageLevel level, int chapter, int n) { return (static_cast<int>(level) + 1) * 1000000 + chapter * 10 + n; }

// Multiplying by l instead of l + 1 gives the id one difficulty lower: level value 1 and chapter
// 4006 give 1,040,063, the third and last stage there.
int OpeningStage(StageLevel level, int chapter) {
  const int l = static_cast<int>(level);
  return l <= 0 ? 0 : l * 1000000 + chapter * 10 + MaxStage(chapter);
}

ChapterStory StoryOf(int chapter) {
  for (const StoryRow& r : kStories)
    if (r.chapter == chapter) return {r.scene, r.story};
  return {};
}

int StageStory(int chapter, int n) {
  const ChapterStory s = StoryOf(chapter);
  if (s.story == 0 || n < 1 || n > MaxStage(chapter)) return 0;
  // Stage 3 of chapter 4002 gives 1101 + 200 x 2 = 1501.
  return s.story + kStoryStep * (n - 1);
}

std::vector<int> StoryQueue(int chapter) {
  const ChapterStory s = StoryOf(chapter);
  std::vector<int> queue;
  if (s.story == 0) return queue;
  // Chapter 4001 starts 10020, 1, 10010, 101 and goes on with 10030, 201, 10010, 301.
  for (int k = 0; k < MaxStage(chapter); ++k) {
    queue.push_back(s.scene + kSceneStep * k);
    queue.push_back(s.story + kStoryStep * k);
    queue.push_back(kStoryLink);
    queue.push_back(s.story + kStoryStep * k + 100);
  }
  return queue;
}

// The keys do not follow the enum names: HELL reads "NIGHTMARE" and SUPER_HELL reads "HELL".
const char* LevelKey(StageLevel level) {
  switch (level) {
    case StageLevel::HARD: return "HARD";
    case StageLevel::HELL: return "NIGHTMARE";
    case StageLevel::SUPER_HELL: return "HELL";
    default: return "NORMAL";
  }
}

int ApplyStarMask(StageInfo& stage) {
  const int star = stage.nStar;
  if (star >= 1 && star <= kAllQuests) {
    // Bit 0 belongs to the first quest, so a mask of 5 marks quests 1 and 3 done and quest 2 not
    // done. Empty quest entries are passed over.
    for (std::size_t k = 0; k < stage.stageQuests.size() && k < 3; ++k)
      if (stage.stageQuests[k]) stage.stageQuests[k]->nStatus = (star >> k) & 1;
  }
  int done = 0;
  for (const auto& q : stage.stageQuests)
    if (q && q->nStatus == 1) ++done;
  return done;
}

std::vector<HeroInfo> ReadSupportHeroes(std::string_view text) {
  std::vector<HeroInfo> out;
  if (text.empty()) return out;
  for (std::string_view entry : OpponentTeamText::Cut(text, '|')) {
    const std::vector<std::string_view> f = OpponentTeamText::Cut(entry, ',');
    // Fields 0 to 8 are read without further size tests, so a shorter record has to be dropped
    // here.
    if (f.size() < 9) {
      engine::log::Info(kArea, "a support record of " + std::to_string(f.size()) +
                                   " fields is skipped: " + std::string(entry));
      continue;
    }
    const auto id = Whole(f[0]);
    if (!id || *id <= 0) {
      engine::log::Info(kArea, "a support record without a hero id is skipped: " + std::string(entry));
      continue;
    }
    bool bad = false;
    const int level = WholeOr0(f, 1, bad), fusion = WholeOr0(f, 2, bad);
    const int active = WholeOr0(f, 3, bad), leader = WholeOr0(f, 4, bad);
    int options[4];
    for (std::size_t i = 0; i < 4; ++i) options[i] = WholeOr0(f, 5 + i, bad);
    // The tail is optional: the skin needs 11 fields, and the last three values are read only when
    // all 14 are there. Field 9 is not read.
    const int skin = f.size() >= 11 ? WholeOr0(f, 10, bad) : 0;
    int sub1 = 0, sub3 = 0;
    std::string sub2;
    if (f.size() >= 14) {
      sub1 = WholeOr0(f, 11, bad);
      sub2 = std::string(f[12]);
      sub3 = WholeOr0(f, 13, bad);
    }
    if (bad) engine::log::Info(kArea, "a support record's fields that are no number read 0: " + std::string(entry));
    HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(*id, level, fusion, skin, 1, active, leader, true,
                                                                  options[0], options[1], options[2], options[3], sub1,
                                                                  sub2, sub3);
    // The id was checked to be positive, so this one is always negative. The search below compares
    // it, and a repeated hero replaces its earlier record in place, keeping the first one's
    // position.
    hero.nId = -*id;
    auto same = std::find_if(out.begin(), out.end(), [&](const HeroInfo& h) { return h.nId == hero.nId; });
    if (same != out.end()) *same = std::move(hero);
    else out.push_back(std::move(hero));
  }
  return out;
}

bool CheckBanSlot(const std::vector<std::string>& bans, int baseHeroId, int slot) {
  if (slot < 0 || slot >= static_cast<int>(bans.size()) || bans[static_cast<std::size_t>(slot)].empty()) return true;
  for (std::string_view part : OpponentTeamText::Cut(bans[static_cast<std::size_t>(slot)], ','))
    if (Whole(part) == baseHeroId) return true;
  return false;
}

std::string TeamKey(long long userId, int chapter) {
  if (chapter == kFirstChapter) return "M_TEAM_" + std::to_string(userId);
  return "M_TEAM_" + std::to_string(chapter) + "_" + std::to_string(userId);
}

std::string StoryKey(long long userId, int stageChapter) {
  return "M_S_" + std::to_string(userId) + "_" + std::to_string(stageChapter);
}

std::array<int, kSlots> ReadTeamText(std::string_view text) {
  std::array<int, kSlots> team{};
  const std::vector<std::string_view> parts = OpponentTeamText::Cut(text, '|');
  // A short text is not read in part, because all five slots stay 0. Parts past the fifth are
  // ignored.
  if (parts.size() < kSlots) {
    if (!text.empty())
      engine::log::Info(kArea, "a stored team of " + std::to_string(parts.size()) + " slots reads empty");
    return team;
  }
  for (std::size_t i = 0; i < kSlots; ++i) {
    const auto v = Whole(parts[i]);
    if (!v) engine::log::Info(kArea, "a stored team slot that is no number reads empty: " + std::string(parts[i]));
    team[i] = v.value_or(0);
  }
  return team;
}

// Empty slots are written as 0, so the text always has the five parts ReadTeamText asks for: {12,
// 0, 7, 0, 0} gives "12|0|7|0|0".
std::string WriteTeamText(const std::array<int, kSlots>& team) {
  std::string out;
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (i) out += '|';
    out += std::to_string(team[i]);
  }
  return out;
}

}  // namespace modes::memory
