// Loaders of the quest, story, memory-story, tutorial and collection tables.
#include <memory>
#include <string>

#include "data/tables/TableLoaders.h"
#include "data/tables/TableRun.h"

namespace tables {

using detail::BadEnum;
using detail::ForEachRow;
using detail::OnFault;
using detail::Repeated;
using detail::Row;

namespace {

// Main and sub quests share their columns.
bool LoadQuests(std::string_view table, std::string_view body, CGameData::Table<std::string, QuestInfo>& into) {
  // The callback answers each row with an empty string when it is accepted and with a fault text
  // otherwise. The 6 covers the cells read below, c[0] to c[5], so reading a further column means
  // raising it too.
  return ForEachRow(table, OnFault::Abort, body, 6, [&](const Row& row) {
    const Cells& c = row.cells;
    const auto type = ReadEnum<QuestType>(c[1]);
    // The kind is checked before the record is built, so a bad name adds nothing to the map. The 1
    // handed to BadEnum is the index of the cell just read and has to follow it if columns move.
    if (!type) return BadEnum(1, "QuestType", c[1]);
    auto q = std::make_shared<QuestInfo>();
    q->strId = ReadText(c[0]);
    q->nQuestType = *type;
    q->nStageId = ReadInt(c[2]);
    q->nMissionTarget = ReadInt(c[3]);
    q->nMissionGoal = ReadInt(c[4]);
    q->strReward = ReadText(c[5]);
    // The id is copied out because q is given away in the next call, while the key is still needed
    // for the fault text.
    std::string key = q->strId;
    // Add refuses a key it already holds, so the first row with an id stays and the second is
    // reported.
    if (!into.Add(key, std::move(q))) return Repeated(key);
    return std::string();
  });
}

}  // namespace

// Main and sub quests go to separate maps, so an id used in both tables is no repeat.
bool MainQuestDataLoad(CGameData& data, std::string_view body) {
  return LoadQuests("mainQuestData", body, data.dicMainQuestData);
}

bool SubQuestDataLoad(CGameData& data, std::string_view body) {
  return LoadQuests("subQuestData", body, data.dicSubQuestData);
}

// A group cell follows the id here, which moves the kind to c[2]. No stage or target is read, so
// nStageId and nMissionTarget keep their 0, meaning any. A faulty row is handled with SkipRow,
// where the main and sub tables use Abort.
bool RotationQuestDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("rotationQuestData", OnFault::SkipRow, body, 5, [&](const Row& row) {
    const Cells& c = row.cells;
    const auto type = ReadEnum<QuestType>(c[2]);
    if (!type) return BadEnum(2, "QuestType", c[2]);
    auto q = std::make_shared<QuestInfo>();
    q->strId = ReadText(c[0]);
    q->nGroup = ReadInt(c[1]);
    q->nQuestType = *type;
    q->nMissionGoal = ReadInt(c[3]);
    q->strReward = ReadText(c[4]);
    std::string key = q->strId;
    if (!data.dicRotationQuestData.Add(key, std::move(q))) return Repeated(key);
    return std::string();
  });
}

bool StoryLoad(CGameData& data, std::string_view body) {
  return ForEachRow("storyNewData", OnFault::SkipRow, body, 6, [&](const Row& row) {
    const Cells& c = row.cells;
    auto s = std::make_shared<StoryInfo>();
    s->nStoryId = ReadInt(c[0]);
    s->nNPC = ReadInt(c[1]);
    s->nType = ReadInt(c[2]);
    s->nEmoticon = ReadInt(c[3]);
    s->nChapterId = ReadInt(c[4]);
    s->nShowType = ReadInt(c[5]);
    // Taken before the move, since s can no longer be relied on once it is passed to Add.
    const std::int32_t id = s->nStoryId;
    if (!data.dicStoryData.Add(id, std::move(s))) return Repeated(id);
    return std::string();
  });
}

// Differs from StoryLoad in its last cells: c[3] is the background and c[4] goes to nEtc.
bool MStoryLoad(CGameData& data, std::string_view body) {
  return ForEachRow("mStoryData", OnFault::SkipRow, body, 5, [&](const Row& row) {
    const Cells& c = row.cells;
    auto s = std::make_shared<MStoryInfo>();
    s->nStoryId = ReadInt(c[0]);
    s->nNPC = ReadInt(c[1]);
    s->nType = ReadInt(c[2]);
    s->nBGId = ReadInt(c[3]);
    s->nEtc = ReadInt(c[4]);
    const std::int32_t id = s->nStoryId;
    if (!data.dicMStoryData.Add(id, std::move(s))) return Repeated(id);
    return std::string();
  });
}

bool TutorialLoad(CGameData& data, std::string_view body) {
  return ForEachRow("tutorialData", OnFault::SkipRow, body, 5, [&](const Row& row) {
    const Cells& c = row.cells;
    // The only cell here that can refuse a row by its content; numbers that cannot be read become
    // 0 instead.
    const auto type = ReadEnum<TutorialType>(c[1]);
    if (!type) return BadEnum(1, "TutorialType", c[1]);
    auto t = std::make_shared<TutorialInfo>();
    t->nTutorialId = ReadInt(c[0]);
    t->nTutorialType = *type;
    t->nSubData = ReadInt(c[2]);
    t->fWaitTime = ReadFloat(c[3]);
    t->strPosition = ReadText(c[4]);
    const std::int32_t id = t->nTutorialId;
    if (!data.dicTutorialData.Add(id, std::move(t))) return Repeated(id);
    return std::string();
  });
}

bool CollectionNewDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("collectionData", OnFault::SkipRow, body, 12, [&](const Row& row) {
    const Cells& c = row.cells;
    auto g = std::make_shared<CollectionInfo>();
    g->nId = ReadInt(c[0]);
    // Ten hero cells, c[1] to c[10], sit between the id and the reward in c[11]. A blank cell
    // still adds a 0, so positions in the list match the columns.
    for (std::size_t i = 0; i < 10; ++i) g->nHeroes.push_back(ReadInt(c[1 + i]));
    g->strReward = ReadText(c[11]);
    const std::int32_t id = g->nId;
    if (!data.dicCollectionListData.Add(id, std::move(g))) return Repeated(id);
    return std::string();
  });
}

bool CollectionDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("collectionSetData", OnFault::SkipRow, body, 26, [&](const Row& row) {
    const Cells& c = row.cells;
    auto g = std::make_shared<CollectionInfo>();
    g->nId = ReadInt(c[0]);
    g->nCoins = ReadInt(c[1]);
    g->nGems = ReadInt(c[2]);
    g->nFPoints = ReadInt(c[3]);
    g->nHeroId = ReadInt(c[4]);
    // The row is 5 single values, 12 items and 9 heroes, 26 cells together: items are c[5] to
    // c[16], heroes c[17] to c[25]. Changing one count shifts the offsets after it and the 26
    // above.
    for (std::size_t i = 0; i < 12; ++i) g->nItems.push_back(ReadInt(c[5 + i]));
    for (std::size_t i = 0; i < 9; ++i) g->nHeroes.push_back(ReadInt(c[17 + i]));
    const std::int32_t id = g->nId;
    if (!data.dicCollectionGroupData.Add(id, std::move(g))) return Repeated(id);
    return std::string();
  });
}

}  // namespace tables
