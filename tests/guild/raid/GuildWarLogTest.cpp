// The guild-war log and result screens: entries merged by member, opponent, group and kind and
// tallied into member records, the rows newest first, the crown marks, the result's outcome and
// crown colours, and the detail popup's camp rewards; the log popup's tabs through taps.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "guild/war/GuildWarLogDetail.h"
#include "guild/war/GuildWarLogPopup.h"
#include "guild/war/GuildWarResult.h"
#include "guild/war/GuildWarResultDetailPopup.h"
#include "net/commands/GuildWarCommands.h"
#include "support/HeadlessClient.h"
#include "support/SampleTexts.h"

namespace {

using namespace guild;
using engine::ui::Localization;
using net::guildwar::LogAnswer;
using net::guildwar::LogBattle;
using net::guildwar::LogMember;

// Builds one battle entry. Both names derive from the ids, so user "1" against "9" reads "M1" and
// "E9", and a test can tell which side a text came from. Entries share the end time 1000 unless a
// test passes its own to check the order.
LogBattle B(const char* user, const char* enemy, const char* group, int status, int crown, std::int64_t end = 1000) {
  LogBattle b;
  b.userId = user;
  b.battleUser = enemy;
  b.groupId = group;
  b.status = status;
  b.crown = crown;
  b.name = std::string("M") + user;
  b.enemyName = std::string("E") + enemy;
  b.endTime = end;
  return b;
}

// Wraps the battles in an answer that lists members 1, 2 and 3 whoever fought, so a test can see
// which of them the tally leaves out. Member ids are numbers here, while battle entries carry
// theirs as strings.
LogAnswer Answer(int revision, std::vector<LogBattle> battles) {
  LogAnswer a;
  a.revision = revision;
  for (std::int64_t id : {1, 2, 3}) {
    LogMember m;
    m.userId = id;
    m.leader = "101_0_0_0_1";
    m.enterCount = 1;
    a.members.push_back(m);
  }
  a.battles = std::move(battles);
  return a;
}

class GuildWarLogTest : public ::testing::Test {
 protected:
  // The frame length and the seed are fixed, so frames and taps run alike each time. The
  // constructor body checks with EXPECT because gtest's ASSERT macros return from the function,
  // which a constructor does not allow.
  GuildWarLogTest() : client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    // Widgets under the camera's own object are drawn, so taps find them.
    root_ = &layerui::MakeCamera(engine::GameObject::Create("root"), 10.0f)->gameObject();
  }
  // The clock is static state, and one test below sets its zone and device time. Resetting it here
  // keeps that time from leaking into the next test.
  ~GuildWarLogTest() override { engine::WallClock::Reset(); }
  // Must stay declared before root_: members are built in this order, and the constructor creates
  // the root object only once the client exists.
  testsupport::HeadlessClient client_;
  engine::GameObject* root_ = nullptr;
};

TEST_F(GuildWarLogTest, AWinAndALossOfOneAttackMergeIntoOneUndecidedRecord) {
  // Both entries share user, opponent and group, so they fold into one record: the statuses sum to
  // 1 - 1 = 0 and the crowns to 2 + 0 = 2.
  const GuildWarLogTally t = GuildWarLogPopup::Tally(Answer(1, {B("1", "9", "1", 1, 2), B("1", "9", "1", -1, 0)}));
  ASSERT_EQ(t.records.size(), 1u);
  EXPECT_EQ(t.records[0].nStatus, 0);
  EXPECT_EQ(t.records[0].nCrown, 2);
  // A record whose status ends at 0 is neither won nor lost, so it stays in the records but yields
  // no row to display.
  EXPECT_TRUE(t.rows.empty());
  ASSERT_EQ(t.members.size(), 1u);  // members without a record are not listed
  EXPECT_EQ(t.members[0].nUserId, 1);
  EXPECT_EQ(t.members[0].nTempAttackCount, 1);
  EXPECT_EQ(t.members[0].strName, "M1");
}

TEST_F(GuildWarLogTest, DefenceLossesAgainstTwoOpponentsAreTwoRowsAndCrownsNeverFallBelowZero) {
  // The entries differ only in opponent and end time. The opponent alone keeps them apart, and the
  // older one is passed first so that the order of the rows proves the sort.
  const GuildWarLogTally two = GuildWarLogPopup::Tally(Answer(1, {B("2", "7", "1", -2, 1, 500),
                                                                  B("2", "8", "1", -2, 1, 900)}));
  ASSERT_EQ(two.rows.size(), 2u);
  EXPECT_EQ(two.rows[0].endTime, 900);  // newest first
  std::string crown;
  ASSERT_TRUE(GuildWarLogDetail::CrownText(two.rows[0].status, two.rows[0].crown, crown));
  EXPECT_EQ(crown, "[FF0000]-1[-]");
  ASSERT_EQ(two.members.size(), 1u);
  // Defence crowns count down: two losses of one crown each leave 1. The four losses below would
  // pass zero, so the 0 expected there is the floor.
  EXPECT_EQ(two.members[0].nDefenseCrown, 1);
  EXPECT_EQ(two.members[0].nDefenseLose, 2);
  const GuildWarLogTally four = GuildWarLogPopup::Tally(Answer(1, {B("2", "5", "1", -2, 1), B("2", "6", "1", -2, 1),
                                                                   B("2", "7", "1", -2, 1), B("2", "8", "1", -2, 1)}));
  EXPECT_EQ(four.members[0].nDefenseCrown, 0);
}

