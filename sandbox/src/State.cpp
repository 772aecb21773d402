#include "State.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "Store.h"
#include "WorldCommands.h"
#include "engine/application/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace sandbox {
namespace {

bool ReadJson(const fs::path& path, json* out, std::vector<std::string>& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back("cannot read " + path.string());
    return false;
  }
  std::stringstream s;
  s << in.rdbuf();
  try {
    *out = json::parse(s.str());
    return true;
  } catch (const json::exception& e) {
    errors.push_back(path.string() + ": " + e.what());
    return false;
  }
}

// The sample files date the events that simply run as "ETIME" 2099-01-01 (yyyymmddhh, UTC) or
// later, and a few purchase offers as Unix seconds in 2099. A live world's events end within
// weeks: a seeded world dates each of them from its clock, four to eight weeks on (by the
// event's number), so their screens count days, not decades.
constexpr std::int64_t kFarStamp = 2090010100;    // yyyymmddhh
constexpr std::int64_t kFarSeconds = 3786912000;  // 2090-01-01, Unix seconds

std::int64_t HourStamp(std::int64_t unix) {
  const std::time_t t = static_cast<std::time_t>(unix);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return (tm.tm_year + 1900) * 1000000LL + (tm.tm_mon + 1) * 10000LL + tm.tm_mday * 100LL;
}

std::int64_t WeeksOn(std::int64_t now, std::int64_t number) { return now + (28 + 7 * (number % 5)) * kDaySeconds; }

void DateFromClock(json& list, std::int64_t now) {
  if (!list.is_array()) return;
  std::int64_t n = 0;
  for (json& e : list) {
    ++n;
    if (!e.is_object()) continue;
    const std::int64_t number = e.contains("NO") && e["NO"].is_number_integer() ? e["NO"].get<std::int64_t>() : n;
    if (const auto end = e.find("ETIME"); end != e.end() && end->is_number_integer()) {
      const std::int64_t v = end->get<std::int64_t>();
      if (v >= kFarStamp && v < kFarSeconds) *end = HourStamp(WeeksOn(now, number));
      else if (v >= kFarSeconds) *end = WeeksOn(now, number);
    }
  }
}

// The lecture's steps open a day apart from the lecture event's start, on the event clock
// (UTC + 9 h). A sample account on step S1n of the lecture (S11 to S20) has had it for n - 11
// days; one without a step meets it today.
std::int64_t LectureDaysHad(const json& userData) {
  std::int64_t days = 0;
  const auto quests = userData.find("questList");
  if (quests == userData.end() || !quests->is_array()) return 0;
  for (const json& q : *quests) {
    if (!q.is_object() || !q.contains("QUEST_ID") || !q["QUEST_ID"].is_string()) continue;
    const std::string id = q["QUEST_ID"].get<std::string>();
    if (id.size() != 3 || id[0] != 'S' || id[1] < '1' || id[1] > '2' || id[2] < '0' || id[2] > '9') continue;
    const int n = (id[1] - '0') * 10 + (id[2] - '0');
    if (n >= 11 && n <= 20) days = std::max<std::int64_t>(days, n - 11);
  }
  return days;
}

// The sample's lecture event starts years ago, which would open every day of it at once: it
// starts instead at the event day's first hour on the account's first day in this world.
void DateLecture(json& userData, std::int64_t now) {
  const auto list = userData.find("eventList");
  if (list == userData.end() || !list->is_array()) return;
  const std::int64_t start = HourStamp(now + kServerZoneSeconds - LectureDaysHad(userData) * kDaySeconds);
  for (json& e : *list) {
    if (!e.is_object() || e.value("OPTION_KEY", std::string()) != "EVENT_SUB_QUEST") continue;
    if (const auto st = e.find("STIME"); st != e.end() && st->is_number_integer() && st->get<std::int64_t>() < start)
      *st = start;
  }
}

// A rented hero of the samples ("HERO_ETC_3", the rental's last hour, in 2099) is rented as the
// rental event rents one: until the end of the account's running rental event, or four weeks on
// from the clock where it runs none. Its card then counts days, as a live rental's does.
void DateRentals(json& userData, std::int64_t now) {
  const auto heroes = userData.find("invenList");
  if (heroes == userData.end() || !heroes->is_array()) return;
  std::int64_t end = HourStamp(WeeksOn(now, 0));
  if (const auto events = userData.find("eventList"); events != userData.end() && events->is_array())
    for (const json& e : *events)
      if (e.is_object() && e.value("OPTION_KEY", std::string()) == "EVENT_RENTAL" && e.contains("ETIME") &&
          e["ETIME"].is_number_integer() && e["ETIME"].get<std::int64_t>() < kFarStamp)
        end = e["ETIME"].get<std::int64_t>();
  for (json& hero : *heroes) {
    if (!hero.is_object()) continue;
    const auto rent = hero.find("HERO_ETC_3");
    if (rent != hero.end() && rent->is_number_integer() && rent->get<std::int64_t>() >= kFarStamp) *rent = end;
  }
}

}  // namespace

