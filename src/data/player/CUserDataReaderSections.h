// The parts of the "user_data" reader that its source files share, and nothing else includes:
// the value readers, the stage one answer builds, and the reader whose sections live in
// CUserDataReader*.cpp (CUserDataReader.cpp holds the section order and the commit step).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "engine/time/DateTime.h"

namespace user_data_reader {

using nlohmann::json;

// Thrown by a section that cannot be read: nothing of the answer is applied.
struct Unreadable {
  std::string what;
};

[[noreturn]] void Fail(std::string what);

// --- Value kinds: numbers may come as JSON numbers or as texts; what does not read is 0 ---
std::string Text(const json& v);
int Int(const json& v);
std::int64_t Long(const json& v);
float Float(const json& v);
inline bool Flag(const json& v) { return Int(v) != 0; }

inline bool Has(const json& obj, const char* key) { return obj.is_object() && obj.contains(key); }
// The sub-key's value, or null (reads as 0 or "") when absent.
const json& Sub(const json& obj, const char* key);
inline int IntOf(const json& obj, const char* key) { return Int(Sub(obj, key)); }
inline std::int64_t LongOf(const json& obj, const char* key) { return Long(Sub(obj, key)); }
inline std::string TextOf(const json& obj, const char* key) { return Text(Sub(obj, key)); }
// The sub-key's array or object; anything else makes the answer unreadable.
const json& ArrayOf(const json& obj, const char* key);
const json& ObjectOf(const json& obj, const char* key);

// A server time in Unix seconds; a time the clock cannot hold makes the answer unreadable.
engine::DateTime TimeOf(std::int64_t seconds, const char* key);
// The same check for a time kept as its seconds (card ends, ban ends).
std::int64_t TimeSecondsOf(std::int64_t seconds, const char* key);
// A span of seconds cut toward zero to an int; a span an int cannot hold makes the answer
// unreadable.
int WholeSeconds(double seconds, const char* what);

double DeviceUtcNow();
inline bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Field writes to table rows, kept aside until the commit. Only the columns the reader
// writes are staged; every other column is read from the row itself.
struct HeroWrite {
  std::optional<bool> isCollection, isNew;
  std::optional<int> nGetStatus, nFusionStatus, nMileage, nProductId;
};
struct StageWrite {
  std::optional<bool> isClear;
  std::optional<int> nStar, nPiece;
};

// Everything one answer would change.
struct Stage {
  UserInfo info;
  bool firstLogin = false;
  int heroVersion = 0;
  std::unordered_map<int, HeroWrite> heroes;
  bool mileageReset = false;
  std::vector<std::string> skinsGot;
  std::unordered_map<int, StageWrite> stages;
  std::optional<int> potentialCut;
  std::vector<std::pair<int, float>> grades;
  std::optional<int> currentNormal, currentHard, currentHell;
  std::vector<std::function<void()>> calls;  // service calls in the order they arose
};

// Reads one answer section by section into the stage, then commits it.
class Reader {
 public:
  Reader(CUserData& owner, CGameData& tables, const json& root, const json& ud);

  // Every section in its fixed order; throws Unreadable (or a JSON error) and changes
  // nothing of the live model.
  void Read();
  // Applies the stage: the record, the table writes, then the service calls in order.
  void Commit();

 private:
  UserInfo& I() { return st_.info; }

  // The staged large containers, copied from the live record on first change.
  template <class Map>
  Map& Load(bool& loaded, Map& staged, const Map& live) {
    if (!loaded) {
      staged = live;
      loaded = true;
    }
    return staged;
  }
  OrderedMap<int, MyHeroInfo>& Heroes() {
    return Load(loaded_.heroes, st_.info.heroList, owner_.userInfoData.heroList);
  }
  OrderedMap<std::string, int>& Items() { return Load(loaded_.items, st_.info.itemList, owner_.userInfoData.itemList); }
  OrderedMap<int, int>& Options() { return Load(loaded_.options, st_.info.optionList, owner_.userInfoData.optionList); }
  OrderedMap<int, UniqueWeapon>& Weapons() {
    return Load(loaded_.weapons, st_.info.weaponList, owner_.userInfoData.weaponList);
  }
  // The heroes as this answer has them so far, without copying.
  const OrderedMap<int, MyHeroInfo>& HeroesView() const {
    return loaded_.heroes ? st_.info.heroList : owner_.userInfoData.heroList;
  }
  bool Present(const char* key) const { return Has(ud_, key); }
  const json& V(const char* key) const { return Sub(ud_, key); }

  // Queues a service call for the commit; an empty hook makes no call.
  template <class F, class... A>
  void Call(const F& hook, A... args) {
    if (!hook) return;
    st_.calls.push_back([hook, args...] { hook(args...); });
  }

  std::string L(const std::string& key) const;
  engine::DateTime ServerTime() const;
  // The staged view of a hero row's written columns.
  bool HeroIsCollection(int id, const HeroBaseInfo& row) const;
  const HeroBaseInfo* HeroRow(int id) const;
  // The inventory id when the hero is held and not a rental past its hour, else 0.
  int ExistingHero(int invenId) const;

  // --- Account (CUserDataReaderAccount.cpp) ---
  void MissingContainers();
  void AccountKeys();
  void SetTimeGap();
  void StaminaBlock();
  void TutorialBackup(const std::string& text);
  std::shared_ptr<QuestInfo> QuestRow(const std::string& id) const;
  void Quests();
  void GuildAndTokens();
  void RelayAndBeginner();

  // --- Possessions, teams, stages and the collection (CUserDataReaderPossessions.cpp) ---
  void Possessions();
  void Hero(const json& e);
  void Teams();
  void FillSlots(std::vector<int>& team, std::size_t first, std::size_t count, const json& e);
  void Team(const json& e);
  int WalkStages(StageLevel level, int n, bool skipChapter100);
  void StageProgress();
  void Collection();

  // --- Notices and alerts (CUserDataReaderNotices.cpp) ---
  void Announcements();
  void SwitchPush(bool& field, bool on, const char* tag);
  void Banner(std::string text, bool important);
  const HeroBaseInfo& NeedHeroRow(int id) const;
  void Alert(const json& e);

  // --- Training, cards, VIP and restrictions (CUserDataReaderTraining.cpp) ---
  void Training();
  void CardTag(std::int64_t& field, const char* key, const char* tag);
  void CardsAndWorld();
  void VipAndRestrictions();
  void Restriction(int t);

  CUserData& owner_;
  const UserDataServices& services_;
  CGameData& tables_;
  const json& root_;
  const json& ud_;
  Stage st_;
  struct {
    bool heroes = false, items = false, options = false, weapons = false;
  } loaded_;
};

}  // namespace user_data_reader
