// The formatter, colour marks and localisation tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/application/Log.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PaddedInt.h"
#include "engine/ui/UnescapeMarks.h"

namespace engine::ui {
namespace {

struct FormatCase {
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;
};

TEST(Format, GameFormatTexts) {
  const std::vector<FormatCase> cases = {
      {"{0}", {42}, "42"},
      {"Lv.{0}", {7}, "Lv.7"},
      {"{0:D2}:{1:D2}", {5, 9}, "05:09"},
      {"{0:D2}", {-5}, "-05"},
      {"{0:D2}", {123}, "123"},
      {"{0}:{1:00}", {3, 7}, "3:07"},
      {"{1:00}", {0, 2.5f}, "03"},  // custom pattern rounds half away from zero
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:N0}", {-1234}, "-1,234"},
      {"{0:N0}", {999}, "999"},
      {"{0:n0}", {1234567.6}, "1,234,568"},
      {"{0:N1}", {1234.25}, "1,234.3"},  // exact ties round away from zero
      {"{0:F1}", {2.25f}, "2.3"},
      {"{0:F2}", {0.125}, "0.13"},
      {"{0:F0}", {-2.5}, "-3"},
      {"{0:F1}", {9.96}, "10.0"},
      {"{0:F1}", {0.05f}, "0.1"},  // 0.05f is a little above 0.05
      {"{0:F2}", {3}, "3.00"},
      {"{0:F1}%", {-0.04f}, "0.0%"},
      {"{0:G3}", {3.14159f}, "3.14"},
      {"{0:G3}", {1234.5f}, "1.23E+03"},
      {"{0:G3}", {0.5f}, "0.5"},
      {"{0}", {0.1f}, "0.1"},
      {"{0}", {1.5f}, "1.5"},
      {"{0}", {100.0f}, "100"},
      {"{0}", {1.0f / 3.0f}, "0.33333334"},
      {"{0}", {1e20f}, "1E+20"},
      {"{0} and {1}", {"a", std::string("b")}, "a and b"},
      {"{{0}} {0}", {1}, "{0} 1"},
      {"{0,4}|{0,-4}|", {7}, "   7|7   |"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatList(c.format, c.args), c.expected) << c.format;
}

// The in-place form the sort texts use writes what "{0:Dn}" writes, after what the text holds.
TEST(Format, PaddedIntAppendsWhatTheDSpecifierWrites) {
  const struct {
    std::int64_t v;
    int width;
  } cases[] = {{0, 6},        {7, 6}, {-7, 6}, {999999, 6},    {1234567, 6},
               {-1234567, 2}, {5, 0}, {5, -1}, {INT64_MIN, 6}, {INT64_MAX, 2}};
  for (const auto& c : cases) {
    std::string text = "x_";
    engine::ui::AppendPaddedInt(text, c.v, c.width);
    const std::string pattern = c.width < 0 ? "{0:D}" : "{0:D" + std::to_string(c.width) + "}";
    EXPECT_EQ(text, "x_" + Format(pattern, c.v)) << c.v << " " << c.width;
  }
}

TEST(Format, PlaceholderWithoutArgumentStaysAsWritten) {
  EXPECT_EQ(Format("{0} of {1}", 3), "3 of {1}");
  EXPECT_EQ(Format("{1:D2} left", 3), "{1:D2} left");
  EXPECT_EQ(Format("{0}"), "{0}");
  // Malformed placeholders never throw and stay too.
  EXPECT_EQ(Format("{x} {0:} {", 5), "{x} 5 {");
  EXPECT_EQ(Format("{0,} {-1}", 5), "{0,} {-1}");
  EXPECT_EQ(Format("}{0}", 5), "}5");
}

TEST(Format, UnknownSpecifierFallsBackToPlainText) {
  EXPECT_EQ(Format("{0:Q}", 12), "12");
  EXPECT_EQ(Format("{0:D2}", 1.5f), "1.5");  // D takes integers only
  EXPECT_EQ(Format("{0:D2}", "ab"), "ab");
}

TEST(Format, IgnoresTheMachineLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale here";
  EXPECT_EQ(Format("{0:F1} {1}", 2.5f, 0.25f), "2.5 0.25");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ColorMarks, SplitsRunsAndNests) {
  const Color base = Color::White();
  auto runs = ColorMarks::Parse("Get [ff0000]100[-] gold and [00ff00]x[0000ff]y[-]z[-]!", base);
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(runs[0], (TextRun{"Get ", base, false}));
  EXPECT_EQ(runs[1], (TextRun{"100", Color(1, 0, 0), true}));
  EXPECT_EQ(runs[2].text, " gold and ");
  EXPECT_EQ(runs[3], (TextRun{"x", Color(0, 1, 0), true}));
  EXPECT_EQ(runs[4], (TextRun{"y", Color(0, 0, 1), true}));
  EXPECT_EQ(runs[5], (TextRun{"z", Color(0, 1, 0), true}));
  EXPECT_EQ(runs[6], (TextRun{"!", base, false}));
}

// An eight-digit mark carries its own alpha, over the label's: "[FFFFFF50]" is white at 0x50 of
// a fully opaque label, and at half that on a half-faded one; it closes with "[-]" as any mark.
TEST(ColorMarks, AnAlphaMarkCarriesItsAlphaOverTheLabels) {
  const auto runs = ColorMarks::Parse("[FFFFFF50]+0.0%[-] [ff000080]x[-]y", Color::White());
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "+0.0%");
  EXPECT_TRUE(runs[0].marked);
  EXPECT_FLOAT_EQ(runs[0].color.r, 1.0f);
  EXPECT_FLOAT_EQ(runs[0].color.a, static_cast<float>(0x50) / 255.0f);
  EXPECT_EQ(runs[1].text, " ");
  EXPECT_FALSE(runs[1].marked);
  EXPECT_EQ(runs[2].text, "x");
  EXPECT_FLOAT_EQ(runs[2].color.g, 0.0f);
  EXPECT_EQ(runs[3].text, "y");
  const auto faded = ColorMarks::Parse("[FFFFFF50]+0.0%[-]", Color(1, 1, 1, 0.5f));
  EXPECT_FLOAT_EQ(faded[0].color.a, 0.5f * static_cast<float>(0x50) / 255.0f);
  EXPECT_EQ(ColorMarks::Strip("[FFFFFF50]+0.0%[-]\n[FFFF00]+1.5%[-]"), "+0.0%\n+1.5%");
  EXPECT_EQ(ColorMarks::Strip("[FFFFFFgg]x[-]"), "[FFFFFFgg]x");  // not hex: text
  EXPECT_EQ(UnescapeMarks(ColorMarks::Escape("[FFFFFF50]x[-]")), "[FFFFFF50]x[-]");
  EXPECT_EQ(ColorMarks::Parse(ColorMarks::Escape("[FFFFFF50]x[-]")).size(), 1u);
}

TEST(ColorMarks, NonMarksStayAsText) {
  EXPECT_EQ(ColorMarks::Strip("[b]bold[/b] [12345] [gg0000]x[-] [-][-]"), "[b]bold[/b] [12345] [gg0000]x ");
  EXPECT_EQ(ColorMarks::Strip("[ABCDEF]up[-]"), "up");
  EXPECT_EQ(ColorMarks::Strip("open [ff0000"), "open [ff0000");
}

// A counting number's marks are parsed again into the runs its last text left: each text gives
// what a parse into nothing gives, whatever the runs held before (more runs, longer texts,
// marks nested deeper than the few kept without an allocation).
TEST(ColorMarks, ParsedIntoKeptRunsAsIntoNone) {
  const Color base = Color::FromBytes(0x20, 0x40, 0x60);
  std::string deep, deepText;
  for (int i = 0; i < 12; ++i) deep += "[0000" + std::string(i % 2 ? "ff" : "80") + "]" + std::to_string(i);
  for (int i = 0; i < 12; ++i) deep += "[-]x";
  const std::vector<std::string> texts = {"Get [ff0000]100[-] gold and [00ff00]x[0000ff]y[-]z[-]!",
                                          "[5AAAFE]13[-] / 300",
                                          "plain",
                                          "[ff0000][-]",
                                          "[5AAAFE]9[-] / 300",
                                          deep,
                                          "[b]not a mark[-][-] [12345",
                                          ""};
  std::vector<TextRun> kept;
  for (int round = 0; round < 2; ++round)
    for (const std::string& t : texts) {
      ColorMarks::ParseInto(t, base, kept);
      std::vector<TextRun> fresh;
      ColorMarks::ParseInto(t, base, fresh);
      EXPECT_EQ(kept, fresh) << t;
    }
  // Twelve colours open, each closed in turn: every run has the colour opened last and not
  // yet closed, in the label's alpha.
  const std::vector<TextRun> runs = ColorMarks::Parse(deep, base);
  ASSERT_EQ(runs.size(), 24u);
  for (int i = 0; i < 12; ++i) {
    const Color c = Color::FromBytes(0, 0, i % 2 ? 0xff : 0x80);
    EXPECT_EQ(runs[static_cast<std::size_t>(i)], (TextRun{std::to_string(i), Color(c.r, c.g, c.b, base.a), true}));
  }
  for (int i = 0; i < 11; ++i) {
    const int open = 10 - i;  // the colour still open after this many closings
    const Color c = Color::FromBytes(0, 0, open % 2 ? 0xff : 0x80);
    EXPECT_EQ(runs[static_cast<std::size_t>(12 + i)], (TextRun{"x", Color(c.r, c.g, c.b, base.a), true}));
  }
  EXPECT_EQ(runs.back(), (TextRun{"x", base, false}));
}

TEST(ColorMarks, EscapedPlayerTextKeepsItsMarks) {
  const std::string typed = "[ff0000]Boss[-]";
  EXPECT_EQ(ColorMarks::Parse(ColorMarks::Escape(typed)).size(), 1u);
  EXPECT_FALSE(ColorMarks::Parse(ColorMarks::Escape(typed))[0].marked);
}

TEST(ColorMarks, EscapedNamesKeepOnlyTheColourAroundThem) {
  // What each name shows, and the colour of its one run (white: no mark read).
  struct Case {
    std::string written, shown;
    Color colour;
  } cases[] = {
      {"[ff0000]Boss[-]", "Boss", Color::FromBytes(0xff, 0, 0)},
      {"[ff0000]Bo[00ff00]ss[-][-]", "Bo[00ff00]ss[-]", Color::FromBytes(0xff, 0, 0)},
      {"Kes[00ff00]trel[-]", "Kes[00ff00]trel[-]", Color::White()},
      {"[00ff00]Vale", "[00ff00]Vale", Color::White()},
      {"[ff0000]Ash[-]x", "[ff0000]Ash[-]x", Color::White()},
      {"[b]Rook[/b]", "[b]Rook[/b]", Color::White()},
  };
  for (const Case& c : cases) {
    const std::string escaped = ColorMarks::EscapeName(c.written);
    const auto runs = ColorMarks::Parse(escaped);
    ASSERT_EQ(runs.size(), 1u) << c.written;
    EXPECT_EQ(ColorMarks::Strip(escaped), ColorMarks::Escape(c.shown)) << c.written;
    EXPECT_EQ(runs[0].color, c.colour) << c.written;
    // A name escaped once more reads the same (a name already made safe by its reader).
    EXPECT_EQ(ColorMarks::EscapeName(escaped), escaped) << c.written;
  }
}

TEST(ColorMarks, UnescapedTextReadsItsMarksAgain) {
  struct Case {
    std::string text;
  } cases[] = {{"[ff0000]Boss[-]"}, {"Kes[ff0000]trel"}, {"[Reset 1]Dawn"}, {"a\u200Bb [\u200Bx]"}, {""}};
  for (const Case& c : cases) EXPECT_EQ(UnescapeMarks(ColorMarks::Escape(c.text)), c.text) << c.text;
  const auto runs = ColorMarks::Parse(UnescapeMarks(ColorMarks::Escape("[ff0000]Boss[-]")));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].marked);
  EXPECT_EQ(runs[0].text, "Boss");
}

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { Localization::Clear(); }
  void TearDown() override { Localization::Clear(); }
};

