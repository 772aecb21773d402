// The "user_data" reader. An answer is read section by section, in the fixed order below,
// into a staged copy: a copy of the account record, the writes meant for the static tables
// and the service calls in the order they arise. Only when every section has read is the
// stage committed: the record's values go into the account (its training rooms, its teams and
// the hero records the answer keeps stay at their addresses), the table writes are made and
// the service calls run. A section that cannot be read throws Unreadable and nothing of the
// answer is applied, so a retried answer cannot append to a list twice.
//
// This file holds the value readers, the section order and the commit; the sections live in
// CUserDataReaderAccount.cpp, CUserDataReaderPossessions.cpp, CUserDataReaderNotices.cpp and
// CUserDataReaderTraining.cpp.
#include <algorithm>
#include <climits>
#include <unordered_set>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/player/CUserDataReaderSections.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"

namespace user_data_reader {

void Fail(std::string what) { throw Unreadable{std::move(what)}; }

std::string Text(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return {};
  if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
  if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float()) return v.dump();
  return v.dump();
}
int Int(const json& v) {
  if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    return (n >= INT32_MIN && n <= INT32_MAX) ? static_cast<int>(n) : 0;
  }
  return CUtils::ParseInt(Text(v));
}
std::int64_t Long(const json& v) {
  if (v.is_number_integer()) return v.get<std::int64_t>();
  return CUtils::ParseLong(Text(v));
}
float Float(const json& v) {
  if (v.is_number()) return static_cast<float>(v.get<double>());
  return CUtils::ParseFloat(Text(v));
}

// The sub-key's value, or null (reads as 0 or "") when absent.
const json& Sub(const json& obj, const char* key) {
  static const json kNull;
  if (!obj.is_object()) return kNull;
  auto it = obj.find(key);
  return it == obj.end() ? kNull : *it;
}
const json& ArrayOf(const json& obj, const char* key) {
  const json& v = Sub(obj, key);
  if (!v.is_array()) Fail(std::string("\"") + key + "\" is not an array");
  return v;
}
const json& ObjectOf(const json& obj, const char* key) {
  const json& v = Sub(obj, key);
  if (!v.is_object()) Fail(std::string("\"") + key + "\" is not an object");
  return v;
}

engine::DateTime TimeOf(std::int64_t seconds, const char* key) {
  const auto t = engine::DateTime::TryFromUnixSeconds(seconds);
  if (!t) Fail(std::string("\"") + key + "\" time " + std::to_string(seconds) + " is outside the clock's range");
  return *t;
}

std::int64_t TimeSecondsOf(std::int64_t seconds, const char* key) {
  TimeOf(seconds, key);
  return seconds;
}

int WholeSeconds(double seconds, const char* what) {
  // Written so that NaN fails too; inside the range the cut toward zero is the plain cast's.
  if (!(seconds > static_cast<double>(INT_MIN) - 1.0 && seconds < static_cast<double>(INT_MAX) + 1.0))
    Fail(std::string(what) + " of " + std::to_string(seconds) + " s does not fit the clock's count");
  return static_cast<int>(seconds);
}

double DeviceUtcNow() { return engine::WallClock::UtcNow(); }

// Room kept in the training room list, so that a list growing by a room does not move the rooms
// the screens hold (the game has nine rooms at most).
constexpr std::size_t kTrainingRoomsKept = 32;

void AssignInPlace(std::vector<TrainingRoom>& live, std::vector<TrainingRoom>&& staged) {
  if (live.capacity() < std::max(staged.size(), kTrainingRoomsKept))
    live.reserve(std::max(staged.size(), kTrainingRoomsKept));
  const std::size_t kept = std::min(live.size(), staged.size());
  for (std::size_t i = 0; i < kept; ++i) live[i] = std::move(staged[i]);
  live.erase(live.begin() + static_cast<std::ptrdiff_t>(kept), live.end());
  for (std::size_t i = kept; i < staged.size(); ++i) live.push_back(std::move(staged[i]));
}