void DateSampleEvents(json& userData, std::int64_t now) {
  if (!userData.is_object()) return;
  for (const char* list : {"eventList", "epurchasedList"})
    if (const auto it = userData.find(list); it != userData.end()) DateFromClock(*it, now);
  DateLecture(userData, now);
  DateRentals(userData, now);
}

std::string RandomToken() {
  static const char* kHex = "0123456789abcdef";
  std::random_device rd;
  std::string out;
  for (int i = 0; i < 32; ++i) out += kHex[rd() & 15];
  return out;
}

namespace {

// "stage id, wave, token..." rows, tab-separated; a row that does not read is reported.
void ReadStageRules(const fs::path& file, std::map<int, State::StageRule>& stages, std::vector<std::string>& errors) {
  std::ifstream in(file);
  if (!in) return;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::vector<std::string> cells = TsvCells(line);
    int id = 0;
    const auto [end, ec] = std::from_chars(cells[0].data(), cells[0].data() + cells[0].size(), id);
    if (ec != std::errc() || end != cells[0].data() + cells[0].size() || cells.size() < 3) {
      errors.push_back(file.string() + ":" + std::to_string(lineNo) + ": not a stage wave row");
      continue;
    }
    State::StageRule& rule = stages[id];
    rule.waves += 1;
    int tokens = 0;
    for (std::size_t i = 2; i < cells.size(); ++i) {
      if (!cells[i].empty()) ++tokens;
      if (cells[i].starts_with("BOSS")) rule.boss = true;
    }
    rule.maxEnemies += tokens + 1;
  }
}

// "chapter, pattern, candidate, ..." rows, the chapter written on a group's first row only;
// each candidate is "<enemy>_<level>". Rows and candidates that do not read are skipped.
void ReadChapterEnemyLevels(const fs::path& file, std::map<int, std::pair<int, int>>& levels) {
  std::ifstream in(file);
  int chapter = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> cells = TsvCells(line);
    if (cells.size() < 3) continue;
    if (!cells[0].empty()) chapter = WholeOrNone(cells[0]).value_or(0);
    if (chapter <= 0) continue;
    for (std::size_t i = 2; i < cells.size(); ++i) {
      const std::size_t bar = cells[i].find('_');
      if (bar == std::string::npos) continue;
      const int level = static_cast<int>(WholeOrNone(cells[i].substr(bar + 1)).value_or(0));
      if (level <= 0) continue;
      auto [it, first] = levels.try_emplace(chapter, level, level);
      if (!first) it->second = {std::min(it->second.first, level), std::max(it->second.second, level)};
    }
  }
}

}  // namespace

// "chapter, stage number, stamina, element, map, waves, tickets, ..." rows; the id is the
// chapter and the number written one after the other. Rows that do not read are skipped.
static void ReadStageCosts(const fs::path& file, std::map<int, State::StageCost>& costs) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> cells = TsvCells(line);
    if (cells.size() < 7) continue;
    try {
      State::StageCost cost{std::stoi(cells[2]), std::stoi(cells[6]), std::stoi(cells[5]), {}, std::stoi(cells[0])};
      // The drop codes follow the stage's art name (the thirteenth cell).
      for (std::size_t i = 13; i < cells.size(); ++i)
        if (!cells[i].empty()) cost.drops.push_back(cells[i]);
      costs[std::stoi(cells[0] + cells[1])] = std::move(cost);
    } catch (const std::logic_error&) {
      continue;
    }
  }
}

State::State() = default;
State::~State() = default;