TEST_F(GuildWarLogTest, StatusesNormaliseByKindAndTallyWinsCrownsAndDefences) {
  // Two attack wins on one opponent sum to +2 and stay one won attack; a defence +2 is a win.
  const GuildWarLogTally t = GuildWarLogPopup::Tally(Answer(1, {B("3", "4", "1", 1, 1), B("3", "4", "1", 1, 2),
                                                                B("3", "5", "2", 2, 0), B("1", "6", "1", -1, 0)}));
  ASSERT_EQ(t.records.size(), 3u);
  // The sum 1 + 1 = 2 has to be brought back to 1, because 2 is the status of a won defence and
  // the record would change its kind.
  EXPECT_EQ(t.records[0].nStatus, 1);
  // Crowns are summed without that normalising: 1 + 2 = 3.
  EXPECT_EQ(t.records[0].nCrown, 3);
  EXPECT_EQ(t.records[1].nStatus, 2);
  // Records keep the order in which their first battle came, so member 1's loss is last here,
  // although member 1 leads the member list.
  EXPECT_EQ(t.records[2].nStatus, -1);
  ASSERT_EQ(t.members.size(), 2u);  // in the answer's order: 1, then 3
  EXPECT_EQ(t.members[0].nAttackLose, 1);
  EXPECT_EQ(t.members[1].nAttackWin, 1);
  EXPECT_EQ(t.members[1].nAttackCrown, 3);
  EXPECT_EQ(t.members[1].nDefenseWin, 1);
  // For a defence the opponent is the one attacking, so the names go into the text swapped: "Foe"
  // first, then "Me".
  EXPECT_EQ(GuildWarLogPopup::GetBattleLogDesc("Me", "Foe", 2),
            engine::ui::Format(Localization::Get("GUILD_WAR_LOG_DEFENSE_WIN"), "Foe", "Me"));
  // A status outside the known kinds gives an empty text.
  EXPECT_EQ(GuildWarLogPopup::GetBattleLogDesc("Me", "Foe", 3), "");
}

TEST_F(GuildWarLogTest, CrownMarksByStatusLeaveOtherStatusesAlone) {
  struct Case {
    int status;
    const char* text;
  };
  // The crown count is 4 in each case, so only the status decides the text: a won attack gains, a
  // lost defence loses, and the other two show "0" whatever the count.
  for (const Case& c : {Case{1, "[00FF00]+4[-]"}, Case{-2, "[FF0000]-4[-]"}, Case{2, "0"}, Case{-1, "0"}}) {
    std::string out;
    ASSERT_TRUE(GuildWarLogDetail::CrownText(c.status, 4, out));
    EXPECT_EQ(out, c.text);
  }
  std::string kept = "kept";
  // An undecided status returns false and must not touch the output string, so a caller may keep
  // what it held before.
  EXPECT_FALSE(GuildWarLogDetail::CrownText(0, 4, kept));
  EXPECT_EQ(kept, "kept");
}