Reader::Reader(CUserData& owner, CGameData& tables, const json& root, const json& ud)
    : owner_(owner), services_(owner.m_services), tables_(tables), root_(root), ud_(ud) {
  // The record is copied without its four large containers; a section copies one only
  // when it changes it, so a small answer does not copy the whole inventory.
  UserInfo& live = owner.userInfoData;
  struct SetAside {
    UserInfo& live;
    OrderedMap<int, MyHeroInfo> heroes;
    OrderedMap<std::string, int> items;
    OrderedMap<int, int> options;
    OrderedMap<int, UniqueWeapon> weapons;
    void Swap() {
      std::swap(heroes, live.heroList);
      std::swap(items, live.itemList);
      std::swap(options, live.optionList);
      std::swap(weapons, live.weaponList);
    }
    ~SetAside() { Swap(); }
  } aside{live, {}, {}, {}, {}};
  aside.Swap();
  st_.info = live;
  st_.firstLogin = owner.m_isFirstLogin;
  st_.heroVersion = owner.m_nHeroVersion;
}

void Reader::Read() {
  if (!ud_.is_object()) Fail("\"user_data\" is not an object");
  MissingContainers();
  AccountKeys();
  Quests();
  Possessions();
  Teams();
  StageProgress();
  Collection();
  Announcements();
  GuildAndTokens();
  RelayAndBeginner();
  Training();
  CardsAndWorld();
  VipAndRestrictions();
}

void Reader::Commit() {
  UserInfo& live = owner_.userInfoData;
  // The screens hold hero records, weapons, teams and training rooms by address: the answer's
  // values go into the live record's own containers. Every hero, item, option card and weapon
  // the answer keeps stays where it is and takes its new values, whatever the answer adds or
  // removes around it; the room list keeps its rooms; the team lists are members of the one
  // record and take the answer's ids.
  auto keep = [](auto& liveMap, bool loaded, auto&& staged) {
    auto kept = std::move(liveMap);  // a move keeps the entries
    if (loaded) kept.AssignKeepingEntries(std::move(staged));
    return kept;
  };
  auto heroes = keep(live.heroList, loaded_.heroes, std::move(st_.info.heroList));
  auto items = keep(live.itemList, loaded_.items, std::move(st_.info.itemList));
  auto options = keep(live.optionList, loaded_.options, std::move(st_.info.optionList));
  auto weapons = keep(live.weaponList, loaded_.weapons, std::move(st_.info.weaponList));
  std::vector<TrainingRoom> rooms = std::move(live.trainingList);  // a move keeps the buffer
  AssignInPlace(rooms, std::move(st_.info.trainingList));
  live = std::move(st_.info);
  live.heroList = std::move(heroes);
  live.itemList = std::move(items);
  live.optionList = std::move(options);
  live.weaponList = std::move(weapons);
  live.trainingList = std::move(rooms);
  owner_.m_isFirstLogin = st_.firstLogin;
  owner_.m_nHeroVersion = st_.heroVersion;
  if (st_.mileageReset) {
    for (auto& [id, row] : tables_.dicHeroDesc) row->nMileage = 0;
  }
  for (auto& [id, w] : st_.heroes) {
    auto* row = tables_.dicHeroDesc.Find(id);
    if (!row) continue;
    HeroBaseInfo& h = **row;
    if (w.isCollection) h.isCollection = *w.isCollection;
    if (w.isNew) h.isNew = *w.isNew;
    if (w.nGetStatus) h.nGetStatus = *w.nGetStatus;
    if (w.nFusionStatus) h.nFusionStatus = *w.nFusionStatus;
    if (w.nMileage) h.nMileage = *w.nMileage;
    if (w.nProductId) h.nProductId = *w.nProductId;
  }
  for (const auto& key : st_.skinsGot) {
    if (auto* row = tables_.dicHeroSkinData.Find(key)) (*row)->isGet = true;
  }
  for (auto& [id, w] : st_.stages) {
    auto* row = tables_.dicStageData.Find(id);
    if (!row) continue;
    if (w.isClear) (*row)->isClear = *w.isClear;
    if (w.nStar) (*row)->nStar = *w.nStar;
    if (w.nPiece) (*row)->nPiece = *w.nPiece;
  }
  if (st_.potentialCut) {
    std::vector<std::string> cut;
    for (const auto& [key, row] : tables_.dicHeroPotentialData) {
      if (row->nVersion > *st_.potentialCut) cut.push_back(key);
    }
    // Rebuilt once rather than removed one by one: removal re-indexes the rest each time.
    if (!cut.empty()) {
      const std::unordered_set<std::string> gone(cut.begin(), cut.end());
      CGameData::Table<std::string, HeroPotentialInfo> kept;
      for (auto& [key, row] : tables_.dicHeroPotentialData) {
        if (!gone.count(key)) kept.Add(key, row);
      }
      tables_.dicHeroPotentialData = std::move(kept);
    }
  }
  for (const auto& [id, grade] : st_.grades) tables_.dicHeroGPA.Set(id, grade);
  auto& gm = CGameManager::Instance();
  if (st_.currentNormal) gm.SetCurrentNormalStageId(*st_.currentNormal);
  if (st_.currentHard) gm.SetCurrentHardStageId(*st_.currentHard);
  if (st_.currentHell) gm.SetCurrentHellStageId(*st_.currentHell);
  // The answer is applied now: a failing service call is logged and the rest still run.
  for (auto& call : st_.calls) {
    try {
      call();
    } catch (const std::exception& e) {
      engine::log::Error(std::string("player data: a service call failed: ") + e.what());
    }
  }
}

