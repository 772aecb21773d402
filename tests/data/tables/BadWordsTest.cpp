#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "data/tables/BadWords.h"
#include "data/tables/TableLoaders.h"

using namespace tables;

namespace {

// Word lists of two locales, as plain text assets.
const std::map<std::string, std::string, std::less<>> kAssets{
    {"BAD_WORD_EN_US", "ab\r\nfool\r\nidiot\r\n   \r\nscoundrel\r\n"},
    {"BAD_WORD_KO_KR", "바보\n멍청이\n"},
};

TextAssetLookup Lookup() {
  return [](std::string_view name) -> std::optional<std::string> {
    auto it = kAssets.find(name);
    if (it == kAssets.end()) return std::nullopt;
    return it->second;
  };
}

CGameData WordsFor(std::string_view locale, std::string_view nicknames = "admin\n gm \n") {
  CGameData data;
  EXPECT_TRUE(BadWordDataLoad(data, locale, Lookup()));
  BadNickDataLoad(data, nicknames);
  return data;
}

}  // namespace

TEST(BadWordLists, BucketsByUntrimmedLength) {
  const CGameData data = WordsFor("EN_US");
  EXPECT_EQ(*data.dicBadWordData.Find(0), (std::vector<std::string>{"ab"}));
  EXPECT_EQ(*data.dicBadWordData.Find(1), (std::vector<std::string>{"fool", ""}));  // "   " is 3 long
  EXPECT_EQ(*data.dicBadWordData.Find(2), (std::vector<std::string>{"idiot"}));
  EXPECT_EQ(*data.dicBadWordData.Find(3), (std::vector<std::string>{"scoundrel"}));
  EXPECT_EQ(*data.dicBadWordData.Find(kBadNickBucket), (std::vector<std::string>{"admin", "gm"}));
  // Korean words count their characters, not their bytes.
  const CGameData ko = WordsFor("KO_KR");
  EXPECT_EQ(*ko.dicBadWordData.Find(0), (std::vector<std::string>{"바보"}));
  EXPECT_EQ(*ko.dicBadWordData.Find(1), (std::vector<std::string>{"멍청이"}));
  EXPECT_EQ(BadWordLengthClass("멍청이다"), 1);
  EXPECT_EQ(BadWordLengthClass(""), 3);
  EXPECT_EQ(BadWordLengthClass("1234567"), 3);
}

TEST(BadWordLists, MissingLocaleFallsBackToEnglishThenToNothing) {
  CGameData data;
  ASSERT_TRUE(BadWordDataLoad(data, "JA_JP", Lookup()));
  EXPECT_EQ(*data.dicBadWordData.Find(2), (std::vector<std::string>{"idiot"}));
  CGameData none;
  EXPECT_FALSE(BadWordDataLoad(none, "JA_JP", [](std::string_view) { return std::nullopt; }));
  EXPECT_TRUE(none.dicBadWordData.empty());
  BadNickDataLoad(none, "admin");
  EXPECT_FALSE(CheckBadWord(none, "theadmin", true));  // nicknames still refuse
  EXPECT_TRUE(CheckBadWord(none, "theadmin", false));
}