TEST_F(GuildWarLogTest, RevisionZeroEmptiesBothTabsAndTheTabsSwitchByTaps) {
  GuildWarLogPopup* popup = GuildWarLogPopup::Make(*root_);
  // The battle entry is a valid win that gives a row under revision 1 below, so it is the revision
  // alone that empties the tabs here.
  popup->SetInfo(R"({"revision":0,"gbattle_ulog_list":[{"USER_ID":1,"LEADER":"101_0_0_0_1"}],
    "gbattle_blog_list":[{"USER_ID":"1","BATTLE_USER":"9","GROUP_ID":"1","STATUS":1,"CROWN":2,"ETIME":10}]})");
  EXPECT_TRUE(popup->battleRows().empty());
  EXPECT_TRUE(popup->memberRows().empty());
  EXPECT_FALSE(popup->emptyShown());  // the list had entries
  popup->SetInfo(R"({"revision":1,"gbattle_ulog_list":[{"USER_ID":1,"LEADER":"101_0_0_0_1"}],
    "gbattle_blog_list":[{"USER_ID":"1","BATTLE_USER":"9","GROUP_ID":"1","STATUS":1,"CROWN":2,"ETIME":10,"NAME":"Ann","MNAME":"Bo"}]})");
  ASSERT_EQ(popup->battleRows().size(), 1u);
  EXPECT_EQ(popup->battleCell(0)->crownText(), "[00FF00]+2[-]");
  EXPECT_TRUE(popup->battleTabShown());
  // Taps find only widgets that have been drawn, so frames must run between filling the popup and
  // the first tap.
  client_.Frames(2);
  ASSERT_TRUE(client_.Tap("MemberTabButton"));
  EXPECT_TRUE(popup->memberTabShown());
  EXPECT_FALSE(popup->battleTabShown());
  ASSERT_TRUE(client_.Tap("BattleTabButton"));
  EXPECT_TRUE(popup->battleTabShown());
  // An answer that is no JSON keeps the rows.
  popup->SetInfo("oops");
  EXPECT_EQ(popup->battleRows().size(), 1u);
  ASSERT_TRUE(client_.Tap("LogCloseButton"));
  EXPECT_FALSE(popup->gameObject().activeSelf());
  // The member list is left out altogether and the popup is already closed; the answer is still
  // taken, and its empty battle list turns the empty notice on.
  popup->SetInfo(R"({"revision":1,"gbattle_blog_list":[]})");
  EXPECT_TRUE(popup->emptyShown());
}

TEST_F(GuildWarLogTest, TodaysBattleShowsItsTimeAndYesterdaysItsDate) {
  engine::WallClock::SetZoneOffset(0);
  // Removes the time of day and adds twelve hours: 1700000000 % 86400 is 80000, so the clock
  // stands at 1699963200. At noon, an hour earlier is still the same day.
  engine::WallClock::SetDeviceTime(1700000000.0 + 12 * 3600 - (1700000000 % 86400));  // noon UTC
  const std::int64_t noon = static_cast<std::int64_t>(engine::WallClock::UtcNow());
  GuildWarLogDetail* cell = GuildWarLogDetail::Make(*root_, "Row");
  cell->SetInfo({"d", noon - 3600, 1, 1});
  EXPECT_EQ(cell->timeText(), "11:00");
  // Exactly one day back keeps the time of day at noon, so only the change of date can alter the
  // text.
  cell->SetInfo({"d", noon - 86400, 1, 1});
  // Only the separators are checked, which leaves the order of the date's parts open.
  EXPECT_EQ(cell->timeText().find(':') != std::string::npos && cell->timeText().find('/') != std::string::npos, true);
}

TEST_F(GuildWarLogTest, TheResultColoursTheWinnerBlueAndADrawPlain) {
  // The first text belongs to the first count. Each is padded to three digits, and the colour goes
  // by the comparison, not by the side: 3 against 5 puts blue on the second.
  EXPECT_EQ(GuildWarResult::CrownTexts(3, 5),
            (std::pair<std::string, std::string>{"[fe0002]003[-]", "[00bcff]005[-]"}));
  EXPECT_EQ(GuildWarResult::CrownTexts(10, 3),
            (std::pair<std::string, std::string>{"[00bcff]010[-]", "[fe0002]003[-]"}));
  EXPECT_EQ(GuildWarResult::CrownTexts(5, 5), (std::pair<std::string, std::string>{"005", "005"}));
  GuildWarResult* view = GuildWarResult::Make(*root_, nullptr);
  const auto main = net::guildwar::ReadMain(
      R"({"greward_data":{"GUILD_ID":"230","MGUILD_ID":"1500","GCROWN":"5","MCROWN":"5","GRANK":"3","ACNT":"9",
    "UCNT":"5","NAME":"Dawn","MNAME":"Ember","GGEM":"300","UREWARD":"400","BINDEX":"4099"}})");
  // Two checks in one: the answer must have been read, and it must hold a result, before the
  // result is dereferenced below.
  ASSERT_TRUE(main && main->result);
  view->SetInfo(*main->result);
  // GCROWN and MCROWN are both 5, so outcome 1 is the draw.
  EXPECT_EQ(view->outcomeShown(), 1);
  EXPECT_EQ(view->resultLabel()->text(), Localization::Get("GUILD_WAR_RESULT_INFO_DRAW"));
  EXPECT_EQ(view->rewardLabel(0)->text(), "x300");
  EXPECT_EQ(view->rewardLabel(3)->text(), "x400");
  EXPECT_EQ(view->battleIndex(), "4099");
  EXPECT_EQ(view->gameObject().name(), "230");
  EXPECT_EQ(view->enemyGuildId(), 1500);
}