TEST_F(LocalizationTest, ReadsCsvWithQuotesAndLineBreaks) {
  const char* csv =
      "KEY,English\r\n"
      "ANDROID_GAME_EXIT,Quit the game?\r\n"
      "REWARD_GOLD,\"Gold, {0:N0}\"\n"
      "QUOTE,\"He said \"\"hi\"\"\"\n"
      "TWO_LINES,\"first\nsecond\"\n"
      "ESCAPED,a\\nb\n"
      "\n";
  EXPECT_EQ(Localization::LoadCsv("English", csv), 5u);
  Localization::SetLocale("English");
  EXPECT_EQ(Localization::Get("ANDROID_GAME_EXIT"), "Quit the game?");
  EXPECT_EQ(Format(Localization::Get("REWARD_GOLD"), 12000), "Gold, 12,000");
  EXPECT_EQ(Localization::Get("QUOTE"), "He said \"hi\"");
  EXPECT_EQ(Localization::Get("TWO_LINES"), "first\nsecond");
  EXPECT_EQ(Localization::Get("ESCAPED"), "a\nb");
  EXPECT_TRUE(Localization::Exists("QUOTE"));
  EXPECT_FALSE(Localization::Exists("KEY"));
  EXPECT_FALSE(Localization::Exists("NOPE"));
  EXPECT_EQ(Localization::Get("NOPE"), "NOPE");
}