std::string Reader::L(const std::string& key) const {
  if (services_.localize) return services_.localize(key);
  return engine::ui::Localization::Get(key);
}

engine::DateTime Reader::ServerTime() const {
  return engine::DateTime::FromUnixSeconds(DeviceUtcNow()).AddWholeSeconds(st_.info.nTimeGap);
}

// The staged view of a hero row's written columns.
bool Reader::HeroIsCollection(int id, const HeroBaseInfo& row) const {
  auto it = st_.heroes.find(id);
  return (it != st_.heroes.end() && it->second.isCollection) ? *it->second.isCollection : row.isCollection;
}

const HeroBaseInfo* Reader::HeroRow(int id) const {
  auto* row = tables_.dicHeroDesc.Find(id);
  return row ? row->get() : nullptr;
}

// The inventory id when the hero is held and not a rental past its hour, else 0.
int Reader::ExistingHero(int invenId) const {
  const MyHeroInfo* hero = HeroesView().Find(invenId);
  if (!hero) return 0;
  if (hero->nSubStat3 != 0) {
    const auto eventTime = ServerTime().AddHours(9);
    if (CUtils::DateStampOf(eventTime) >= hero->nSubStat3) return 0;
  }
  return invenId;
}

}  // namespace user_data_reader

using user_data_reader::json;

bool CUserData::LoadUserData(const json& root, const json& userData, std::string* error) {
  try {
    user_data_reader::Reader reader(*this, CGameManager::Instance().GameData(), root, userData);
    reader.Read();
    reader.Commit();
    return true;
  } catch (const user_data_reader::Unreadable& e) {
    if (error) *error = e.what;
  } catch (const json::exception& e) {
    if (error) *error = e.what();
  } catch (const std::exception& e) {
    if (error) *error = e.what();
  }
  return false;
}

bool CUserData::ApplyAnswer(const json& root, std::string* error) {
  if (!root.is_object() || !root.contains("user_data")) return true;
  const int result = user_data_reader::IntOf(root, "result");
  if (result == 0 || result == -1) return true;
  return LoadUserData(root, root["user_data"], error);
}
