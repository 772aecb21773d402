// The name rules of the naming scene and the name-edit page: banned words, the characters of
// each world language, the weighted length and the order the rules are told in.
#include <gtest/gtest.h>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/ZLSettings.h"
#include "data/game/CGameManager.h"
#include "data/tables/TableLoaders.h"
#include "engine/application/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/crypto/TableEnvelope.h"
#include "net/account/NameRules.h"

namespace {

// Checks the account name functions with tables of name, world language and expected error key,
// where an empty key means the name is accepted. The fixture fills three sources of banned names:
// a word list, a nickname list and a sealed text asset whose entries count on Korean worlds. The
// NameCharacters tests need none of these and call the character, typing and decoding functions
// directly.
class NameRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CGameData& data = CGameManager::Instance().GameData();
    tables::BadWordListLoad(data, "fool\nidiot\n");
    tables::BadNickDataLoad(data, "admin\n");
    ZLSettings settings;
    settings.mainKey = "0123456789abcdef0123456789abcdef";
    ZLSettings::Override(settings);
    // The text is sealed under the same key that the overridden settings carry, so code that takes
    // its key from the settings can open the asset.
    auto sealed = engine::crypto::SealTableEnvelope("GameMaster\n운영자", settings.mainKey);
    ASSERT_TRUE(sealed.ok());
    engine::assets::BundleWriter w;
    ASSERT_TRUE(w.Add("bad_ib", engine::assets::AssetKind::Text, *sealed).ok());
    CAssetBundleManager::Instance().AddBundle(std::move(engine::assets::Bundle::Parse(w.Finish())).value());
  }
  // Default settings go back in, so the test key does not carry over into tests that run later in
  // the same process.
  void TearDown() override { ZLSettings::Override(ZLSettings{}); }

  // As a member, the engine is built before SetUp and lives past TearDown, so it exists for all
  // the loading done there; each test gets a new one.
  engine::Engine engine_;
};

TEST_F(NameRulesTest, EachRuleByWorldLanguage) {
  const struct {
    const char* language;
    const char* name;
    const char* error;
  } cases[] = {
      {"EN_US", "", "NICKNAME_EMPTY"},
      {"EN_US", "xAdMiNx", "NO_USE_WORD"},     // banned nickname, any letter case
      {"EN_US", "Fool3", "NO_USE_WORD"},       // the word list is searched too
      {"KO_KR", "운영자", "NO_USE_WORD"},      // exact banned name on a Korean world
      {"EN_US", "운영자", ""},                 // ... only there
      {"KO_KR", "운영자님", ""},               // whole names only
      {"KO_KR", "GameMaster", "NO_USE_WORD"},  // banned before the characters are looked at
      {"KO_KR", "한글이름", ""},
      {"KO_KR", "ㄱㄴㄷ", "NICKNAME_INVALID_CHARACTER"},  // jamo are not whole syllables
      {"KO_KR", "かな", "NICKNAME_INVALID_CHARACTER"},
      {"KO_KR", "Zoë", "NICKNAME_INVALID_CHARACTER"},  // accented Latin is not Korean
      {"KO_KR", "Kim 99", ""},                         // digits, basic letters, space everywhere
      {"JA_JP", "かなカナ", ""},
      {"JA_JP", "名前", ""},
      {"JA_JP", "한글", "NICKNAME_INVALID_CHARACTER"},
      {"ZH_TW", "名字", ""},
      {"ZH_TW", "かな", "NICKNAME_INVALID_CHARACTER"},
      {"EN_US", "Zoë Ōno", ""},
      {"TH_TH", "สวัสดี", ""},
      {"EN_US", "a&b=c", "NICKNAME_INVALID_CHARACTER"},
      {"EN_US", "ab\ncd", "NICKNAME_INVALID_CHARACTER"},
      {"JA_JP", "名\xE3\x80\x80前", "NICKNAME_INVALID_CHARACTER"},  // the ideographic space is not the space
      {"EN_US", "ab\xff", "NICKNAME_INVALID_CHARACTER"},            // not UTF-8
      {"EN_US", "A", "NICKNAME_LENGTH"},
      {"EN_US", "abcdefghijklmnop", ""},                  // 16
      {"EN_US", "abcdefghijklmnopq", "NICKNAME_LENGTH"},  // 17
      {"JA_JP", "名前名前名前名前", ""},                  // eight wide characters weigh 16
      {"JA_JP", "名前名前名前名前a", "NICKNAME_LENGTH"},  // 17
      {"KO_KR", "한", "NICKNAME_LENGTH"},                 // two units but one character
  };
  // Length has two sides here. In units, a wide character counts two and 16 is the most, so eight
  // wide ones pass and one more basic letter makes 17. In characters, a single one is too few even
  // when it weighs two units, while a pair of wide ones passes.
  for (const auto& c : cases) EXPECT_EQ(account::CheckName(c.name, c.language), c.error) << c.language << " " << c.name;
}

