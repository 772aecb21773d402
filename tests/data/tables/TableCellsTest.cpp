// <cmath> first: its INFINITY macro must not break the stage mode enumeration.
#include <cmath>

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <random>
#include <string>

#include "data/tables/OrderedMap.h"
#include "data/tables/QuestType.h"
#include "data/tables/SkillType.h"
#include "data/tables/TableCells.h"
#include "data/tables/TableRun.h"

using namespace tables;

// Blanks and tabs around the number are dropped and one sign is allowed; then the whole rest must
// be digits. Anything else reads as 0, so a faulty cell looks the same as a real zero. Overflow
// gives 0 too, not the nearest limit: 2147483647 is kept, 2147483648 is not.
TEST(TableCells, IntegerCells) {
  struct Case {
    const char* cell;
    std::int32_t value;
  } cases[] = {
      {"42", 42},        {"  42 ", 42},
      {"\t-7\t", -7},    {"+5", 5},
      {"", 0},           {"abc", 0},
      {"4 2", 0},        {"12a", 0},
      {"1.5", 0},        {"--1", 0},
      {"+-1", 0},        {"2147483647", 2147483647},
      {"2147483648", 0}, {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadInt(c.cell), c.value) << '"' << c.cell << '"';
}

// The whole trimmed cell must be a plain decimal number. "1.5x" and "1,5" give 0, not the part
// before the odd character, and inf, nan and hexadecimal forms are refused as well.
TEST(TableCells, FloatCells) {
  struct Case {
    const char* cell;
    float value;
  } cases[] = {
      {"1.5", 1.5f}, {" 0.7 ", 0.7f}, {"-2", -2.0f}, {"1e2", 100.0f}, {"1,5", 0.0f},
      {"", 0.0f},    {"inf", 0.0f},   {"nan", 0.0f}, {"0x10", 0.0f},  {"1.5x", 0.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadFloat(c.cell), c.value) << '"' << c.cell << '"';
}

// Numbers are read with "." even when the process runs under a locale that writes ",":
// a C++ global locale with a comma decimal point always, and the C locale de_DE when the
// machine has it.
namespace {
// Overrides the decimal point alone; the other number rules stay those of the base facet.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};
}  // namespace

TEST(TableCells, FloatCellsIgnoreCommaLocale) {
  // The locale owns the new facet and deletes it with its last user. A locale built this way has
  // no name, so what it does to the C locale is up to the implementation; the second half of the
  // test therefore sets LC_NUMERIC itself.
  const std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  EXPECT_EQ(ReadFloat("1.25"), 1.25f);
  EXPECT_EQ(ReadFloat("1,25"), 0.0f);
  std::locale::global(savedGlobal);

  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because a later setlocale call may overwrite the string it returned.
  const std::string saved = old ? old : "C";
  // A failed setlocale returns null and changes nothing, so the second spelling is tried only if
  // needed and the skip has nothing to restore.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8")) {
    GTEST_SKIP() << "no de_DE locale installed: only the C++ locale case ran";
  }
  EXPECT_EQ(ReadFloat("1.25"), 1.25f);
  EXPECT_EQ(ReadFloat("1,25"), 0.0f);
  // The C locale belongs to the whole process, so it is put back for the tests that run after this
  // one.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(TableCells, FlagsAndGender) {
  EXPECT_TRUE(ReadFlagY("Y"));
  EXPECT_TRUE(ReadFlagY("1"));
  EXPECT_FALSE(ReadFlagY("y"));
  // The Y flag is matched exactly, without trimming, whereas the numeric flag goes through a
  // trimmed number: " 1 " counts as 1.
  EXPECT_FALSE(ReadFlagY(" Y"));
  EXPECT_FALSE(ReadFlagY("N"));
  EXPECT_TRUE(ReadFlagNumber("1"));
  EXPECT_TRUE(ReadFlagNumber(" 1 "));
  EXPECT_FALSE(ReadFlagNumber("Y"));
  EXPECT_FALSE(ReadFlagNumber("2"));
  // The second argument replaces 1 as the number that means set.
  EXPECT_TRUE(ReadFlagNumber("2", 2));
  EXPECT_EQ(ReadGender(""), GENDER::NONE);
  EXPECT_EQ(ReadGender("Y"), GENDER::MALE);
  EXPECT_EQ(ReadGender("1"), GENDER::MALE);
  EXPECT_EQ(ReadGender("N"), GENDER::FEMALE);
  // Only an empty cell means no gender; a blank is text other than Y or 1, so it falls to FEMALE.
  EXPECT_EQ(ReadGender(" "), GENDER::FEMALE);
}

TEST(TableCells, EnumerationsByNameOrNumber) {
  EXPECT_EQ(ReadEnum<UnitType>("BT"), UnitType::BT);
  EXPECT_EQ(ReadEnum<UnitType>("5"), UnitType::BT);
  EXPECT_EQ(ReadEnum<UnitType>("ITEM"), UnitType::ITEM);
  EXPECT_EQ(ReadEnum<Properties>("V"), Properties::V);
  EXPECT_EQ(ReadEnum<SkillType>("TEAM_1C"), SkillType::TEAM_1C);
  // Cells may hold numbers, so the numeric values matter as much as the names. An enumerator
  // inserted before this one would shift it and fail here.
  EXPECT_EQ(static_cast<int>(SkillType::TEAM_1C), 71);
  EXPECT_EQ(ReadEnum<SkillType>("48"), SkillType::PA_TEAM_ALL);
  EXPECT_EQ(static_cast<int>(QuestType::NONE), 91);
  EXPECT_EQ(ReadEnum<QuestType>("STAGE_CLEAR"), QuestType::STAGE_CLEAR);
  EXPECT_EQ(static_cast<int>(StageType::SKY_ARENA), 18);
  // The enumerator carries an underscore to stay clear of the INFINITY macro; its table name does
  // not.
  EXPECT_EQ(EnumName(StageType::INFINITY_), "INFINITY");
  EXPECT_EQ(ReadEnum<StageType>("INFINITY"), StageType::INFINITY_);
  // Names are exact; numbers must name a value.
  EXPECT_FALSE(ReadEnum<UnitType>("bt"));
  EXPECT_FALSE(ReadEnum<UnitType>(" BT"));
  EXPECT_FALSE(ReadEnum<UnitType>("14"));
  EXPECT_FALSE(ReadEnum<UnitType>("-1"));
  EXPECT_FALSE(ReadEnum<UnitType>(""));
  EXPECT_EQ(EnumName(Properties::K), "K");
  EXPECT_EQ(EnumName(static_cast<Properties>(40)), "");
}

// CR LF counts as one line end, so c and d have no empty line between them, while the two LFs
// after d do leave one.
TEST(TableCells, LinesEndAtLfCrOrCrLf) {
  const auto lines = SplitLines("a\nb\rc\r\nd\n\ne");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "b");
  EXPECT_EQ(lines[2], "c");
  EXPECT_EQ(lines[3], "d");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "e");
  EXPECT_EQ(SplitLines("a\r\n").size(), 1u);  // a final line end adds no line
  EXPECT_EQ(SplitLines("a\n\n").size(), 2u);
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(TableCells, EmptyCellsCount) {
  // Three tabs make four cells, always one more than the tabs; so an empty text is still one empty
  // cell.
  const auto cells = SplitCells("a\t\tb\t");
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[1], "");
  EXPECT_EQ(cells[3], "");
  EXPECT_EQ(SplitCells("").size(), 1u);
  const auto rows = SplitBody("1\t2\r\n3");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][1], "2");
  EXPECT_EQ(rows[1][0], "3");
}

