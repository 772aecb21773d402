// Which font a text is drawn with: the Korean font for Hangul and for the CJK brackets and marks
// the Latin font has no glyphs for (a roster slot's "【6】" drew as empty boxes), the Latin font
// for everything else.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
