// The guild commands: the exact texts of their builders, the guild answer's reader on a whole
// answer and on broken ones, the list and notice readers, and their meet rows (refusals by the
// rules included: result 2).
#include <gtest/gtest.h>

#include <vector>

#include "engine/crypto/Crypto.h"
#include "net/commands/CommandMeet.h"
#include "net/commands/GuildCommands.h"

namespace guild_commands_test {

using namespace net::guild;

// Compares the guild builders with literal texts and runs the guild, list, notice and war-log
// readers on literal JSON. ReadGuild gathers a whole answer into one object, with the guild, its
// members and its war record beside parts that may be absent, such as the shop list, the quest and
// the reward. Required parts make a read fail, while a stray element inside a list is only
// skipped. The meet rows then send the same builders' texts for accounts with different standing
// in a guild, and several of them expect a refusal.
TEST(GuildCommandsTest, BuildersWriteTheExactTexts) {
  // "Dawn?" is five bytes, which Base64 turns into RGF3bj8= with one padding sign; that sign is
  // then escaped, giving RGF3bj8%3D. The war log text keeps an "&" directly after the "?", and the
  // comparison is literal, so it must stay there.
  const struct {
    std::string text, expected;
  } cases[] = {
      {MainText(), "guild.main.php?"},
      {DetailText(230), "guild.get.detail.php?guildno=230"},
      {GlobalDetailText(1500), "global.get.gdetail.php?guildno=1500"},
      {FindText(""), "guild.find.php?guild_name="},
      // Base64's "+", "/" and "=" are escaped as command values.
      {FindText("Dawn?"), "guild.find.php?guild_name=RGF3bj8%3D"},
      {RegistText(231), "guild.send.regist.php?guildno=231"},
      {OutText(), "guild.out.php?"},
      {GetNoticeText(230), "guild.get.notice.php?guildno=230"},
      {SetNoticeText("Hi"), "guild.set.notice.php?notice=SGk%3D"},
      {ConnectText(), "guild.set.connect.php?"},
      {WarLogText(230), "gbattle.glog.php?&guild_id=230"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(GuildCommandsTest, TheGuildAnswerReadsEveryPart) {
  // The answer mixes the forms a reader must cope with: GUILD_ID comes once as a string and once
  // as a number, and the member list holds a bare 5 between two objects.
  const auto a = ReadGuild(
      R"({"result":1,"guild_data":{"GUILD_ID":"230","MEMBER":3,"MAX_MEMBER":30,"SYMBOL":3,"STATUS":0,)"
      R"("NAME":"Dawn","COLOR":2,"TITLE":"Hi","WORLD_ID":4,"FREE":0,"QUEST_ID":12,"guildMemberList":[)"
      R"({"USER_ID":1901,"GUILD_ID":230,"RANK":1,"POINT":40,"NAME":"Keeper","LEVEL":25,"ITEM_ID":429,"EXP":9,)"
      R"("HERO_OP_3":7,"HERO_ETC_1":2,"HERO_ETC_2":"x","HERO_ETC_3":4},5,)"
      R"({"USER_ID":1902,"RANK":3,"HERO_ETC_2":"y"}]},)"
      R"("gbattle_main":{"REWARD":1,"CROWN":4,"MCROWN":2,"MSYMBOL":9,"BWIN":3,"BLOSE":1,"BDRAW":2,"RANK":7,"POINT":80},)"
      R"("gbattle_status":2,"gvip_level":3,"gvip_connect":0,"guild_shop_list":[],)"
      R"("guild_quest":{"QUEST_GOAL":500},"reward_data":{"rtype":0,"rank":2,"rcnt":5}})");
  ASSERT_TRUE(a) << a.error();
  // The answer gives this id as the string "230"; it has to come out as the number.
  EXPECT_EQ(a->guild.nGuildId, 230);
  EXPECT_EQ(a->guild.strName, "Dawn");
  EXPECT_EQ(a->guild.nFree, 0);
  EXPECT_EQ(a->guild.nQuestId, 12);
  // The count is asserted first because the lines below index both members.
  ASSERT_EQ(a->members.size(), 2u);  // the element that is no object is skipped
  // The keys count from 1 and the array from 0, so HERO_OP_3 lands in nOption[2].
  EXPECT_EQ(a->members[0].nOption[2], 7);
  EXPECT_TRUE(a->members[0].hasEtc);
  EXPECT_EQ(a->members[0].strEtc2, "x");
  // The second member has HERO_ETC_2 but neither HERO_ETC_1 nor HERO_ETC_3, and that one key is
  // not enough to set hasEtc.
  EXPECT_FALSE(a->members[1].hasEtc);
  // Each field its own value (none of them 0), so one read into the wrong place shows.
  EXPECT_EQ((std::vector<int>{a->guild.nMember, a->guild.nMaxMember, a->guild.nSymbol, a->guild.nColor,
                              a->guild.nWorldId}),
            (std::vector<int>{3, 30, 3, 2, 4}));
  EXPECT_EQ(a->guild.strTitle, "Hi");
  // The nine war numbers are compared as one vector, so a failure prints both lists and a swapped
  // pair can be seen at once.
  EXPECT_EQ((std::vector<int>{a->war.nReward, a->war.nCrown, a->war.nMCrown, a->war.nMSymbol, a->war.nWin, a->war.nLose,
                              a->war.nDraw, a->war.nRank, a->war.nPoint}),
            (std::vector<int>{1, 4, 2, 9, 3, 1, 2, 7, 80}));
  // The status comes from gbattle_status at the top level, not from the gbattle_main object that
  // fills the war record.
  EXPECT_EQ(a->warStatus, 2);
  EXPECT_EQ(a->vipConnect, 0);
  EXPECT_FALSE(a->vipReward);
  // An empty list in the answer is still a present list. The shop list therefore has two distinct
  // states, absent and empty, and presence must be checked before the list is used.
  ASSERT_TRUE(a->shopList);
  EXPECT_TRUE(a->shopList->empty());
  ASSERT_TRUE(a->quest);
  EXPECT_EQ(a->quest->nGoal, 500);
  // rtype is 0 in this answer and the reward still counts as present.
  ASSERT_TRUE(a->reward);
  EXPECT_EQ(a->reward->nCount, 5);
}

TEST(GuildCommandsTest, BrokenAnswersAreErrors) {
  // The cases go one level deeper each time: no JSON, a root that is a list, no guild_data,
  // guild_data of the wrong kind, and guild_data without its GUILD_ID.
  for (const char* bad : {"not json", "[1]", R"({"result":1})", R"({"result":1,"guild_data":[]})",
                          R"({"result":1,"guild_data":{"NAME":"x"}})"})
    EXPECT_FALSE(ReadGuild(bad)) << bad;
  // The list reader wants guildList to be there and to be a list; an object in its place is an
  // error, not an empty result.
  for (const char* bad : {"", R"({"guild_data":{}})", R"({"guild_data":{"guildList":{}}})"})
    EXPECT_FALSE(ReadGuildList(bad)) << bad;
  EXPECT_FALSE(ReadNotice(R"({"result":1})"));
  // A bare number is not taken as the count; glog_list has to be a list.
  EXPECT_FALSE(ReadWarLogCount(R"({"glog_list":3})"));
  // The entry "x" is no object and is skipped, so two elements give one guild and the read still
  // succeeds.
  const auto list = ReadGuildList(R"({"guild_data":{"guildList":[{"GUILD_ID":1,"NAME":"a"},"x"]}})");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 1u);
}

COMMAND_MEET_ROWS(Guild) {
  using command_meet::Reads;
  // The same text can be right or refused depending on the account: RegistText(231) is an
  // application from 1903, who has no guild, and a refusal for 1902, who is in one. Likewise
  // SetNoticeText passes for 1901, the master, and gives result 2 for 1902.
  return {
      {.name = "own guild", .text = MainText(), .read = Reads(ReadGuild), .account = 1902},
      {.name = "no guild: refused", .text = MainText(), .account = 1903, .result = 2},
      {.name = "guild of this world", .text = DetailText(231), .read = Reads(ReadGuild), .account = 1902},
      {.name = "guild of another world: refused", .text = DetailText(1500), .account = 1902, .result = 2},
      {.name = "another world with the account",
       .text = GlobalDetailText(1500),
       .read = Reads(ReadGuild),
       .account = 1902},
      {.name = "proposed list", .text = FindText(""), .read = Reads(ReadGuildList), .account = 1903},
      {.name = "search", .text = FindText("owl"), .read = Reads(ReadGuildList), .account = 1903},
      {.name = "join at once", .text = RegistText(230), .account = 1903},
      {.name = "application", .text = RegistText(231), .account = 1903},
      {.name = "join while in a guild: refused", .text = RegistText(231), .account = 1902, .result = 2},
      {.name = "leave", .text = OutText(), .account = 1902},
      {.name = "notice", .text = GetNoticeText(230), .read = Reads(ReadNotice), .account = 1902},
      {.name = "notice of another guild: refused", .text = GetNoticeText(231), .account = 1902, .result = 2},
      {.name = "notice set by the master", .text = SetNoticeText("Hi"), .account = 1901},
      {.name = "notice set by a plain member: refused", .text = SetNoticeText("Hi"), .account = 1902, .result = 2},
      {.name = "attendance", .text = ConnectText(), .account = 1902},
      {.name = "war history", .text = WarLogText(230), .read = Reads(ReadWarLogCount), .account = 1902},
  };
}

}  // namespace guild_commands_test
