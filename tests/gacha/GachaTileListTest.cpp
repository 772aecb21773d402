// The summon screen's tile list: which gacha records make tiles, their names (which order the
// list), the first record of an id winning, the pickup hero replacing the premium gacha, the
// tutorial's premium-only list and the infinity tile's name at the top.
#include <gtest/gtest.h>

#include <algorithm>

#include "gacha/summon/GachaTileList.h"

namespace {

using gacha::BuildGachaTileList;

// The order goes in as text because a record may carry more than a number there, such as
// "20|11,12". The date fields stay unset, so a test about running events has to fill them in
// itself.
EventInfo Gacha(int id, const std::string& order) {
  EventInfo e;
  e.nEventType = GameEventType::EVENT_GACHA;
  e.strValue1 = order;
  e.strValue2 = std::to_string(id);
  return e;
}

// Keeps the order in which the entries were collected, so a test can tell that order from the
// sorted one.
std::vector<std::string> Names(const gacha::GachaTileList& list) {
  std::vector<std::string> out;
  for (const auto& e : list.entries) out.push_back(e.name);
  return out;
}
// The names as the list stands them: sorted by name.
std::vector<std::string> Shown(const gacha::GachaTileList& list) {
  std::vector<std::string> out = Names(list);
  std::sort(out.begin(), out.end());
  return out;
}

// The expected prefix is 9999 minus the record's order: 900 gives 9099 and 10 gives 9989, so an
// ascending sort puts the higher order first. A pickup tile takes the premium record's prefix,
// 9099, and not one from its own order of 3. In the tutorial an order of 5 would give 9994 and
// sort last, hence the fixed 0000.
TEST(GachaTileList, TilesAreNamedSoThatAHigherOrderStandsFirst) {
  const struct {
    const char* name;
    std::vector<EventInfo> records;
    bool tutorial;
    std::vector<std::string> shown;
    int pickup;
  } kCases[] = {
      {"premium before friendship", {Gacha(4, "10"), Gacha(2, "900")}, false, {"9099.Gacha_2", "9989.Gacha_4"}, 0},
      {"the first record of an id wins", {Gacha(120, "50"), Gacha(120, "70")}, false, {"9949.Gacha_120"}, 0},
      {"a hero list after the order", {Gacha(116, "20|11,12")}, false, {"9979.Gacha_116"}, 0},
      {"a pickup replaces the premium gacha",
       {Gacha(2, "900"), Gacha(1234, "3"), Gacha(4, "10")},
       false,
       {"9099.Gacha_3", "9989.Gacha_4"},
       1234},
      {"a pickup without the premium gacha changes nothing",
       {Gacha(4, "10"), Gacha(1234, "3")},
       false,
       {"9989.Gacha_4"},
       0},
      {"the tutorial puts the premium gacha first",
       {Gacha(2, "5"), Gacha(4, "10")},
       true,
       {"0000.Gacha_2", "9989.Gacha_4"},
       0},
      {"the tutorial without the premium gacha shows none", {Gacha(4, "10"), Gacha(120, "50")}, true, {}, 0},
      {"the tutorial keeps no pickup", {Gacha(2, "5"), Gacha(1234, "3")}, true, {"0000.Gacha_2"}, 0},
      {"an infinity id makes no tile", {Gacha(999991, "60"), Gacha(4, "10")}, false, {"9989.Gacha_4"}, 0},
      {"no record no tile", {}, false, {}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const gacha::GachaTileList list = BuildGachaTileList(c.records, c.tutorial);
    EXPECT_EQ(Shown(list), c.shown);
    // A pickupHero of 0 means that no pickup took effect, even when the records held one.
    EXPECT_EQ(list.pickupHero, c.pickup);
  }
}

TEST(GachaTileList, TheTutorialsPremiumTileIsCollectedFirst) {
  // The premium record is passed second and the names are compared unsorted, so sorting cannot
  // hide a wrong collecting order.
  const auto list = BuildGachaTileList({Gacha(4, "10"), Gacha(2, "5")}, true);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"0000.Gacha_2", "9989.Gacha_4"}));
}

TEST(GachaTileList, OnlyActiveGachaEventsCount) {
  EventInfo other = Gacha(4, "10");
  other.nEventType = GameEventType::GACHA_BONUS_TICKET;
  EventInfo open = Gacha(2, "900");
  open.nSDate = 2000010100;
  open.nEDate = 2100010100;
  open.nDays = 7;
  // Copied from the running event, so only the id and the earlier end date set it apart.
  EventInfo ended = open;
  ended.strValue2 = "120";
  ended.nEDate = 2000010200;
  const auto counting = gacha::CountingGachaEvents({other, open, ended});
  // Stops the test here on a wrong count, before the first element is read.
  ASSERT_EQ(counting.size(), 1u);
  EXPECT_EQ(counting[0].strValue2, "2");
}

TEST(GachaTileList, TheInfinityTileSortsBeforeEveryListTile) {
  EXPECT_EQ(gacha::InfinityTileName(1), "!!!_999991");
  // In ASCII '!' comes before every digit, so the name also sorts ahead of the tutorial's 0000
  // prefix.
  EXPECT_LT(gacha::InfinityTileName(1), gacha::GachaTileName(2, 9999));
}

}  // namespace