void State::ReadSeedData(const fs::path& dataDir, std::vector<Account>& seeds, std::vector<std::string>& errors) {
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(dataDir / "accounts", ec)) {
    if (f.path().extension() != ".json") continue;
    json doc;
    if (!ReadJson(f.path(), &doc, errors)) continue;
    if (f.path().stem() == "guest") {
      guestTemplate = doc.value("user_data", json::object());
      continue;
    }
    try {
      Account a;
      a.memberno = doc.at("memberno").get<std::int64_t>();
      a.deviceId = doc.value("device_id", "");
      a.loginToken = doc.at("login_token").get<std::string>();
      a.userData = doc.value("user_data", json::object());
      DateSampleEvents(a.userData, clock.Now());
      seeds.push_back(std::move(a));
    } catch (const json::exception& e) {
      errors.push_back(f.path().string() + ": " + e.what());
    }
  }
  json c;
  if (fs::exists(dataDir / "coupons.json") && ReadJson(dataDir / "coupons.json", &c, errors)) {
    c.erase("_comment");
    coupons = c;
  }
  // The missions' sample (MissionCommands.cpp).
  if (json m; fs::exists(dataDir / "missions.json") && ReadJson(dataDir / "missions.json", &m, errors))
    missionSample = std::move(m);
  if (json o; fs::exists(dataDir / "offers.json") && ReadJson(dataDir / "offers.json", &o, errors) &&
              o.contains("eventList") && o["eventList"].is_array())
    standardOffers = o["eventList"];
  ReadStageRules(dataDir / "tables" / "stageNewDetailData.tsv", stages, errors);
  ReadStageCosts(dataDir / "tables" / "stageData.tsv", stageCosts);
  ReadChapterEnemyLevels(dataDir / "tables" / "stagePatternData.tsv", chapterEnemyLevels);
  if (std::ifstream in(dataDir / "tables" / "stageQuestData.tsv"); in) {
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = TsvCells(line);
      if (cells.size() < 5) continue;
      try {
        std::vector<std::string>& rewards = stageQuestRewards[std::stoi(cells[0])][std::stoi(cells[1])];
        for (std::size_t i = 4; i < cells.size(); ++i)
          if (!cells[i].empty()) rewards.push_back(cells[i]);
      } catch (const std::logic_error&) {
        continue;  // a heading or a malformed row
      }
    }
  }
  if (std::ifstream in(dataDir / "tables" / "heroData.tsv"); in) {
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = TsvCells(line);
      if (cells.size() < 10) continue;
      try {
        const int id = std::stoi(cells[0]);
        heroElements[id] = cells[9];
        heroBases[id] = std::stoi(cells[1]);
        heroLeaderSkills[id] = std::stoi(cells[10]);
        if (cells.size() > 32) heroSellPrices[id] = {std::stoi(cells[31]), std::stoi(cells[32])};
        if (cells.size() > 34) heroRules[id] = {std::stoi(cells[4]), std::stoi(cells[18]), std::stoi(cells[34])};
      } catch (const std::logic_error&) {
        continue;  // a heading or a malformed row
      }
    }
  }
  if (std::ifstream in(dataDir / "tables" / "heroRankUpData.tsv"); in) {
    for (std::string line; std::getline(in, line);) {
      try {
        heroLevelExp.push_back(std::stoll(line));
      } catch (const std::logic_error&) {
        continue;
      }
    }
  }
  if (std::ifstream in(dataDir / "tables" / "userRankUpData.tsv"); in) {
    for (std::string line; std::getline(in, line);) {
      try {
        userLevelExp.push_back(std::stoll(line));
      } catch (const std::logic_error&) {
        continue;
      }
    }
  }
  // The game settings, "<key>\t<number>" a line; a line whose number does not read is left out.
  if (std::ifstream in(dataDir / "tables" / "ZLInfoData.tsv"); in) {
    std::map<std::string, int> settings;
    for (std::string line; std::getline(in, line);) {
      const auto tab = line.find('\t');
      if (tab == std::string::npos) continue;
      try {
        settings[line.substr(0, tab)] = std::stoi(line.substr(tab + 1));
      } catch (const std::logic_error&) {
        continue;
      }
    }
    const auto setting = [&](const char* key) {
      const auto it = settings.find(key);
      return it == settings.end() ? 0 : it->second;
    };
    maxUserLevel = setting("MAX_LEVEL");
    replayVersion = setting("REPLAY_VERSION");
    maxPrizm = setting("MAX_PRIZM");
    guildQuestHour = setting("ARENA_OPEN_TIME");
  }
  // The price table the client reads too, so a price the server charges is the one shown.
  if (std::ifstream in(dataDir / "tables" / "itemPriceData.tsv"); in) {
    for (std::string line; std::getline(in, line);) {
      const auto tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const auto end = line.find('\t', tab + 1);
      prices[line.substr(0, tab)] = line.substr(tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1);
    }
  }
  ReadTrainingTables(dataDir, *this);
  ReadQuestTables(dataDir, *this);
  ReadHeroTables(dataDir, *this);
  ReadGachaTables(dataDir, *this);
  ReadInventoryTables(dataDir, *this);
  ReadShopTables(dataDir, *this);
  ReadArenaTables(dataDir, *this);
  ReadGuildWarSample(dataDir, *this, errors);
  for (const auto& f : fs::directory_iterator(dataDir / "world", ec)) {
    if (f.path().extension() != ".json") continue;
    json doc;
    if (ReadJson(f.path(), &doc, errors)) cannedAnswers[f.path().stem().string()] = doc;
  }
}

