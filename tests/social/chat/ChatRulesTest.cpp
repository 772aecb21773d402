// The chat's line format, sending rules and channels: lines of 7 and 9 fields with the look's
// defaults, lines a reader must skip, notices, the line objects' names; the 3 s pause and the
// minute after a text sent four times; the default channel of a locale and the captions.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>

#include "ChatFixture.h"
#include "data/player/MyHeroInfo.h"
#include "engine/crypto/Crypto.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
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

  for (const char* skipped : {"aGk=#A#5#0#0#1",            // six fields
                              "aGk=#A#five#0#0#1#-1",      // no sender id
                              "aGk=#A#5#0#0#hero#-1",      // no hero id
                              "GUILD_CHAT_1@....@QQ==@"})  // a notice, read as a line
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

TEST(ChatLineTest, ReadsTheSenderAndHeroIdsAsWholeNumbersInRange) {
  // The sender id (64-bit) and hero id (32-bit) decide whether a line is read at all: each text
  // is taken exactly when std::from_chars takes all of it, with the same value.
  for (const std::string n : {"0",
                              "-0",
                              "7",
                              "-7",
                              "000123",
                              "2147483647",
                              "2147483648",
                              "-2147483648",
                              "-2147483649",
                              "4294967296",
                              "9223372036854775807",
                              "9223372036854775808",
                              "-9223372036854775808",
                              "-9223372036854775809",
                              "99999999999999999999",
                              "",
                              "-",
                              "--1",
                              "+5",
                              " 5",
                              "5 ",
                              "1e3",
                              "12a",
                              "0x1f",
                              "1.5",
                              "\xd9\xa3"}) {
    SCOPED_TRACE(n);
    std::int64_t id = 0;
    const auto idEnd = std::from_chars(n.data(), n.data() + n.size(), id);
    const bool idOk = !n.empty() && idEnd.ec == std::errc() && idEnd.ptr == n.data() + n.size();
    int hero = 0;
    const auto heroEnd = std::from_chars(n.data(), n.data() + n.size(), hero);
    const bool heroOk = !n.empty() && heroEnd.ec == std::errc() && heroEnd.ptr == n.data() + n.size();

    const auto bySender = social::ReadChatLine("aGk=#A#" + n + "#0#0#1#-1");
    ASSERT_EQ(static_cast<bool>(bySender), idOk);
    if (idOk) {
      EXPECT_EQ(bySender->userId, id);
    }
    const auto byHero = social::ReadChatLine("aGk=#A#5#" + n + "#" + n + "_" + n + "#" + n + "#-1");
    ASSERT_EQ(static_cast<bool>(byHero), heroOk);
    if (!heroOk) continue;
    EXPECT_EQ(byHero->heroId, hero);
    // The exp and the look's parts read the same way, with their defaults for anything else.
    EXPECT_EQ(byHero->heroExp, hero);
    EXPECT_EQ(byHero->fusionCount, hero);
    EXPECT_EQ(byHero->skinCount, hero);
  }
}

TEST(ChatLineTest, AKeptLineReadAgainHoldsNothingOfTheLineBefore) {
  // The overlay reads each line into a line object's own line: a 7-field line after a 9-field
  // one has no world or guild name, and a skipped text is cut to nothing.
  auto readInto = [](const std::string& message, social::ChatLine& line) {
    const auto cut = social::ChatLineCut::Of(message);
    if (cut) cut->ReadInto(line);
    return cut.has_value();
  };
  social::ChatLine kept;
  ASSERT_TRUE(readInto(B64("a longer text than the next one") +
                           "#Rook#77#5#3_2_2_1#12#GUILD_MEMBER_RANK_2#2#Ashen Vale",
                       kept));
  EXPECT_FALSE(readInto("aGk=#A#5#0#0#hero#-1", kept));
  EXPECT_EQ(kept.guildName, "Ashen Vale");  // untouched by the skipped text
  ASSERT_TRUE(readInto(B64("hi") + "#Warden#1101#0#4#429#-1", kept));
  const auto fresh = social::ReadChatLine(B64("hi") + "#Warden#1101#0#4#429#-1");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(kept.text, "hi");
  EXPECT_EQ(kept.name, fresh->name);
  EXPECT_EQ(kept.userId, fresh->userId);
  EXPECT_EQ(kept.heroExp, 0);
  EXPECT_EQ(kept.fusionCount, 4);
  EXPECT_EQ(kept.skinCount, 0);
  EXPECT_EQ(kept.type, 1);
  EXPECT_EQ(kept.potential, 0);
  EXPECT_EQ(kept.heroId, 429);
  EXPECT_EQ(kept.role, "-1");
  EXPECT_FALSE(kept.worldId);
  EXPECT_EQ(kept.guildName, "");
  EXPECT_EQ(kept.fieldCount, 7);
  // A text that is no Base64 after one that is: the field as it came.
  ASSERT_TRUE(readInto("not*base64#A#5#0#0#1#-1", kept));
  EXPECT_EQ(kept.text, "not*base64");
}

TEST(ChatLineTest, LineObjectNamesAreTheFormattersTenDigitsAtEveryIndex) {
  const struct {
    std::int64_t index;
    const char* name;
  } cases[] = {
      {0, "9999999999"},
      {1, "9999999998"},
      {9999999998LL, "0000000001"},
      {9999999999LL, "0000000000"},
      {10000000000LL, "-0000000001"},
      {INT64_MAX, "-9223372026854775808"},
      {-1, "10000000000"},
      // A forged index at the bottom of the range: the difference is taken without overflow.
      {INT64_MIN, "9223372046854775807"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(social::ChatLineObjectName(c.index), c.name) << c.index;
    if (c.index >= 0 && c.index <= 9999999999LL) {
      EXPECT_EQ(social::ChatLineObjectName(c.index), engine::ui::Format("{0:D10}", 9999999999LL - c.index));
    }
  }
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
      {0.0, "hello", V::Send},    {3.0, "other", V::Pause},  // still paused exactly 3 s later
      {4.0, "hello", V::Send},    {8.0, "hello", V::Send},  {12.0, "hello", V::Send}, {13.0, "bye", V::Repeated},
      {71.0, "bye", V::Repeated}, {72.5, "bye", V::Send},   {74.0, "", V::Pause},     {76.0, "", V::Empty},
  };
  ChatSendRules rules;
  for (const Send& s : sends) EXPECT_EQ(rules.Check(s.text, t0.AddSeconds(s.at)), s.verdict) << s.at << " " << s.text;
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
