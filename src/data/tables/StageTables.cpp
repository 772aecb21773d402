// Loaders of the stage table and of the tables that complete its records (waves, patterns,
// quests, team conditions, the infinity tower), and of the maze, lost, raid and sky-arena
// lists.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tables/TableLoaders.h"
#include "data/tables/TableRun.h"

namespace tables {

using detail::BadEnum;
using detail::ForEachRow;
using detail::OnFault;
using detail::Repeated;
using detail::Row;

namespace {

// Returns a borrowed pointer to a record the stage map owns, or null when the id is unknown. The
// loaders that complete stages go through it, so the stage table has to be loaded before them;
// otherwise their rows count as unknown stages and are passed over.
StageInfo* FindStage(CGameData& data, std::int32_t id) {
  auto* stage = data.dicStageData.Find(id);
  return stage ? stage->get() : nullptr;
}

}  // namespace

// The tests run from the highest bound down and the first match wins, so each needs only its lower
// end and their order matters. The bands from 5001 come again 10000 higher: 5101 and 15101 are
// both SPECIAL, 5100 and 15100 both DAILY.
StageType StageTypeOfChapter(std::int32_t c) {
  if (c > 100000) return StageType::MEMORY;
  // Covers 20001 to 100000; without it these chapters would fall into the EVENT test below.
  if (c > 20000) return StageType::NORMAL;
  if (c >= 18001) return StageType::EVENT;
  if (c >= 17001) return StageType::TRIAL;
  if (c >= 16001) return StageType::LOST;
  if (c >= 15101) return StageType::SPECIAL;
  if (c >= 15001) return StageType::DAILY;
  // Catches 10001 to 15000, which would otherwise meet the 8001 test and become EVENT. 10000
  // itself does still become EVENT.
  if (c > 10000) return StageType::NORMAL;
  if (c >= 8001) return StageType::EVENT;
  if (c >= 7001) return StageType::TRIAL;
  if (c >= 6001) return StageType::LOST;
  if (c >= 5101) return StageType::SPECIAL;
  if (c >= 5001) return StageType::DAILY;
  return StageType::NORMAL;
}

// Two scales, tested from the top down. Up to 100000 the level rises at 10000 and 20000: 10001 is
// HARD, 20001 HELL. Above 100000 it starts again at NORMAL and rises every 100000: 200000 is
// NORMAL, 200001 HARD, 400001 SUPER_HELL.
StageLevel StageLevelOfChapter(std::int32_t c) {
  if (c > 400000) return StageLevel::SUPER_HELL;
  if (c > 300000) return StageLevel::HELL;
  if (c > 200000) return StageLevel::HARD;
  if (c > 100000) return StageLevel::NORMAL;
  if (c > 20000) return StageLevel::HELL;
  if (c > 10000) return StageLevel::HARD;
  return StageLevel::NORMAL;
}

bool StageDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("stageData", OnFault::Abort, body, 13, [&](const Row& row) {
    const Cells& c = row.cells;
    const auto property = ReadEnum<Properties>(c[3]);
    if (!property) return BadEnum(3, "Properties", c[3]);
    // The id is the chapter cell followed directly by the stage cell (1012 and 5: 10125).
    std::string idText(c[0]);
    idText.append(c[1]);
    const std::int32_t id = ReadInt(idText);
    // Two different pairs can join to the same id: 101 and 25 also give 10125, and the later row
    // is then reported as repeated. Testing here means the result of Add at the end needs no
    // check.
    if (data.dicStageData.Contains(id)) return Repeated(id);

    auto s = std::make_shared<StageInfo>();
    s->nId = id;
    s->nChapterId = ReadInt(c[0]);
    s->nStamina = ReadInt(c[2]);
    s->nProperty = *property;
    s->strMapCode = ReadText(c[4]);
    s->nWaveCount = ReadInt(c[5]);
    // Makes one empty pattern list per wave for StageDetailDataLoad to fill. The size is held
    // within 0 to 1000: -2 gives 0 lists, 5000 gives 1000. The lower bound matters because a
    // negative number would turn into a huge size in the cast. nWaveCount keeps the number as
    // read.
    s->strPatterns.assign(static_cast<std::size_t>(std::max(0, std::min(s->nWaveCount, 1000))), {});
    s->nStageType = StageTypeOfChapter(s->nChapterId);
    s->nStageLevel = StageLevelOfChapter(s->nChapterId);
    s->nAutoTicket = ReadInt(c[6]);
    s->fAttackFactor = ReadFloat(c[7]);
    s->fDefenseFactor = ReadFloat(c[8]);
    s->fHPFactor = ReadFloat(c[9]);
    s->nBaseHeroId = ReadInt(c[10]);
    s->fBuffPower = ReadFloat(c[11]);
    s->strIcon = ReadText(c[12]);
    s->nPiece = 3;
    // Whatever follows the 13 fixed cells is a drop code, so a row of 15 cells has two drops and a
    // row of 13 has none.
    for (std::size_t i = 13; i < c.size(); ++i) s->dropInfoList.emplace_back(c[i]);
    s->isDirectionHorizontal = s->strMapCode == "H";
    data.dicStageData.Add(id, std::move(s));
    return std::string();
  });
}