TEST_F(LocalizationTest, HeaderPicksTheLocaleColumn) {
  const char* csv = "KEY,English,Korean\nOK,OK,확인\nONLY_EN,Only\n";
  Localization::LoadCsv("Korean", csv);
  Localization::SetLocale("Korean");
  EXPECT_EQ(Localization::Get("OK"), "확인");
  EXPECT_TRUE(Localization::Exists("ONLY_EN"));
  EXPECT_EQ(Localization::Get("ONLY_EN"), "");
}

TEST_F(LocalizationTest, LocalesComeFromTheLoaderAndReload) {
  std::map<std::string, std::string> files = {{"English", "HELLO,Hello\n"}, {"Korean", "HELLO,안녕\n"}};
  int loads = 0;
  Localization::SetLoader([&](const std::string& l) -> std::optional<std::string> {
    ++loads;
    auto it = files.find(l);
    if (it == files.end()) return std::nullopt;
    return it->second;
  });
  Localization::SetLocale("Korean");
  EXPECT_EQ(Localization::Get("HELLO"), "안녕");
  Localization::SetLocale("English");
  EXPECT_EQ(Localization::Get("HELLO"), "Hello");
  files["English"] = "HELLO,Hi\n";
  Localization::Reload();
  EXPECT_EQ(Localization::Get("HELLO"), "Hi");
  Localization::SetLocale("French");  // no table: keys show as themselves
  EXPECT_EQ(Localization::Get("HELLO"), "HELLO");
  EXPECT_GE(loads, 4);
}