// The one-pass split against lines then cells, on the bodies where they could part: empty
// lines and cells, separators at the end, a last line without a line end, CR LF.
TEST(TableCells, OnePassSplitMatchesLinesThenCells) {
  std::vector<std::string> bodies = {"",       "\n",       "\r\n",  "\r\r\n", "\t",        "a\t",    "\ta\t\n",
                                     "a\n\nb", "a\r\nb\r", "\n\tx", "x\t\t",  "1\t2\r\n3", "a\n\r\n"};
  // A fixed seed makes the same 300 bodies on every run, so a failure can be repeated.
  std::mt19937 rng(77);
  // No terminating zero, so sizeof is the number of pieces, 6. Tab is listed twice to make empty
  // cells more frequent.
  const char pieces[] = {'a', '\t', '\n', '\r', 'b', '\t'};
  for (int round = 0; round < 300; ++round) {
    std::string body(static_cast<std::size_t>(rng() % 40), ' ');
    for (char& c : body) c = pieces[rng() % sizeof pieces];
    bodies.push_back(body);
  }
  for (const std::string& body : bodies) {
    std::vector<Cells> expected;
    std::vector<std::size_t> numbers;  // of the non-empty lines
    for (std::string_view line : SplitLines(body)) {
      expected.push_back(SplitCells(line));
      // The size after the push is the 1-based line number. For "a\n\nb" the numbers are 1 and 3,
      // while the row indexes are 0 and 1: empty lines count as lines but give no row.
      if (!line.empty()) numbers.push_back(expected.size());
    }
    EXPECT_EQ(SplitBody(body), expected) << testing::PrintToString(body);
    const auto rows = detail::RowsOf(body);
    ASSERT_EQ(rows.size(), numbers.size()) << testing::PrintToString(body);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].line, numbers[i]);
      EXPECT_EQ(rows[i].index, i);
      EXPECT_EQ(rows[i].cells, expected[numbers[i] - 1]);
    }
  }
}