bool StageDetailDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("stageNewDetailData", OnFault::Abort, body, 3, [&](const Row& row) {
    const Cells& c = row.cells;
    StageInfo* stage = FindStage(data, ReadInt(c[0]));
    if (!stage) return std::string();  // not a table stage: skipped by design
    const std::int32_t wave = ReadInt(c[1]);
    // Waves count from 1, and the upper end is the number of lists StageDataLoad made. Testing for
    // below 1 first keeps a negative number away from the unsigned cast.
    if (wave < 1 || static_cast<std::size_t>(wave) > stage->strPatterns.size()) {
      return "wave " + std::to_string(wave) + " outside 1.." + std::to_string(stage->strPatterns.size());
    }
    auto& slot = stage->strPatterns[static_cast<std::size_t>(wave - 1)];
    // An empty list stands for a wave not filled yet, so no separate record of seen waves is kept.
    if (!slot.empty()) return "repeated wave " + std::to_string(wave);
    slot = detail::PatternCells(c, 2);
    return std::string();
  });
}

bool StagePatternDataLoad(CGameData& data, std::string_view body) {
  std::int32_t group = 0;  // rows without a group number belong to the group before them
  return ForEachRow("stagePatternData", OnFault::Abort, body, 3, [&](const Row& row) {
    const Cells& c = row.cells;
    const std::int32_t number = ReadInt(c[0]);
    // Rows 3/a, blank/b and 4/a get the keys 3_a, 3_b and 4_a. A written 0 acts like a blank cell,
    // since both read as 0.
    const std::int32_t rowGroup = number != 0 ? number : group;
    std::string key = std::to_string(rowGroup) + "_";
    key.append(c[1]);
    if (data.dicStagePatternData.Contains(key)) return Repeated(key);
    group = rowGroup;
    data.dicStagePatternData.Add(key, detail::PatternCells(c, 2));
    return std::string();
  });
}

bool StageQuestDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("stageQuestData", OnFault::Abort, body, 6, [&](const Row& row) {
    const Cells& c = row.cells;
    StageInfo* stage = FindStage(data, ReadInt(c[0]));
    if (!stage) return std::string();  // not a table stage: skipped by design
    const std::int32_t number = ReadInt(c[1]);
    if (number < 1 || number > 3) return "quest number " + std::to_string(number) + " outside 1..3";
    const auto type = ReadEnum<StageQuestType>(c[2]);
    if (!type) return BadEnum(2, "StageQuestType", c[2]);
    // The slots are made with the first accepted row, so a stage without quests keeps an empty
    // list. Quest 2 goes to slot 1, and the rows may come in any order.
    if (stage->stageQuests.empty()) stage->stageQuests.resize(3);
    auto& slot = stage->stageQuests[static_cast<std::size_t>(number - 1)];
    if (slot) return "repeated quest " + std::to_string(number);
    StageQuest q;
    q.nQuestType = *type;
    q.nQuestData = ReadInt(c[3]);
    q.strRewards = {ReadText(c[4]), ReadText(c[5])};
    q.nStatus = 0;
    slot = std::move(q);
    // Stages that have a quest start at -1, while the others keep the 0 they were made with.
    stage->nStar = -1;
    return std::string();
  });
}

bool StageConditionDataLoad(CGameData& data, std::string_view body) {
  // Repeats are tracked apart from the records because a row may hold only blank texts, which
  // would leave no sign in the stage that it was read.
  std::set<std::int32_t> seen;
  return ForEachRow("stageCndData", OnFault::Abort, body, 5, [&](const Row& row) {
    const Cells& c = row.cells;
    const std::int32_t id = ReadInt(c[0]);
    StageInfo* stage = FindStage(data, id);
    if (!stage) return std::string();  // not a table stage: skipped by design
    if (!seen.insert(id).second) return Repeated(id);
    // Grows the list to three slots and never shortens it, so the loop below can write by index.
    if (stage->strSlotBans.size() < 3) stage->strSlotBans.resize(3);
    for (std::size_t i = 0; i < 3; ++i) stage->strSlotBans[i] = ReadText(c[1 + i]);
    stage->strSupportHero = ReadText(c[4]);
    return std::string();
  });
}

