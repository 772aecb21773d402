// The guild records built from answer rows: the cleaning of names and titles, the free name
// change, the world of a lobby answer, the sub-stats only with their first key, forged colour
// marks shown inert, and the guild notice text.
#include <gtest/gtest.h>

#include "data/player/CUserData.h"
#include "engine/crypto/Crypto.h"
#include "engine/ui/ColorMarks.h"
#include "guild/GuildRecords.h"
#include "net/commands/GuildCommands.h"

namespace {

using namespace guild;

TEST(GuildRecordsTest, CleaningDropsQuotesAndResolvesEscapes) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {R"("Dawn\nLancers")", "Dawn\nLancers"},
      {R"(Ren\u00e9e)",
       "Ren\xC3\xA9"
       "e"},
      {R"(\ud83d\ude00!)", "\xF0\x9F\x98\x80!"},
      {R"(a\\b\/c\td)", "a\\b/c\td"},
      // Malformed escapes stay as text; the quote inside still goes.
      {R"(bad\u12)", R"(bad\u12)"},
      {R"(lone\ud83dx)", R"(lone\ud83dx)"},
      {R"(zero\u0000)", R"(zero\u0000)"},
      {R"(q\"x\q)", R"(q\x\q)"},
      {"end\\", "end\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanGuildText(c.in), c.out) << c.in;
}

TEST(GuildRecordsTest, GuildRowsFillTheRecord) {
  net::guild::GuildRow row;
  row.nGuildId = 230;
  row.strName = R"("Dawn\n")";
  row.strTitle = "t";
  row.nFree = 0;
  row.nWorldId = 0;
  const GuildInfo lobby = MakeGuildInfo(row, true, 7);
  EXPECT_TRUE(lobby.bFreeNameChange);
  EXPECT_EQ(lobby.nServerId, 7);  // a lobby answer's world 0 is the player's
  EXPECT_EQ(lobby.strGuildName, "Dawn\n");
  EXPECT_EQ(MakeGuildInfo(row, false, 7).nServerId, 0);  // the list reads no world
  for (int free : {1, -1, 5}) {
    row.nFree = free;
    EXPECT_FALSE(MakeGuildInfo(row, true, 7).bFreeNameChange) << free;
  }
  row.nFree.reset();
  EXPECT_FALSE(MakeGuildInfo(row, true, 7).bFreeNameChange);
  row.nWorldId = 2;
  EXPECT_EQ(MakeGuildInfo(row, true, 7).nServerId, 2);
}

TEST(GuildRecordsTest, MembersTakeTheGuildsWorldAndSubStatsOnlyWithTheirFirstKey) {
  net::guild::MemberRow row;
  row.nUserId = 1902;
  row.strName = "Scout";
  row.nColor = 0;
  row.strEtc2 = "ignored";  // read only with HERO_ETC_1
  GuildMemberInfo m = MakeGuildMember(row, 7, 500);
  EXPECT_EQ(m.nServerId, 7);
  EXPECT_EQ(m.nQuestGoal, 500);
  EXPECT_EQ(m.nSubStat1, 0);
  EXPECT_EQ(m.strSubStat2, "");
  row.hasEtc = true;
  row.nEtc1 = 3;
  row.strEtc2 = "4";
  EXPECT_EQ(MakeGuildMember(row, 7, 0).strSubStat2, "4");
  EXPECT_EQ(MakeGuildMember(row, 7, 0).nSubStat1, 3);
}

TEST(GuildRecordsTest, ANamesOwnMarksShowAsTypedInItsColour) {
  GuildInfo g;
  g.strGuildName = "[ff0000]Red[-] Lancers";
  g.nNameColor = 0;
  const std::string shown = ShownGuildName(g);
  // The guild's colour goes round the name; the marks its players typed show as typed.
  const auto guild = engine::ui::ColorMarks::Parse(shown);
  ASSERT_EQ(guild.size(), 1u) << shown;
  EXPECT_EQ(guild[0].text, engine::ui::ColorMarks::Escape("[ff0000]Red[-] Lancers"));
  EXPECT_EQ(guild[0].color, engine::Color::White());
  net::guild::MemberRow row;
  row.strName = "Kes[00ff00]trel";
  const auto member = engine::ui::ColorMarks::Parse(MakeGuildMember(row, 1, 0).strName);
  ASSERT_EQ(member.size(), 1u);
  EXPECT_EQ(member[0].text, engine::ui::ColorMarks::Escape("Kes[00ff00]trel"));
}

TEST(GuildRecordsTest, TheNoticeTextCarriesBase64Names) {
  EXPECT_EQ(GuildNoticeText("GUILD_CHAT_1", "Seeker"),
            "GUILD_CHAT_1@....@" + engine::crypto::Base64Encode("Seeker") + "@");
  EXPECT_EQ(GuildNoticeText("GUILD_CHAT_3", "A", "B"),
            "GUILD_CHAT_3@....@" + engine::crypto::Base64Encode("A") + "@" + engine::crypto::Base64Encode("B"));
}

}  // namespace
