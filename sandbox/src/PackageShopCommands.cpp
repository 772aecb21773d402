// The gem shop's package lists: "shop.get.epurchase.php" answers the sample package list by
// sections (or only the first section with "drop_mark=1"), or the packages of one key as the
// unsectioned list; an unknown key is refused. The event packages the benefits board's banners
// and the challenge board's package rows open are answered by their key only, each on its own
// template. What the account bought comes with its own
// "epurchasedList" in "user_data".
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "State.h"
#include "WorldCommands.h"

namespace sandbox {

namespace {

using nlohmann::json;

// One sample package: section (1 to 4, or 0 for a package answered only by its event key and
// left out of the sectioned list), template key, event package key, days until its end (0: no
// end), buy limit and event number.
struct SamplePackage {
  int section;
  const char* pkey;
  const char* ekey;
  int days;
  int limit;
  int no;
};
constexpr SamplePackage kPackages[] = {
    {1, "GEM_07", "MONTHLY", 0, 0, 0},
    {1, "GEM_60", "DAILY_PLUS", 0, 0, 0},
    {1, "GEM_28", "WEEKLY", 0, 0, 0},
    {2, "GEM_08", "BEGINNER", 0, 0, 0},
    {2, "GEM_22", "MASTER", 0, 0, 0},
    {2, "GEM_33", "MASTER_2", 0, 0, 0},
    {2, "GEM_96", "MASTER_3", 0, 0, 0},
    {3, "GEM_14", "BATTLE", 3, 5, 301},
    {3, "GEM_12", "TRAINING", 5, 5, 302},
    {3, "GEM_18", "POPTION", 0, 3, 303},
    {3, "GEM_999", "FIRST_BONUS", 0, 1, 0},
    {4, "GEM_46", "DEFENCE", 0, 2, 0},
    {4, "GEM_200", "SUPER_CHOICE", 0, 1, 0},
    // The benefits board's season and event packages, ending with their banners: a banner's end
    // is its days and a half from now, a package's its days less a half, so the package runs
    // one day more to read the same days left as its banner.
    {0, "GEM_99", "GOLDEN", 6, 3, 401},
    {0, "GEM_93", "GREEN_LEAF", 5, 3, 402},
    {0, "GEM_82", "MOON_BLESSING", 4, 3, 403},
    {0, "GEM_61", "NY", 3, 3, 404},
    {0, "GEM_92", "SPRING_PICNIC", 7, 3, 405},
    {0, "GEM_83", "PRE_CHRISTMAS", 8, 3, 406},
    {0, "GEM_84", "CHRISTMAS", 10, 3, 407},
    {0, "GEM_67", "FIRST", 13, 1, 408},
    {0, "GEM_97", "BLUE_SKY", 0, 2, 409},
    {0, "GEM_60", "DAILY", 0, 0, 0},
    // The challenge board's grade packages, bought once each.
    {0, "GEM_103", "CHALLENGE_1", 0, 1, 0},
    {0, "GEM_104", "CHALLENGE_2", 0, 1, 0},
    {0, "GEM_105", "CHALLENGE_3", 0, 1, 0},
    {0, "GEM_106", "CHALLENGE_4", 0, 1, 0},
};
// Event package keys that get no double-reward badge.
constexpr const char* kNoDouble[] = {"TRAINING"};

// The end "yyyyMMddHHmm" in UTC+9, `days` days less a half from now (to the minute); the
// undated mark for 0. The client rounds the time left to the hour before it counts days, so an
// end half a day off a whole day reads the same days left all day long (an end at a midnight
// read one day more in the half hour after it).
std::string EndText(std::int64_t now, int days) {
  if (days == 0) return "210001010000";
  const std::time_t t = static_cast<std::time_t>(now + kServerZoneSeconds + days * kDaySeconds - 43200);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                tm.tm_min);
  return buf;
}

json Entry(const SamplePackage& p, std::int64_t now) {
  return {{"pkey", p.pkey},   {"ekey", p.ekey}, {"etime", EndText(now, p.days)},
          {"limit", p.limit}, {"timeout", 0},   {"no", p.no}};
}

json EPurchase(CommandContext& c) {
  const std::string* key = c.query.Find("ekey");
  const std::string* drop = c.query.Find("drop_mark");
  const std::int64_t now = c.state.clock.Now();
  json lists = {
      {"-1", json::array()}, {"1", json::array()}, {"2", json::array()}, {"3", json::array()}, {"4", json::array()}};
  if (key && !key->empty()) {
    // A keyed-only package answers its event key alone: its template may be shared with a
    // sectioned one ("DAILY" is drawn as the daily plus card), which its own key still finds once.
    for (const SamplePackage& p : kPackages)
      if (*key == p.ekey || (p.section != 0 && *key == p.pkey)) lists["-1"].push_back(Entry(p, now));
    if (lists["-1"].empty()) Refuse("SERVERERROR_NOT_FOUND_PACKAGE", "no package " + *key);
  } else {
    const bool firstOnly = drop && *drop == "1";
    for (const SamplePackage& p : kPackages)
      if (p.section != 0 && (!firstOnly || p.section == 1)) lists[std::to_string(p.section)].push_back(Entry(p, now));
  }
  json noDouble = json::array();
  for (const char* k : kNoDouble) noDouble.push_back(k);
  return {{"result", 1}, {"epurchase_list", lists}, {"edouble_List", noDouble}};
}

}  // namespace

void AddPackageShopCommands(CommandTable& table) { table["shop.get.epurchase.php"] = EPurchase; }

}  // namespace sandbox