bool InfinityStageDataLoad(CGameData& data, std::string_view body) {
  // This loader makes its own stage record instead of completing one, so the id must still be
  // free.
  if (data.dicStageData.Contains(kInfinityStageId)) {
    detail::LogRowFault("infinityNewData", 0, "stage 999999 already in the stage table (table failed)");
    return false;
  }
  auto s = std::make_shared<StageInfo>();
  s->nId = kInfinityStageId;
  s->nChapterId = 99999;
  s->nStamina = 5;
  s->nProperty = Properties::Z;
  s->strMapCode = "INFINITY";
  s->nWaveCount = 3;
  s->nStageType = StageType::INFINITY_;
  s->nStageLevel = StageLevel::NORMAL;
  s->fAttackFactor = 0.7f;
  s->fDefenseFactor = 1.1f;
  s->fHPFactor = 1.4f;
  // Taken before s is moved into the map. The map then owns the same object, which stays where it
  // is, so the rows below can add enemies through this reference. The record is in the map before
  // the first row is read and remains there if a row fails.
  StageInfo& stage = *s;
  data.dicStageData.Add(kInfinityStageId, std::move(s));
  return ForEachRow("infinityNewData", OnFault::Abort, body, 8, [&](const Row& row) {
    const Cells& c = row.cells;
    EnemyHeroInfo e;
    e.nHeroId = ReadInt(c[0]);
    e.nWave = ReadInt(c[1]);
    // G marks a boss, which also counts as a skill enemy; Y marks a skill enemy only; other texts
    // set neither flag.
    e.isSkill = c[2] == "G" || c[2] == "Y";
    e.isBoss = c[2] == "G";
    e.nHeroLevel = ReadInt(c[3]);
    e.fAttackFactor = ReadFloat(c[4]);
    e.fDefenseFactor = ReadFloat(c[5]);
    e.fHPFactor = ReadFloat(c[6]);
    e.isPrevent = c[7] == "1";
    stage.enemyHeroList.push_back(e);
    return std::string();
  });
}

bool SkyArenaWaveBuffLoad(CGameData& data, std::string_view body) {
  return ForEachRow("skyArenaBuffData", OnFault::Abort, body, 4, [&](const Row& row) {
    const Cells& c = row.cells;
    auto b = std::make_shared<SkyArenaWaveBuff>();
    b->nId = ReadInt(c[0]);
    // The cell after the id, c[1], is not read; the kind is the third cell.
    b->nBuffType = ReadInt(c[2]);
    b->nBuffPower = ReadInt(c[3]);
    const std::int32_t id = b->nId;
    if (!data.dicSkyArenaWaveBuff.Add(id, std::move(b))) return Repeated(id);
    return std::string();
  });
}

bool MazePatternDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("mazePatternData", OnFault::SkipRow, body, 2, [&](const Row& row) {
    const Cells& c = row.cells;
    auto m = std::make_shared<MazePatternInfo>();
    m->nId = ReadInt(c[0]);
    // The list is as long as the row: an id and 16 cells give 16 entries, in cell order.
    for (std::size_t i = 1; i < c.size(); ++i) m->nMapData.push_back(ReadInt(c[i]));
    const std::int32_t id = m->nId;
    if (!data.dicMazePatternData.Add(id, std::move(m))) return Repeated(id);
    return std::string();
  });
}

bool LostInfoDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("lostInfoData", OnFault::SkipRow, body, 1, [&](const Row& row) {
    const std::int32_t id = ReadInt(row.cells[0]);
    if (data.dicLostInfoData.Contains(id)) return Repeated(id);
    // CountedTexts gets the whole row, id cell included.
    data.dicLostInfoData.Add(id, detail::CountedTexts(row.cells));
    return std::string();
  });
}

bool RaidLevelDataLoad(CGameData& data, std::string_view body) {
  // Keyed by row position from 1, so a skipped row leaves its level out and later rows
  // keep their levels.
  return ForEachRow("raidLevelData", OnFault::SkipRow, body, 3, [&](const Row& row) {
    const Cells& c = row.cells;
    // row.index counts from 0, so the third row is level 3.
    const auto level = static_cast<std::int32_t>(row.index + 1);
    data.dicRaidLevelData.Add(level, {ReadFloat(c[0]), ReadFloat(c[1]), ReadFloat(c[2])});
    return std::string();
  });
}

}  // namespace tables