TEST_F(GuildWarLogTest, TheDetailPopupAddsBoxesEmptiesUnknownKeysAndShowsUnplayedCampsByItsMode) {
  // The flag says whether the war is finished. It decides how a camp with status 0 is worded,
  // which the second popup below shows with true.
  GuildWarResultDetailPopup* running = GuildWarResultDetailPopup::Make(*root_, false);
  const auto rewards = net::guildwar::ReadResultDetail(R"({"user_reward_data":{"battle_destroy_camp_reward":[
      {"campType":1,"rewardKey":"P21","rewardVal":2,"campStatus":1},
      {"campType":1,"rewardKey":"P23","rewardVal":3,"campStatus":1},
      {"campType":2,"rewardKey":"GEM","rewardVal":1500,"campStatus":0},
      {"campType":3,"rewardKey":"ZZ","rewardVal":9,"campStatus":-1},
      {"campType":7,"rewardKey":"GEM","rewardVal":9,"campStatus":1}],
    "battle_defense_camp_reward":[{"campType":2,"rewardKey":"COIN","rewardVal":12000,"campStatus":0}],
    "battle_guild_total_reward":[{"rewardKey":"P21","rewardVal":4},{"rewardKey":"P22","rewardVal":1},{"rewardKey":"COIN","rewardVal":25000}],
    "battle_success_reward":[{"rewardKey":"P14","rewardVal":6}]}})");
  ASSERT_TRUE(rewards) << rewards.error();
  running->SetRewardData(*rewards);
  // P21 and P23 are both boxes of camp 1, so their values add up: 2 + 3 = 5. Camp types count from
  // 1, the slots from 0.
  EXPECT_EQ(running->campValue(0, true)->text(), "5");
  // Two box keys share this slot, and the icon is that of the later entry, P23.
  EXPECT_EQ(running->campIcon(0, true)->spriteName(), "item_thumbnail_23");
  EXPECT_EQ(running->campValue(1, true)->text(), "1,500");
  EXPECT_EQ(running->campRecord(1, true)->text(), Localization::Get("GUILD_WAR_RESULT_OFFENSE_INIT"));
  EXPECT_EQ(running->campValue(2, true)->text(), "");
  EXPECT_EQ(running->campIcon(2, true)->spriteName(), "coin");  // unchanged
  // The unknown key ZZ blanks only the value; the camp's status is still read, and -1 is a failure
  // even while the war runs.
  EXPECT_EQ(running->campRecord(2, true)->text(), Localization::Get("GUILD_WAR_RESULT_OFFENSE_FAIL"));
  EXPECT_EQ(running->campRecord(1, false)->text(), Localization::Get("GUILD_WAR_RESULT_OFFENSE_INIT"));
  // The box total takes in different box keys too: P21 with 4 and P22 with 1 make 5.
  EXPECT_EQ(running->total("BOX")->text(), "5");
  EXPECT_EQ(running->total("COIN")->text(), "25,000");
  EXPECT_EQ(running->member("P14")->text(), "6");
  EXPECT_EQ(running->campTitle(0, true)->text(), "[" + Localization::Get("GUILD_WAR_CAMP_TYPE_1") + "]");

  GuildWarResultDetailPopup* finished = GuildWarResultDetailPopup::Make(*root_, true);
  finished->SetInfo(
      R"({"old_guild_battle_data":{"ENTER_COUNT":3,"ENTER_WIN":2,"ENTER_LOSE":1,"WIN_STAR":2,"LOSE_STAR":1},
    "user_reward_data":{"battle_destroy_camp_reward":[{"campType":2,"rewardKey":"GEM","rewardVal":5,"campStatus":0}],
                        "battle_defense_camp_reward":[{"campType":2,"rewardKey":"GEM","rewardVal":5,"campStatus":0}]}})",
      0);
  // The same status 0 that read as not yet played in the running war is a failure once the war is
  // over.
  EXPECT_EQ(finished->campRecord(1, true)->text(), Localization::Get("GUILD_WAR_RESULT_OFFENSE_FAIL"));
  EXPECT_EQ(finished->campRecord(1, false)->text(), Localization::Get("GUILD_WAR_RESULT_DEFENSE_FAIL"));
  // Camp 1 has no entry in this answer, yet a finished war marks it as failed too instead of
  // leaving its record blank.
  EXPECT_EQ(finished->campRecord(0, true)->text(), Localization::Get("GUILD_WAR_RESULT_OFFENSE_FAIL"));
  // Indices 2 and 3 stand on either side of the point where the sprite changes, so a count that is
  // off by one fails one of the two checks.
  EXPECT_EQ(finished->star(2)->spriteName(), "gd_crown_a");
  EXPECT_EQ(finished->star(3)->spriteName(), "gd_crown_b");
  EXPECT_EQ(finished->attackRecord()->text(),
            engine::ui::Format(Localization::Get("GUILD_WAR_RESULT_DETAIL_RECORD"), 3, 2, 1));
}

}  // namespace