TEST(BadWordChecks, EnglishList) {
  const CGameData data = WordsFor("EN_US");
  struct Case {
    const char* text;
    bool nick;
    bool clean;
  } cases[] = {
      {"FoOl", false, false},                             // bucket 1, other letter cases
      {"a fOOlx", false, false},                          // 7 characters: every bucket, the blank word refuses it
      {"xfoolx", false, false},                           // 6 characters: buckets 2, 1, 0
      {"hello", false, false},                            // 5 characters: the blank word of bucket 1 is searched
      {"xy", false, true},                                // 2 characters: bucket 0 only
      {"xab", false, false},        {"gm", false, true},  // nicknames only with the nick flag
      {"gm", true, false},                                // shorter than 3 and still refused as a nickname
      {"scoundrels", false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckBadWord(data, c.text, c.nick), c.clean) << c.text;
}

TEST(BadWordChecks, KoreanList) {
  const CGameData data = WordsFor("KO_KR", "운영자\n");
  EXPECT_FALSE(CheckBadWord(data, "너는바보", false));
  EXPECT_TRUE(CheckBadWord(data, "바", false));
  EXPECT_FALSE(CheckBadWord(data, "진짜멍청이야", false));
  EXPECT_TRUE(CheckBadWord(data, "좋은하루", false));
  EXPECT_FALSE(CheckBadWord(data, "운영자1", true));
  EXPECT_EQ(BadWordFilter(data, "진짜멍청이야"), "진짜***야");  // one star per character
  EXPECT_EQ(BadWordFilter(data, "바보 바보"), "** 바보");       // the first occurrence only
}

TEST(BadWordFilter, MasksExactlyTheWordsCharacters) {
  CGameData data;
  BadWordListLoad(data, "ab\nfool\nidiot\nscoundrel\n");
  EXPECT_EQ(BadWordFilter(data, "you FOOL!"), "you ****!");
  EXPECT_EQ(BadWordFilter(data, "fool and fool"), "**** and fool");
  EXPECT_EQ(BadWordFilter(data, "ab"), "**");
  EXPECT_EQ(BadWordFilter(data, "Scoundrel, idiot, fool"), "*********, *****, ****");
  EXPECT_EQ(BadWordFilter(data, "xfool"), "x****");  // 5 characters: buckets 2, 1, 0
  EXPECT_EQ(BadWordFilter(data, "clean text"), "clean text");
  EXPECT_EQ(BadWordFilter(data, ""), "");
  // Letters outside ASCII fold too; bytes around the word are kept as they were.
  CGameData accents;
  BadWordListLoad(accents, "éa\n");
  EXPECT_EQ(BadWordFilter(accents, "xÉAy"), "x**y");
  EXPECT_EQ(BadWordFilter(accents,
                          "\xff"
                          "éa"),
            "\xff**");
}

// Each script's small letters match its capitals, both ways; letters of another script stay apart.
TEST(BadWordFilter, EachScriptFoldsItsOwnLetters) {
  struct Case {
    const char* word;
    const char* text;
    const char* masked;
  };
  const Case cases[] = {
      {"\xce\xb1\xce\xb2", "x\xce\x91\xce\x92", "x**"},  // Greek αβ in ΑΒ
      {"\xce\x91\xce\x92", "\xce\xb1\xce\xb2", "**"},    // and ΑΒ in αβ
      {"\xcf\x89", "\xce\xa9", "*"},                     // ω, the last small letter
      {"\xd0\xb4\xd0\xb0", "\xd0\x94\xd0\x90!", "**!"},  // Cyrillic да in ДА
      {"\xd1\x91", "\xd0\x81", "*"},                     // ё in Ё
      {"\xef\xbd\x81", "\xef\xbc\xa1", "*"},             // full-width a in A
      {"\xce\xb1", "\xd0\xb0", "\xd0\xb0"},              // Greek α is not Cyrillic а
  };
  for (const Case& c : cases) {
    CGameData data;
    BadWordListLoad(data, std::string(c.word) + "\n");
    EXPECT_EQ(BadWordFilter(data, c.text), c.masked) << c.text;
  }
}

TEST(BadWordExactNames, WholeTextsOnly) {
  const std::string_view ib = "운영자\nGameMaster\n";
  EXPECT_FALSE(CheckBadWordIB(ib, "운영자"));
  EXPECT_FALSE(CheckBadWordIB(ib, "GameMaster"));
  EXPECT_TRUE(CheckBadWordIB(ib, "gamemaster"));  // case-sensitive
  EXPECT_TRUE(CheckBadWordIB(ib, "운영자님"));    // only contains a listed name
  EXPECT_TRUE(CheckBadWordIB(std::nullopt, "운영자"));
  EXPECT_EQ(GetCleanWord(3), "***");
  EXPECT_EQ(GetCleanWord(0), "");
  EXPECT_EQ(GetCleanWord(-2), "");
}