// A text kept from Get is good while the generation stands: every change that can give
// another text moves it (a reload of the current locale's rows too), a lookup does not.
TEST_F(LocalizationTest, TheGenerationMovesWithEveryChangeOfTheTexts) {
  Localization::SetLoader([](const std::string& l) -> std::optional<std::string> { return "HELLO," + l + "\n"; });
  Localization::SetLocale("English");
  const struct {
    const char* change;
    std::function<void()> run;
    bool moves;
  } cases[] = {
      {"lookup", [] { (void)Localization::Get("HELLO"); }, false},
      {"same locale", [] { Localization::SetLocale("English"); }, false},
      {"reload", [] { Localization::Reload(); }, true},
      {"rows loaded", [] { Localization::LoadCsv("English", "HELLO,Hi\n"); }, true},
      {"locale", [] { Localization::SetLocale("Korean"); }, true},
      {"fallback", [] { Localization::SetFallbackLocale("English"); }, true},
      {"cleared", [] { Localization::Clear(); }, true},
  };
  for (const auto& c : cases) {
    const std::uint64_t before = Localization::Generation();
    c.run();
    EXPECT_EQ(Localization::Generation() != before, c.moves) << c.change;
  }
}

// A key the table lacks is logged once, in the language in use, and again after the table
// is loaded anew; a key that is there, Exists, and a formatted text looked up again log nothing.
// A key the current table lacks reads from the fallback table; a key no table has shows as
// itself, so a check that a text differs from its key still finds the gap.
TEST_F(LocalizationTest, AKeyTheLanguageLacksReadsInTheFallbackLanguage) {
  Localization::LoadCsv("EN_US", "KEY,EN_US\nOK,OK\nCANCEL,Cancel\nEMPTY,\n");
  Localization::LoadCsv("KO_KR", "KEY,KO_KR\nOK,확인\n");
  Localization::SetLocale("KO_KR");
  Localization::SetFallbackLocale("EN_US");
  const struct {
    const char* key;
    const char* text;
    bool exists;
  } cases[] = {
      {"OK", "확인", true}, {"CANCEL", "Cancel", true}, {"EMPTY", "", true}, {"HERO_STAT_101", "HERO_STAT_101", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Localization::Get(c.key), c.text) << c.key;
    EXPECT_EQ(Localization::Exists(c.key), c.exists) << c.key;
  }
  // With no fallback the gap shows its key again; the fallback's own locale reads its rows.
  Localization::SetFallbackLocale("");
  EXPECT_EQ(Localization::Get("CANCEL"), "CANCEL");
  EXPECT_FALSE(Localization::Exists("CANCEL"));
  Localization::SetFallbackLocale("EN_US");
  Localization::SetLocale("EN_US");
  EXPECT_EQ(Localization::Get("OK"), "OK");
  // A table loaded under no locale name (as a test screen loads its texts) reads as any other.
  Localization::LoadCsv("", "KEY,TEXT\nDAY,d\n");
  Localization::SetLocale("");
  EXPECT_EQ(Localization::Get("DAY"), "d");
  EXPECT_EQ(Localization::Get("CANCEL"), "Cancel");
}

