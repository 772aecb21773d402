// Which font a text is drawn with: the Korean font for Hangul and for the CJK brackets and marks
// the Latin font has no glyphs for (a roster slot's "【6】" drew as empty boxes), the Latin font
// for everything else.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/FrameCaches.h"
#include "engine/render/Fonts.h"

namespace {

TEST(FontChoice, KoreanFontForHangulAndCjkMarksOnly) {
  const struct {
    std::string text;
    bool korean;
  } cases[] = {
      {"Lv.1 Tower Marshal", false},
      {"", false},
      {"\xED\x95\x9C", true},  // a Hangul syllable
      {"[FFFF00]\xE3\x80\x90"
       "6\xE3\x80\x91[-]",
       true},                     // "【6】" in its colour tag
      {"\xE2\x98\x85 5", false},  // "★": the Latin font has it
      {"caf\xC3\xA9", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::render::Fonts::NeedsKoreanFont(c.text), c.korean) << c.text;
}

// The frame caches open each size from the font file's bytes read once into memory; without
// them each size opens the file itself. Both measure every text alike, at every size, in the
// Latin and in the Korean font, numbers included (the first few of a size measured one by one,
// the rest by their digit pattern).
TEST(FontChoice, FontsOpenedFromMemoryMeasureAsFromTheirFile) {
  using engine::render::Fonts;
  const std::vector<std::string> texts = {"HP  1094 / 1094",
                                          "HP  987 / 1094",
                                          "HP  1000 / 1094",
                                          "HP  5 / 1094",
                                          "1",
                                          "AVATAR Type To. W. LT P, fi fl ff",
                                          "Wave 3/3  00:27",
                                          "~ The Old Road ~",
                                          "\xEB\xA0\x88\xEB\xB2\xA8 \xEC\x97\x85 12",  // Korean with a number
                                          "[FFFF00]\xE3\x80\x90"
                                          "6\xE3\x80\x91[-]"};
  auto measureAll = [&](bool caches) {
    Fonts::CloseAll();
    engine::SetFrameCaches(caches);
    std::vector<int> sizes;
    for (int px : {14, 16, 22, 40, 72})
      for (const std::string& t : texts) {
        int w = -1, h = -1;
        EXPECT_TRUE(Fonts::Measure(t, px, w, h)) << t << " at " << px;
        sizes.push_back(w);
        sizes.push_back(h);
        // Measured again: from the cache with the caches on.
        int w2 = -1, h2 = -1;
        Fonts::Measure(t, px, w2, h2);
        EXPECT_EQ(w2, w) << t << " at " << px;
        EXPECT_EQ(h2, h) << t << " at " << px;
      }
    return sizes;
  };
  const std::vector<int> fromFile = measureAll(false), fromMemory = measureAll(true);
  engine::SetFrameCaches(true);
  Fonts::CloseAll();
  EXPECT_EQ(fromMemory, fromFile);
}

// Counting numbers measured one after another, as a HUD measures them (one pattern at a size
// again and again, then another pattern or size in between): each measures as it does alone
// without the caches.
TEST(FontChoice, NumbersOneAfterAnotherMeasureAsEachAlone) {
  using engine::render::Fonts;
  const std::vector<std::pair<std::string, int>> steps = {{"HP  1094 / 1094", 16},
                                                          {"HP  1093 / 1094", 16},
                                                          {"HP  1001 / 1094", 16},
                                                          {"HP  998 / 1094", 16},
                                                          {"HP  997 / 1094", 16},
                                                          {"HP  997 / 1094", 22},
                                                          {"HP  996 / 1094", 16},
                                                          {"HP  5 / 1094", 16},
                                                          {"13 / 300", 22},
                                                          {"14 / 300", 22},
                                                          {"15 / 300", 22},
                                                          {"HP  995 / 1094", 22},
                                                          {"HP  994 / 1094", 16},
                                                          {"HP  993 / 1094", 22},
                                                          {"HP  4 / 1094", 16},
                                                          {"00:12", 16},
                                                          {"HP  1094 / 1094", 16},
                                                          {"-1250", 16},
                                                          {"+80", 16},
                                                          {"-7", 16},
                                                          {"Lv.12", 16}};
  auto measureAll = [&](bool caches) {
    Fonts::CloseAll();
    engine::SetFrameCaches(caches);
    std::vector<int> sizes;
    for (int round = 0; round < 3; ++round)
      for (const auto& [text, px] : steps) {
        int w = -1, h = -1;
        EXPECT_TRUE(Fonts::Measure(text, px, w, h)) << text << " at " << px;
        sizes.push_back(w);
        sizes.push_back(h);
      }
    return sizes;
  };
  const std::vector<int> alone = measureAll(false), counted = measureAll(true);
  engine::SetFrameCaches(true);
  Fonts::CloseAll();
  EXPECT_EQ(counted, alone);
}

// Whether a size's digits measure alike is asked once it has measured a few numbers, not
// sentences with a number in them: a skill's note and the pieces its wrapping tries never come
// back with other digits, and the question costs about 170 measures of its own. Asked or not,
// every text measures as it does without the caches.
TEST(FontChoice, NumbersAskTheDigitQuestionSentencesDoNot) {
  using engine::render::Fonts;
  constexpr int kSize = 24;
  const std::vector<std::string> sentences = {
      "Hits every enemy for 110% of attack, stunning each enemy it hits for a moment.",
      "Hits every enemy for 110% ",
      "Hits every enemy for 110% of ",
      "Hits every enemy for 110% of attack, stunning",
      "Strikes the nearest enemy for 100% of attack, knocking back each enemy it hits.",
      "Strikes the nearest enemy for 100% of attack,"};
  const std::vector<std::string> numbers = {"HP  987 / 1094", "13 / 300", "00:27", "HP  986 / 1094", "14 / 300"};
  auto measure = [](const std::string& t) {
    int w = -1, h = -1;
    EXPECT_TRUE(Fonts::Measure(t, kSize, w, h)) << t;
    return std::pair{w, h};
  };
  std::vector<std::pair<int, int>> alone;
  Fonts::CloseAll();
  engine::SetFrameCaches(false);
  for (const auto* list : {&sentences, &numbers})
    for (const std::string& t : *list) alone.push_back(measure(t));

  Fonts::CloseAll();
  engine::SetFrameCaches(true);
  std::vector<std::pair<int, int>> cached;
  for (const std::string& t : sentences) cached.push_back(measure(t));
  EXPECT_FALSE(Fonts::NumbersMeasureByPattern(kSize)) << "asked after sentences alone";
  for (const std::string& t : numbers) cached.push_back(measure(t));
  EXPECT_TRUE(Fonts::NumbersMeasureByPattern(kSize)) << "not asked after " << numbers.size() << " numbers";
  Fonts::CloseAll();
  EXPECT_EQ(cached, alone);
}

// A size opened ahead of its first text (a label's size set as its screen is built) measures
// every text as a size opened at its first text does, Latin, Korean and numbers alike, and has
// measured nothing yet: its numbers ask the digit question after as many numbers as before.
TEST(FontChoice, PreparedSizesMeasureAsOpenedAtTheirFirstText) {
  using engine::render::Fonts;
  const std::vector<std::string> texts = {"HP  987 / 1094",
                                          "13 / 300",
                                          "HP  986 / 1094",
                                          "WARNING",
                                          "~ The Old Road ~",
                                          "\xEB\xA0\x88\xEB\xB2\xA8 \xEC\x97\x85 12",
                                          "0"};
  const std::vector<int> sizes = {16, 22, 44, 72};
  auto measureAll = [&] {
    std::vector<int> out;
    for (int px : sizes)
      for (const std::string& t : texts) {
        int w = -1, h = -1;
        EXPECT_TRUE(Fonts::Measure(t, px, w, h)) << t << " at " << px;
        out.push_back(w);
        out.push_back(h);
      }
    return out;
  };
  Fonts::CloseAll();
  engine::SetFrameCaches(false);
  const std::vector<int> alone = measureAll();

  Fonts::CloseAll();
  engine::SetFrameCaches(true);
  for (int px : sizes) {
    Fonts::Prepare(px);
    Fonts::Prepare(px);  // once per size
  }
  int w = 0, h = 0;
  Fonts::Measure("HP  1 / 1094", 16, w, h);
  Fonts::Measure("HP  2 / 1094", 16, w, h);
  EXPECT_FALSE(Fonts::NumbersMeasureByPattern(16)) << "the preparation counted as a number";
  Fonts::CloseAll();
  for (int px : sizes) Fonts::Prepare(px);
  const std::vector<int> prepared = measureAll();
  Fonts::CloseAll();
  EXPECT_EQ(prepared, alone);
}

}  // namespace
