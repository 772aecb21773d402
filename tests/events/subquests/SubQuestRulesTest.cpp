// The sub-quest chains' rules on their own: the lecture's day offsets and opening stamps with
// the hour-24 reading, the step a claim hands on to, how a step starts, the reward cells' codes,
// the go-to rows where the chains differ from the main quest line, and the claim answer's
// reading.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/tables/QuestInfo.h"
#include "engine/time/DateTime.h"
#include "events/quests/SMissionDetail.h"
#include "events/quests/SMissionRewardItem.h"
#include "net/commands/SubQuestCommands.h"

using events::SMissionDetail;
using events::SMissionRewardItem;
using Route = MainMissionDetail::QuestRoute;

namespace {

// Checks the sub-quest rules as plain functions of their input, with no scene, player or server
// set up. Most tests walk a table of inputs and expected results and trace each row, so that a
// failure names it. The tests share nothing but Row, which builds a quest record with just id,
// type, goal and stage set; the reward cells and the net::subquest readers work from text alone.
QuestInfo Row(const std::string& id, QuestType type, int goal, int stage = 0) {
  QuestInfo q;
  q.strId = id;
  q.nQuestType = type;
  q.nMissionGoal = goal;
  q.nStageId = stage;
  return q;
}

TEST(SubQuestRules, LectureStepsOpenDayByDayFromTheEventStart) {
  struct Case {
    const char* id;
    int offset;
  };
  // The offset is the number less 11, so S13 gives 13 - 11 = 2 and S19 gives 8. Ids outside that
  // run (S20, S5), with another letter (M13) or without a number (S) give 0.
  for (const Case& c : {Case{"S11", 0}, Case{"S12", 1}, Case{"S13", 2}, Case{"S19", 8}, Case{"S20", 0}, Case{"S5", 0},
                        Case{"M13", 0}, Case{"S", 0}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(SMissionDetail::DayOffset(c.id), c.offset);
  }
  // "S13" of an event that started at 10:00 opens at 10:00 two days later, over a month's end.
  EXPECT_EQ(SMissionDetail::OpeningStamp(2026013010, SMissionDetail::DayOffset("S13")), 2026020110);
  // Stamps are the digits of year, month, day and hour: 2026-12-31 at 23 plus one day must carry
  // into month and year and keep the hour.
  EXPECT_EQ(SMissionDetail::OpeningStamp(2026123123, 1), 2027010123);
  EXPECT_FALSE(SMissionDetail::OpeningStamp(0, 1));
}

TEST(SubQuestRules, AnOpeningAtHour24IsMidnightOfTheNextDay) {
  const auto at24 = SMissionDetail::OpeningMoment(2026022824);
  ASSERT_TRUE(at24);
  // 2026 is no leap year, so hour 24 of 28 February must come out as 1 March at 0, as FromCivil
  // builds it.
  EXPECT_EQ(at24->UnixSeconds(), engine::DateTime::FromCivil(2026, 3, 1, 0).UnixSeconds());
  const auto at10 = SMissionDetail::OpeningMoment(2026022810);
  ASSERT_TRUE(at10);
  EXPECT_EQ(at10->UnixSeconds(), engine::DateTime::FromCivil(2026, 2, 28, 10).UnixSeconds());
  EXPECT_FALSE(SMissionDetail::OpeningMoment(0));
}

TEST(SubQuestRules, AClaimHandsOnToTheNextStepAndTheLastStepsLinkTheChains) {
  // Counting on from S9 would give S10; this end step jumps to S21 instead.
  EXPECT_EQ(SMissionDetail::NextStepId(Row("S9", QuestType::END_QUEST, 1)), "S21");
  EXPECT_EQ(SMissionDetail::NextStepId(Row("S29", QuestType::END_QUEST, 1)), "S30");
  // An empty id means that no step follows. S9 and S29 have the same END_QUEST type and do hand
  // on, so the id decides and not the type.
  EXPECT_EQ(SMissionDetail::NextStepId(Row("S19", QuestType::END_QUEST, 1)), "");
  EXPECT_EQ(SMissionDetail::NextStepId(Row("S4", QuestType::TRAINING_EXP, 1)), "S5");
  EXPECT_EQ(SMissionDetail::NextStepId(Row("S13", QuestType::PVP_PLAY, 2)), "S14");
}

TEST(SubQuestRules, AStepStartsWithWhatThePlayerAlreadyHas) {
  struct Case {
    QuestInfo row;
    int data;
    QuestStatus status;
  };
  // StartStep is called with level 12 and current stage 1013. Level 12 against goal 10 gives 10,
  // capped at the goal; against goal 30 it stays 12. Stage 1012 lies below 1013 and counts as
  // cleared, 1013 itself does not, and stage 0 gives no progress either.
  const Case cases[] = {
      {Row("S9", QuestType::END_QUEST, 1), 1, QuestStatus::COMPLETE},
      // The level already reaches the goal: complete at once.
      {Row("S21", QuestType::USER_LEVEL_UP, 10), 10, QuestStatus::COMPLETE},
      {Row("S5", QuestType::USER_LEVEL_UP, 30), 12, QuestStatus::PROGRESS},
      // A stage below the current normal stage was cleared already.
      {Row("S11", QuestType::STAGE_CLEAR, 1, 1012), 1, QuestStatus::COMPLETE},
      {Row("S22", QuestType::STAGE_CLEAR, 1, 1013), 0, QuestStatus::PROGRESS},
      {Row("S1", QuestType::STAGE_CLEAR, 3, 0), 0, QuestStatus::PROGRESS},
      {Row("S13", QuestType::PVP_PLAY, 2), 0, QuestStatus::PROGRESS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.strId);
    UserQuest q;
    q.questInfo = std::make_shared<QuestInfo>(c.row);
    // Starting from -1 and NEW, values that no row expects, shows that StartStep writes both
    // fields even where the result is 0.
    q.nData = -1;
    q.nStatus = QuestStatus::NEW;
    SMissionDetail::StartStep(q, 12, 1013);
    EXPECT_EQ(q.nData, c.data);
    EXPECT_EQ(q.nStatus, c.status);
  }
}

TEST(SubQuestRules, RewardCellsReadTheirCodesByTheCellTable) {
  struct Case {
    const char* code;
    const char* icon;
    int item;
    const char* amount;
    const char* info;
    int width;
  };
  // Each row fills either icon or item: C500 names a sprite, while P13_2 gives item 13 and takes
  // the 2 as its amount. The number after OP_ is part of the code and not an amount, so the amount
  // stays x1; OP_7 gets the plain card pack and the common text.
  const Case cases[] = {
      {"C500", "00_coin_icon", 0, "x500", "SMISSION_COIN_INFO", 100},
      {"F30", "heart", 0, "x30", "SMISSION_FRIENDPOINT_INFO", 100},
      {"GACHA_3", "", 95, "x1", "SMISSION_PREMIUMGACHA_INFO", 100},
      {"G20", "00_gem_icon", 0, "x20", "SMISSION_GEM_INFO", 100},
      {"OP_101", "item_cardpack46", 0, "x1", "SMISSION_OP_101_INFO", 90},
      {"OP_103", "item_cardpack_p56", 0, "x1", "SMISSION_OP_103_INFO", 90},
      {"OP_7", "item_cardpack", 0, "x1", "SMISSION_OP_INFO", 90},
      {"RGACHA_50", "item_piece_rare_50", 0, "x1", "SMISSION_RGACHA_50_INFO", 90},
      {"P13_2", "", 13, "x2", "SMISSION_P13_INFO", 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto look = SMissionRewardItem::LookOf(c.code);
    EXPECT_TRUE(look.known);
    EXPECT_EQ(look.etcIcon, c.icon);
    EXPECT_EQ(look.itemId, c.item);
    EXPECT_EQ(look.amount, c.amount);
    EXPECT_EQ(look.infoKey, c.info);
    EXPECT_EQ(look.width, c.width);
  }
  // Codes of no row leave the cell as it was.
  for (const char* code : {"", "J230_5", "RGACHA_10", "H429"})
    EXPECT_FALSE(SMissionRewardItem::LookOf(code).known) << code;
}

TEST(SubQuestRules, TheGoToRowsFollowTheMainLineWhereTheyAgree) {
  using Kind = Route::Kind;
  struct Case {
    QuestType type;
    Kind kind;
    int level;
    bool room;
    LobbyMenu menu;
  };
  const Case cases[] = {
      {QuestType::TUTORIAL, Kind::NONE, 0, false, LobbyMenu::DUNGEON},
      {QuestType::NONE, Kind::NONE, 0, false, LobbyMenu::DUNGEON},
      {QuestType::END_QUEST, Kind::NOT_READY, 0, false, LobbyMenu::DUNGEON},
      // The main line opens the mailbox, the guild and the training rooms; the chains do not.
      {QuestType::MAIL_CHECK, Kind::NONE, 0, false, LobbyMenu::DUNGEON},
      {QuestType::GUILD_JOIN, Kind::NONE, 0, false, LobbyMenu::DUNGEON},
      {QuestType::TRAINING_ROOM_LV3, Kind::NONE, 0, false, LobbyMenu::DUNGEON},
      {QuestType::TRAINING_SKILL, Kind::PANEL, 3, false, LobbyMenu::TRAINING},
      {QuestType::PVP_PLAY, Kind::PANEL, 6, true, LobbyMenu::PVP_INFO},
      {QuestType::ARENA_WIN, Kind::ARENA, 0, false, LobbyMenu::DUNGEON},
      // The main line leaves the sanctuary out; the chains open it.
      {QuestType::SANC_PLAY, Kind::PANEL, 15, true, LobbyMenu::SANC_INFO},
      {QuestType::NPC_TOUCH, Kind::PANEL, 0, false, LobbyMenu::MAIN},
      {QuestType::AWAR_PLAY, Kind::PANEL, 45, true, LobbyMenu::AWAR_INFO},
      {QuestType::MAZE_FIND, Kind::PANEL, 30, true, LobbyMenu::MAZE_INFO},
      {QuestType::COMB_OPTIONCARD, Kind::PANEL, 0, false, LobbyMenu::TEAM},
      {QuestType::GUILDWAR_WIN, Kind::NONE, 0, false, LobbyMenu::DUNGEON},
      {QuestType::DAILY_QUEST, Kind::DAILY, 0, false, LobbyMenu::DUNGEON},
      {QuestType::USER_LEVEL_UP, Kind::PANEL, 0, true, LobbyMenu::DUNGEON},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const Route r = SMissionDetail::RouteOf(c.type);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.level, c.level);
    EXPECT_EQ(r.room, c.room);
    // The menu is compared for PANEL routes alone, so the DUNGEON in the other rows is a filler.
    if (c.kind == Kind::PANEL) {
      EXPECT_EQ(r.menu, c.menu);
    }
  }
  // The table does not compare method, so the hard stages get their own check: their menu is
  // DUNGEON, as for USER_LEVEL_UP, and the method is tested with it.
  const Route hard = SMissionDetail::RouteOf(QuestType::HARD_STAGE_CLEAR);
  EXPECT_EQ(hard.menu, LobbyMenu::DUNGEON);
  EXPECT_STREQ(hard.method, "GoHardMode");
}

TEST(SubQuestRules, TheClaimAnswerNamesWhatToPresent) {
  using Kind = net::subquest::ClaimResult::Kind;
  struct Case {
    const char* answer;
    Kind kind;
  };
  // A gacha_list counts as heroes even when empty, but an empty b_gacha_list gives way to the
  // pieces beside it, and an empty r_gacha_list or an entry without a key presents nothing.
  const Case cases[] = {
      {R"({"result":1})", Kind::NONE},
      {R"({"result":1,"gacha_list":[]})", Kind::HEROES},
      {R"({"result":1,"b_gacha_list":[],"j_gacha_list":[{"key":"J230","value":5}]})", Kind::PIECES},
      {R"({"result":1,"op_gacha_list":["O101","Ox"]})", Kind::OPTIONS},
      {R"({"result":1,"r_gacha_list":[]})", Kind::NONE},
      {R"({"result":1,"e_gacha_list":[{"value":2}]})", Kind::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const auto r = net::subquest::ReadClaim(c.answer);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, c.kind);
  }
  // Ids may come as numbers or as digit strings; "x" is dropped without failing the whole answer.
  const auto heroes = net::subquest::ReadClaim(R"({"b_gacha_list":[1201,"1202","x"]})");
  ASSERT_TRUE(heroes);
  EXPECT_TRUE(heroes->special);
  EXPECT_EQ(heroes->heroInventoryIds, (std::vector<int>{1201, 1202}));
  const auto cards = net::subquest::ReadClaim(R"({"op_gacha_list":["O101","Ox","O7"]})");
  ASSERT_TRUE(cards);
  EXPECT_EQ(cards->optionIds, (std::vector<int>{101, 7}));
  const auto pieces = net::subquest::ReadClaim(R"({"r_gacha_list":[{"key":"J230","value":5}]})");
  ASSERT_TRUE(pieces);
  EXPECT_EQ(pieces->pieceType, 1);
  EXPECT_EQ(pieces->pieceHeroId, 230);
  EXPECT_EQ(pieces->pieceCount, 5);
  EXPECT_FALSE(net::subquest::ReadClaim("not json"));
  EXPECT_FALSE(net::subquest::ReadList("<html>"));
  // An empty list is a valid answer, unlike a body that is not JSON, so callers can tell no quests
  // from a failed read.
  EXPECT_TRUE(net::subquest::ReadList(R"({"result":1,"squest_list":[]})"));
}

}  // namespace