TEST_F(LocalizationTest, MissingKeyIsLoggedOncePerKeyAndLocale) {
  std::vector<std::string> lines;
  auto previous = log::SetSink([&](log::Level level, std::string_view text) {
    if (level == log::Level::Warning) lines.emplace_back(text);
  });
  Localization::LoadCsv("EN_US", "KEY,EN_US\nOK,OK\n");
  Localization::LoadCsv("KO_KR", "KEY,KO_KR\nOK,확인\n");
  Localization::SetLocale("EN_US");
  EXPECT_EQ(Localization::Get("OK"), "OK");
  EXPECT_FALSE(Localization::Exists("HERO_STAT_101"));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Localization::Get("HERO_STAT_101"), "HERO_STAT_101");
  Localization::Get("GENDER_MALE");
  EXPECT_EQ(Localization::Get("Defence +10%"), "Defence +10%");  // a formatted text, not a key
  Localization::SetLocale("KO_KR");
  Localization::Get("HERO_STAT_101");
  Localization::LoadCsv("KO_KR", "KEY,KO_KR\nOK,확인\n");
  Localization::Get("HERO_STAT_101");
  log::SetSink(previous);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"text: no EN_US row for HERO_STAT_101", "text: no EN_US row for GENDER_MALE",
                                      "text: no KO_KR row for HERO_STAT_101", "text: no KO_KR row for HERO_STAT_101"}));
}

}  // namespace
}  // namespace engine::ui