TEST_F(NameRulesTest, OtherLimitsAndTrimming) {
  // The braces hold the lowest and highest length: three letters fall short of 4, ten wide
  // characters weigh exactly 20 and pass, and eleven weigh 22 and fail.
  EXPECT_EQ(account::CheckName("abc", "EN_US", {4, 20}), "NICKNAME_LENGTH");
  EXPECT_EQ(account::CheckName("길드이름열자까지", "KO_KR", {4, 20}), "");      // 8 wide: 16
  EXPECT_EQ(account::CheckName("길드이름열자까지된다", "KO_KR", {4, 20}), "");  // 20
  EXPECT_EQ(account::CheckName("길드이름열자까지된다요", "KO_KR", {4, 20}), "NICKNAME_LENGTH");
  EXPECT_EQ(account::TrimName("  Fox \t\n"), "Fox");
  // Text of blanks alone trims to nothing, which CheckName tells as NICKNAME_EMPTY.
  EXPECT_EQ(account::TrimName(" \t "), "");
}

// Korean syllables are composed from single jamo as they are typed, so a field that refused jamo
// could not be typed in; the check of the finished name is the stricter one.
TEST(NameCharacters, TypingTakesJamoAndTheCheckTakesSyllables) {
  // 0xD7A4 lies one past the last whole syllable, 0xD7A3, and so tests the upper edge of what a
  // Korean name takes.
  const struct {
    char32_t c;
    const char* language;
    bool typing, name;
  } cases[] = {
      {U'ㄱ', "KO_KR", true, false},  {U'가', "KO_KR", true, true},   {0xD7A4, "KO_KR", true, false},
      {U'か', "KO_KR", false, false}, {U'か', "EN_US", true, true},   {U'ㄱ', "EN_US", true, false},
      {U'中', "ZH_TW", true, true},   {U'カ', "ZH_TW", false, false}, {U'é', "JA_JP", false, false},
      {U'é', "DE_DE", true, true},    {U'_', "EN_US", false, false},  {U'7', "ZH_TW", true, true},
  };
  for (const auto& c : cases) {
    // The character is printed as a number, because a narrow stream does not take a char32_t as a
    // character.
    EXPECT_EQ(account::IsAllowedWhileTyping(c.c, c.language), c.typing) << static_cast<int>(c.c) << c.language;
    EXPECT_EQ(account::IsAllowedInName(c.c, c.language), c.name) << static_cast<int>(c.c) << c.language;
  }
  EXPECT_TRUE(account::IsWide(U'한'));
  EXPECT_TRUE(account::IsWide(U'ㄱ'));
  EXPECT_FALSE(account::IsWide(U'é'));
}

TEST(NameCharacters, TypedTextKeepsWhatTheLanguageTakesWhileTyping) {
  // Refused characters are dropped and the rest keep their order. Broken bytes go the same way,
  // both a stray one in the middle and a sequence cut off at the end. The literal with the stray
  // byte is split in two because a hex escape swallows every hex digit after it, and "b" is one.
  const struct {
    const char* language;
    const char* typed;
    const char* kept;
  } cases[] = {
      {"KO_KR", "가a=ㄱか", "가aㄱ"},
      {"JA_JP", "かa한_中", "かa中"},
      {"EN_US", "Zoë&Ōno", "ZoëŌno"},
      {"EN_US",
       "a\xff"
       "b",
       "ab"},
      {"EN_US", "x\xE4\xB8", "x"},
      {"ZH_TW", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(account::FilterTyped(c.typed, c.language), c.kept) << c.language << c.typed;
}

TEST(NameCharacters, MalformedUtf8IsRefused) {
  // In order: an overlong form, a surrogate, a sequence cut short, a continuation byte alone, a
  // value above 0x10FFFF and a five-byte lead.
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE4\xB8", "\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"})
    EXPECT_FALSE(account::DecodeUtf8(bad).has_value()) << bad;
  // One character each of one, two, three and four bytes, so every valid sequence length is
  // decoded once.
  const auto ok = account::DecodeUtf8("a\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80");
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, (std::vector<char32_t>{U'a', U'é', U'한', 0x1F600}));
}

}  // namespace