TEST(OrderedMap, KeepsInsertionOrderAndRefusesRepeats) {
  OrderedMap<std::string, int> m;
  EXPECT_TRUE(m.Add("b", 1));
  EXPECT_TRUE(m.Add("a", 2));
  EXPECT_TRUE(m.Add("c", 3));
  EXPECT_FALSE(m.Add("a", 9));
  EXPECT_EQ(*m.Find(std::string_view("a")), 2);
  // Starting from b1 a2 c3, a keeps its place with value 5, b goes, and d joins at the end:
  // a5c3d4.
  m.Set("a", 5);  // replaced in place
  EXPECT_TRUE(m.Remove("b"));
  m["d"] = 4;
  std::string order;
  for (const auto& [k, v] : m) order += k + std::to_string(v);
  EXPECT_EQ(order, "a5c3d4");
  EXPECT_EQ(*m.Find("c"), 3);  // the index follows the removal
  EXPECT_EQ(m.Find("b"), nullptr);
}

// An entry stays where it is while others are added and removed, and when another map's order
// and values are taken over; a copy has entries of its own.
TEST(OrderedMap, EntriesKeepTheirAddresses) {
  OrderedMap<int, std::string> m;
  m.Add(1, "one");
  m.Add(2, "two");
  const std::string* two = m.Find(2);
  // Enough additions that entries kept directly in one growing array would have moved.
  for (int k = 3; k < 100; ++k) m.Add(k, "more");
  m.Remove(1);
  EXPECT_EQ(m.Find(2), two);
  OrderedMap<int, std::string> copy = m;
  copy.Set(2, "copied");
  EXPECT_EQ(*two, "two");
  OrderedMap<int, std::string> staged;
  staged.Add(7, "seven");
  staged.Add(2, "TWO");
  staged.Add(200, "new");
  // Order and values come from staged. Key 2 is in both, so its entry is reused and its text
  // overwritten; 7 and 200 are new, and keys missing from staged, such as 3, are gone.
  m.AssignKeepingEntries(std::move(staged));
  EXPECT_EQ(m.Find(2), two);
  EXPECT_EQ(*two, "TWO");
  std::string order;
  for (const auto& [k, v] : m) order += std::to_string(k) + v + " ";
  EXPECT_EQ(order, "7seven 2TWO 200new ");
  EXPECT_EQ(m.Find(3), nullptr);
  EXPECT_TRUE(staged.empty());
}