void State::Open(const fs::path& dataDir, const fs::path& storeFile, bool memoryWhenUnusable,
                 std::vector<std::string>& errors) {
  memoryWhenUnusable_ = memoryWhenUnusable && !storeFile.empty();
  std::vector<Account> seeds;
  ReadSeedData(dataDir, seeds, errors);
  std::string error;
  // The client's built-in sandbox plays an older world its disk has no room to upgrade from a
  // copy in memory, so its player is still there.
  store = Store::Open(storeFile, *this, error, memoryWhenUnusable_);
  if (!store && memoryWhenUnusable && !storeFile.empty()) {
    engine::log::Warning("sandbox", error + "; the world is kept in memory only");
    store = Store::Open({}, *this, error);
  }
  if (!store) {
    errors.push_back(error);
    return;
  }
  if (!store->Seeded()) {
    bool ok = store->Begin();
    for (const Account& a : seeds) {
      if (accounts.count(a.memberno)) continue;
      ok = ok && store->PutAccount(a);
    }
    ok = ok && store->MarkSeeded() && store->Commit();
    if (!ok) {
      store->Rollback();
      const std::string why = "the seed accounts could not be written to " + storeFile.string() + ": " +
                              store->lastError();
      if (!memoryWhenUnusable_ || store->file().empty()) {
        errors.push_back(why);
        return;
      }
      for (Account& a : seeds) accounts.emplace(a.memberno, std::move(a));
      if (!KeepInMemory(why)) {
        errors.push_back(why);
        return;
      }
    } else {
      for (Account& a : seeds) accounts.emplace(a.memberno, std::move(a));
    }
  }
  // Guests are numbered on from the last guest made; sample accounts with numbers in the guest
  // range keep theirs and the numbering steps over them (NewGuestMemberno).
  std::set<std::int64_t> seedNumbers;
  for (const Account& a : seeds) seedNumbers.insert(a.memberno);
  for (const auto& [no, a] : accounts)
    if (!seedNumbers.count(no) && no >= nextMemberno) nextMemberno = no + 1;
  // The sample's guild quests before the guilds are seeded, so a first start keeps the sample's
  // running quests; a later start goes on with the quests the store kept.
  ReadGuildQuests(dataDir, *this, errors);
  SeedGuilds(*this, dataDir, errors);
  if (store)
    if (const auto kept = store->KeptGuildQuests(); kept && !ReadRunningGuildQuests(*this, *kept))
      engine::log::Warning("sandbox", "the store's running guild quests are unreadable; the sample's run");
  ReadGuildMemberProfiles(*this, dataDir, errors);
  ReadGuildServices(dataDir, *this, errors);
}

std::int64_t State::NewGuestMemberno() {
  while (accounts.count(nextMemberno)) ++nextMemberno;
  return nextMemberno++;
}

bool State::Commit() {
  if (pending.empty()) return true;
  bool ok = store->Begin();
  for (const std::int64_t no : pending.accounts) {
    const auto it = accounts.find(no);
    if (it != accounts.end()) ok = ok && store->PutAccount(it->second);
  }
  if (pending.notices) ok = ok && store->PutNotices(postedNotices);
  for (const auto& [room, message] : pending.chat) ok = ok && store->PutChat(room, message);
  if (pending.guilds) ok = ok && store->PutGuilds(*this);
  ok = ok && store->Commit();
  pending = {};
  if (ok) return true;
  store->Rollback();
  if (memoryWhenUnusable_ && !store->file().empty() &&
      KeepInMemory("a change could not be saved to " + store->file().string() + " (" + store->lastError() + ")"))
    return true;
  engine::log::Warning("sandbox", "a change could not be saved to " + store->file().string() + " (" +
                                      store->lastError() + "); the world went back to its last saved state");
  Reload();
  return false;
}

bool State::KeepInMemory(const std::string& why) {
  std::string error;
  std::unique_ptr<Store> memory = Store::Open({}, *this, error);
  if (!memory) return false;
  bool ok = memory->Begin();
  for (const auto& [no, a] : accounts) ok = ok && memory->PutAccount(a);
  ok = ok && memory->PutNotices(postedNotices);
  for (const auto& [room, messages] : chatRooms)
    for (const ChatMessage& m : messages) ok = ok && memory->PutChat(room, m);
  ok = ok && memory->PutGuilds(*this) && memory->MarkGuildsSeeded();
  ok = ok && memory->MarkSeeded() && memory->Commit();
  if (!ok) return false;
  engine::log::Warning("sandbox", why + "; the world is kept in memory only");
  store = std::move(memory);
  return true;
}

void State::Reload() {
  accounts.clear();
  chatRooms.clear();
  postedNotices.clear();
  guilds.clear();
  guildMembers.clear();
  guildApplications.clear();
  guildNotices.clear();
  store->Load(*this);
}

}  // namespace sandbox
