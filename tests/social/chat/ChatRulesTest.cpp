// The chat's line format, sending rules and channels: lines of 7 and 9 fields with the look's
// defaults, lines a reader must skip, notices, the line objects' names; the 3 s pause and the
// minute after a text sent four times; the default channel of a locale and the captions.
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "data/player/MyHeroInfo.h"
#include "engine/crypto/Crypto.h"
#include "engine/settings/StoredSettings.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatLine.h"
#include "social/chat/ChatSendRules.h"
#include "support/SampleTexts.h"

namespace {

using social::ChatSendRules;

std::string B64(const std::string& s) { return engine::crypto::Base64Encode(s); }

TEST(ChatLineTest, ReadsSevenAndNineFieldLinesAndSkipsWhatNoClientComposes) {
  const auto world = social::ReadChatLine(B64("hello") + "#Warden#1101#3000#2_1_3_4#429#-1");
  ASSERT_TRUE(world);
  EXPECT_EQ(world->text, "hello");
  EXPECT_EQ(world->userId, 1101);
  EXPECT_EQ(world->heroId, 429);
  EXPECT_EQ(world->role, "-1");
  EXPECT_EQ(world->skinCount, 1);
  EXPECT_EQ(world->type, 3);
  EXPECT_EQ(world->potential, 4);
  EXPECT_FALSE(world->worldId);

  const auto war = social::ReadChatLine(B64("go") + "#Rook#77#0#1#12#GUILD_MEMBER_RANK_2#2#Ashen Vale");
  ASSERT_TRUE(war);
  EXPECT_EQ(war->worldId, 2);
  EXPECT_EQ(war->guildName, "Ashen Vale");
  // A look of a fusion count alone: skin 0, type 1, no potential.
  EXPECT_EQ(war->fusionCount, 1);
  EXPECT_EQ(war->skinCount, 0);
  EXPECT_EQ(war->type, 1);
  EXPECT_EQ(war->potential, 0);

  // A text that is no Base64 shows as it came.
  EXPECT_EQ(social::ReadChatLine("not*base64#A#5#0#0#1#-1")->text, "not*base64");

  for (const char* skipped : {"aGk=#A#5#0#0#1",           // six fields
                              "aGk=#A#five#0#0#1#-1",     // no sender id
                              "aGk=#A#5#0#0#hero#-1",     // no hero id
                              "GUILD_CHAT_1@....@QQ==@"}) // a notice, read as a line
    EXPECT_FALSE(social::ReadChatLine(skipped)) << skipped;
}

TEST(ChatLineTest, ComposesWhatItReadsAndNamesLineObjectsNewestFirst) {
  MyHeroInfo hero;
  hero.nHeroId = 664;
  hero.nExp = 1200;
  hero.nFusionCount = 1;
  hero.nSkinCount = 2;
  hero.nType = 1;
  hero.nSubStat1 = 3;
  social::ChatSender sender{"Warden", 1101, "GUILD_MEMBER_RANK_1", 1, "Ashen Vale"};
  const std::string line = social::ComposeChatLine("hi # there", sender, hero);
  const auto back = social::ReadChatLine(line);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->text, "hi # there");
  EXPECT_EQ(back->fieldCount, 9);
  EXPECT_EQ(back->heroExp, 1200);
  EXPECT_EQ(back->skinCount, 2);
  EXPECT_EQ(back->potential, 3);

  const std::string notice = social::ComposeChatNotice("GUILD_CHAT_1", "Warden");
  EXPECT_TRUE(social::IsChatNotice(notice));
  const auto read = social::ReadChatNotice(notice + "@7");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->key, "GUILD_CHAT_1");
  EXPECT_EQ(read->first, "Warden");
  EXPECT_EQ(read->second, "");
  EXPECT_EQ(read->symbol, 7);

  EXPECT_EQ(social::ChatLineObjectName(1), "9999999998");
  EXPECT_LT(social::ChatLineObjectName(12), social::ChatLineObjectName(3));
}

TEST(ChatSendRulesTest, PausesThreeSecondsAndBlocksAMinuteAfterFourEqualSends) {
  using V = ChatSendRules::Verdict;
  const engine::DateTime t0 = engine::DateTime::FromCivil(2026, 5, 1, 12, 0, 0);
  struct Send {
    double at;
    const char* text;
    V verdict;
  };
  const Send sends[] = {
      {0.0, "hello", V::Send},     {3.0, "other", V::Pause},  // still paused exactly 3 s later
      {4.0, "hello", V::Send},     {8.0, "hello", V::Send},   {12.0, "hello", V::Send},
      {13.0, "bye", V::Repeated},  {71.0, "bye", V::Repeated}, {72.5, "bye", V::Send},
      {74.0, "", V::Pause},        {76.0, "", V::Empty},
  };
  ChatSendRules rules;
  for (const Send& s : sends)
    EXPECT_EQ(rules.Check(s.text, t0.AddSeconds(s.at)), s.verdict) << s.at << " " << s.text;
  EXPECT_STREQ(ChatSendRules::WarningKey(V::Pause), "CHAT_WARNING_1");
  EXPECT_STREQ(ChatSendRules::WarningKey(V::Repeated), "CHAT_WARNING_2");
}

class ChatChannelsTest : public chattest::ChatTest {};

TEST_F(ChatChannelsTest, TheLocaleChoosesTheFirstChannelAndAStoredOneStays) {
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  struct Case {
    const char* locale;
    int channel;
  } cases[] = {{"KO_KR", 1005}, {"EN_US", 1001}, {"XX_YY", 1000}, {"", 1000}};
  std::int64_t user = 7001;
  for (const Case& c : cases) {
    settings.SetString("ZL_Locale", c.locale);
    EXPECT_EQ(social::ChatChannels::StoredChannel(user), c.channel) << c.locale;
    // A later locale change does not move the stored channel.
    settings.SetString("ZL_Locale", "JA_JP");
    EXPECT_EQ(social::ChatChannels::StoredChannel(user), c.channel) << c.locale;
    ++user;
  }
  EXPECT_EQ(social::ChatChannels::Caption(1234), "CH.1234");
  EXPECT_EQ(social::ChatChannels::Caption(0), "CH.0");
  EXPECT_NE(social::ChatChannels::Caption(1005), "LANGUAGE_KOREA");  // a localised caption
}

}  // namespace
