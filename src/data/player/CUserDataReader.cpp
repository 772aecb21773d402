// The "user_data" reader. An answer is read section by section, in the fixed order below,
// into a staged copy: a copy of the account record, the writes meant for the static tables
// and the service calls in the order they arise. Only when every section has read is the
// stage committed: the record replaces the account, the table writes are made and the
// service calls run. A section that cannot be read throws Unreadable and nothing of the
// answer is applied, so a retried answer cannot append to a list twice.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/TrainingClock.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using nlohmann::json;

namespace {

struct Unreadable {
  std::string what;
};

[[noreturn]] void Fail(std::string what) { throw Unreadable{std::move(what)}; }

// --- Value kinds: numbers may come as JSON numbers or as texts ---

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
bool Flag(const json& v) { return Int(v) != 0; }

bool Has(const json& obj, const char* key) { return obj.is_object() && obj.contains(key); }
// The sub-key's value, or null (reads as 0 or "") when absent.
const json& Sub(const json& obj, const char* key) {
  static const json kNull;
  if (!obj.is_object()) return kNull;
  auto it = obj.find(key);
  return it == obj.end() ? kNull : *it;
}
int IntOf(const json& obj, const char* key) { return Int(Sub(obj, key)); }
std::int64_t LongOf(const json& obj, const char* key) { return Long(Sub(obj, key)); }
std::string TextOf(const json& obj, const char* key) { return Text(Sub(obj, key)); }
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

double DeviceUtcNow() { return engine::WallClock::UtcNow(); }

std::optional<TrainingType> TrainingTypeFromName(const std::string& name) {
  static const std::pair<const char*, TrainingType> kNames[] = {
      {"EXP", TrainingType::EXP},         {"EXP_1", TrainingType::EXP_1},
      {"EXP_2", TrainingType::EXP_2},     {"EXP_3", TrainingType::EXP_3},
      {"FUSION", TrainingType::FUSION},   {"EVOLUTION", TrainingType::EVOLUTION},
      {"UPGRADE", TrainingType::UPGRADE}, {"SKILL", TrainingType::SKILL},
      {"LEADER", TrainingType::LEADER},   {"LIMIT_BREAK", TrainingType::LIMIT_BREAK},
      {"PRISM", TrainingType::PRISM},     {"MAX_EXP", TrainingType::MAX_EXP},
      {"MAX_FUSION", TrainingType::MAX_FUSION}, {"NONE", TrainingType::NONE}};
  for (const auto& [n, t] : kNames) {
    if (name == n) return t;
  }
  return std::nullopt;
}
std::string TrainingTypeName(TrainingType type) {
  static const char* kNames[] = {"EXP",     "EXP_1",  "EXP_2",       "EXP_3", "FUSION",  "EVOLUTION",  "UPGRADE",
                                 "SKILL",   "LEADER", "LIMIT_BREAK", "PRISM", "MAX_EXP", "MAX_FUSION", "NONE"};
  const int i = static_cast<int>(type);
  return (i >= 0 && i < 14) ? kNames[i] : "NONE";
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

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

class Reader {
 public:
  Reader(CUserData& owner, CGameData& tables, const json& root, const json& ud)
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

  void Read() {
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

  void Commit() {
    UserInfo& live = owner_.userInfoData;
    if (!loaded_.heroes) st_.info.heroList = std::move(live.heroList);
    if (!loaded_.items) st_.info.itemList = std::move(live.itemList);
    if (!loaded_.options) st_.info.optionList = std::move(live.optionList);
    if (!loaded_.weapons) st_.info.weaponList = std::move(live.weaponList);
    live = std::move(st_.info);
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
  OrderedMap<int, MyHeroInfo>& Heroes() { return Load(loaded_.heroes, st_.info.heroList, owner_.userInfoData.heroList); }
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

  std::string L(const std::string& key) const {
    if (services_.localize) return services_.localize(key);
    return engine::ui::Localization::Get(key);
  }

  engine::DateTime ServerTime() const {
    return engine::DateTime::FromUnixSeconds(DeviceUtcNow()).AddWholeSeconds(st_.info.nTimeGap);
  }
  // The staged view of a hero row's written columns.
  bool HeroIsCollection(int id, const HeroBaseInfo& row) const {
    auto it = st_.heroes.find(id);
    return (it != st_.heroes.end() && it->second.isCollection) ? *it->second.isCollection : row.isCollection;
  }
  const HeroBaseInfo* HeroRow(int id) const {
    auto* row = tables_.dicHeroDesc.Find(id);
    return row ? row->get() : nullptr;
  }
  // The inventory id when the hero is held and not a rental past its hour, else 0.
  int ExistingHero(int invenId) const {
    const MyHeroInfo* hero = HeroesView().Find(invenId);
    if (!hero) return 0;
    if (hero->nSubStat3 != 0) {
      const auto eventTime = ServerTime().AddHours(9);
      if (CUtils::DateStampOf(eventTime) >= hero->nSubStat3) return 0;
    }
    return invenId;
  }

  // 1. Containers the account may lack are created empty.
  void MissingContainers() {
    auto size = [](std::vector<int>& team, std::size_t n) {
      if (team.empty()) team.assign(n, 0);
    };
    UserInfo& u = I();
    size(u.nHeroArenaTeamList, 6);
    size(u.nHeroArenaTeamList_2, 6);
    size(u.nHeroArenaTeamList_3, 6);
    size(u.nHeroPVPTeamList, 5);
    size(u.nHeroPVPTeamList_2, 6);
    size(u.nHeroPVPTeamList_3, 6);
    size(u.nHeroInfinityTeamList, 5);
    size(u.nHeroGuildWarTeamList, 5);
    size(u.nHeroGuildWarTeamList_2, 5);
    size(u.nHeroGuildWarTeamList_3, 5);
    size(u.nHeroLostTeamList, 5);
    size(u.nHeroMazeTeamList, 5);
    size(u.nHeroAWarTeamList, 15);
    size(u.nHeroSkyArenaTeamList, 9);
    size(u.nHeroFMatchTeamList, 5);
    size(u.nHeroSancTeamList, 5);
    size(u.nHeroSancTeamList_2, 5);
    size(u.nHeroSancTeamList_3, 5);
    if (u.strTutorialDone.empty()) {
      u.strTutorialDone = std::string(50, '0');
      u.nStoryDone = 0;
    }
    if (u.strTutorialDone2.empty()) u.strTutorialDone2 = std::string(50, '0');
  }

  // 2. Account, clock and stamina keys, then the tutorial backup.
  void AccountKeys() {
    UserInfo& u = I();
    if (Present("USER_ID")) {
      const std::int64_t id = Long(V("USER_ID"));
      if (id != u.nUserId) {
        const std::string text = Text(V("USER_ID"));
        Call(services_.setOfferwallUserId, text);
        Call(services_.setPushTag, std::string("uid"), text);
        u.nUserId = id;
      }
    }
    if (Present("NOW")) SetTimeGap();
    if (Present("NAME")) {
      const std::string name = Text(V("NAME"));
      if (Present("COLOR")) {
        u.nColor = Int(V("COLOR"));
        u.strName = CUtils::GetColoredName(name, u.nColor);
      } else {
        u.strName = name;
        u.nColor = 0;
      }
      u.strRealName = name;
    }
    if (Present("EXP")) u.nExp = Int(V("EXP"));
    if (Present("LEVEL")) {
      const int level = Int(V("LEVEL"));
      const bool changed = level != u.nLevel;
      if (changed) Call(services_.setOfferwallUserLevel, level);
      u.nLevel = level;
      if (changed && level == 5) Call(services_.sendAttributionEvent, std::string("LEVEL_UP"), std::string());
    }
    if (Present("COINS")) u.nCoins = Long(V("COINS"));
    if (Present("GEMS")) u.nGems = Int(V("GEMS"));
    if (Present("PURCHASE_COINS")) u.nPaidCoins = Int(V("PURCHASE_COINS"));
    if (Present("PURCHASE_GEMS")) u.nPaidGems = Int(V("PURCHASE_GEMS"));
    if (Present("COST")) u.nCost = Int(V("COST"));
    if (Present("MANA")) u.nMana = Int(V("MANA"));
    if (Present("MAX_STAMINA")) u.nMaxStamina = Int(V("MAX_STAMINA"));
    if (Present("FRIEND_COUNT")) u.nFriendCount = Int(V("FRIEND_COUNT"));
    if (Present("REFRESH_STAMINA")) StaminaBlock();
    if (Present("MAX_INVEN")) u.nMaxInven = Int(V("MAX_INVEN"));
    if (Present("MAX_WEAPON")) u.nMaxWeapon = Int(V("MAX_WEAPON"));
    if (Present("FRIENDSHIP_POINT")) u.nFriendshipPoint = Int(V("FRIENDSHIP_POINT"));
    if (Present("CURRENT_FRIENDS_COUNT")) {
      u.nCurrentFriendsCount = Int(V("CURRENT_FRIENDS_COUNT"));
      Call(services_.setOfferwallFriendCount, u.nCurrentFriendsCount);
    }
    if (Present("NEW_MESSAGE")) u.nNewMessageCount = Int(V("NEW_MESSAGE"));
    if (Present("MISSION_COUNT")) u.nMissionClearCount = Int(V("MISSION_COUNT"));
    if (Present("HELPER_COUNT")) u.nHelperCount = Int(V("HELPER_COUNT"));
    if (Present("HELPER_POINTS")) u.nHelperPoints = Int(V("HELPER_POINTS"));
    if (Present("LEADER")) u.nRepresentativeHeroId = Int(V("LEADER"));
    if (Present("backupData")) TutorialBackup(Text(V("backupData")));
  }

  void SetTimeGap() {
    const double now = static_cast<double>(Int(V("NOW")));
    I().nTimeGap = static_cast<std::int64_t>(std::trunc(now - DeviceUtcNow()));
  }

  void StaminaBlock() {
    UserInfo& u = I();
    if (Present("CURRENT_STAMINA")) u.nCurrentStamina = Int(V("CURRENT_STAMINA"));
    if (!Present("STAMINA_SETTIME")) return;
    u.nStaminaSetTime = Int(V("STAMINA_SETTIME"));
    if (!Present("NOW")) return;
    const int cool = Present("COOL_TIME") ? Int(V("COOL_TIME")) : 0;
    const int now = Int(V("NOW"));
    const int dest = u.nStaminaSetTime;
    const int maxStamina = u.nMaxStamina;
    st_.calls.push_back(
        [now, dest, maxStamina, cool] { CTimerManager::Instance().SetupStaminaChargeTimer(now, dest, maxStamina, cool); });
    SetTimeGap();
  }

  static std::string TutorialBits(const std::string& part) {
    std::uint64_t v = static_cast<std::uint64_t>(CUtils::ParseLong(part));
    std::string bits;
    while (v) {
      bits.insert(bits.begin(), static_cast<char>('0' + (v & 1)));
      v >>= 1;
    }
    if (bits.size() < 50) bits.insert(0, 50 - bits.size(), '0');
    return bits;
  }

  void TutorialBackup(const std::string& text) {
    UserInfo& u = I();
    if (text.empty()) {
      u.strTutorialDone = std::string(50, '0');
      u.strTutorialDone2 = std::string(50, '0');
      u.nStoryDone = 0;
      return;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
      const std::size_t at = text.find('_', start);
      parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
      if (at == std::string::npos) break;
      start = at + 1;
    }
    if (parts.size() < 2) Fail("\"backupData\" has no \"_\"");
    u.strTutorialDone = TutorialBits(parts[0]);
    u.nStoryDone = CUtils::ParseInt(parts[1]);
    u.strTutorialDone2 = parts.size() >= 3 ? TutorialBits(parts[2]) : std::string(50, '0');
  }

  // 3. Quests and the tutorial flag.
  std::shared_ptr<QuestInfo> QuestRow(const std::string& id) const {
    if (!id.empty() && (id[0] == 'M' || id[0] == 'S')) {
      auto& table = id[0] == 'M' ? tables_.dicMainQuestData : tables_.dicSubQuestData;
      auto* row = table.Find(id);
      if (!row) Fail("quest \"" + id + "\" is not in its table");
      return *row;
    }
    auto row = std::make_shared<QuestInfo>();
    if (!id.empty() && (id[0] == 'T' || id[0] == 'L')) row->strId = id;
    return row;
  }

  void Quests() {
    const json& list = V("questList");
    if (!Present("questList") || !list.is_array()) return;
    UserInfo& u = I();
    u.questList.clear();
    for (const json& e : list) {
      UserQuest q;
      q.questInfo = QuestRow(TextOf(e, "QUEST_ID"));
      const int goal = q.questInfo->nMissionGoal;
      q.nData = std::min(std::max(IntOf(e, "QUEST_DATA"), -999), goal);
      if (q.nData == -2) {
        q.nStatus = QuestStatus::PENDING;
      } else if (q.nData == -1) {
        q.nStatus = QuestStatus::NEW;
      } else {
        q.nStatus = q.nData < goal ? QuestStatus::PROGRESS : QuestStatus::COMPLETE;
      }
      u.questList.push_back(std::move(q));
    }
    const UserQuest* main = nullptr;
    for (const auto& q : u.questList) {
      if (q.questInfo && StartsWith(q.questInfo->strId, "M")) main = &q;
    }
    if (main && main->questInfo->nQuestType == QuestType::TUTORIAL) {
      u.isTutorial = true;
    } else {
      // Without a main quest the flag follows "STATUS" alone.
      u.isTutorial = Present("STATUS") && Int(V("STATUS")) == 0;
    }
  }

  // 4. Option cards, items, weapons, groups, bosses, heroes, skins and mileage.
  void Possessions() {
    UserInfo& u = I();
    if (Present("optionList") && V("optionList").is_array()) {
      for (const json& e : V("optionList")) Options().Set(IntOf(e, "OPTION_ID"), IntOf(e, "OPTION_CNT"));
    }
    if (Present("deleteOptionList")) {
      for (const json& id : ArrayOf(ud_, "deleteOptionList")) Options().Remove(Int(id));
    }
    if (Present("itemList") && V("itemList").is_array()) {
      for (const json& e : V("itemList")) Items().Set(TextOf(e, "ITEM_ID"), IntOf(e, "ITEM_CNT"));
    }
    if (Present("weaponList") && V("weaponList").is_array()) {
      for (const json& e : V("weaponList")) {
        UniqueWeapon w;
        w.nId = IntOf(e, "WEAPON_ID");
        w.nHeroId = IntOf(e, "HERO");
        w.nLevel = IntOf(e, "LEVEL");
        w.nMainType = IntOf(e, "MAIN_TYPE");
        w.nMainStat = IntOf(e, "MAIN_VALUE");
        w.nSubType = IntOf(e, "SUB_TYPE");
        w.fSubStat = Float(Sub(e, "SUB_VALUE"));
        w.isView = Flag(Sub(e, "IS_VIEW"));
        Weapons().Set(w.nId, w);
      }
    }
    if (Present("newbieList") && V("newbieList").is_array()) {
      for (const json& e : V("newbieList")) u.groupList.push_back(IntOf(e, "BOOSTER_TYPE"));
    }
    if (Present("bossList") && V("bossList").is_array()) {
      for (const json& e : V("bossList")) u.bossList.push_back(IntOf(e, "STAGE_ID"));
    }
    if (Has(root_, "del_weapons")) {
      for (const json& id : ArrayOf(root_, "del_weapons")) Weapons().Remove(Int(id));
    }
    if (Present("weaponHeroesList")) {
      for (const json& id : ArrayOf(ud_, "weaponHeroesList")) {
        const int heroId = Int(id);
        if (!u.weaponHeroList.Contains(heroId)) u.weaponHeroList.Add(heroId, 1);
      }
    }
    if (Present("invenList")) {
      for (const json& e : ArrayOf(ud_, "invenList")) Hero(e);
    }
    if (Present("imageList") && V("imageList").is_array()) {
      for (const json& e : V("imageList")) {
        std::string key = std::to_string(IntOf(e, "HERO")) + "_" + std::to_string(IntOf(e, "IMAGE"));
        if (tables_.dicHeroSkinData.Contains(key)) st_.skinsGot.push_back(std::move(key));
      }
    }
    if (Present("mileage_hero")) {
      const json& list = ArrayOf(ud_, "mileage_hero");
      st_.mileageReset = true;
      for (auto& [id, w] : st_.heroes) w.nMileage.reset();
      for (const json& e : list) {
        const int id = IntOf(e, "hero_no");
        if (!HeroRow(id)) continue;
        HeroWrite& w = st_.heroes[id];
        w.nMileage = IntOf(e, "blessing_powder");
        w.nProductId = IntOf(e, "product_id");
      }
    }
    if (Present("deleteList")) {
      for (const json& id : ArrayOf(ud_, "deleteList")) Heroes().Remove(Int(id));
    }
  }

  void Hero(const json& e) {
    const int id = IntOf(e, "INVEN_ID");
    MyHeroInfo* hero = Heroes().Find(id);
    if (!hero) {
      MyHeroInfo fresh;
      fresh.nId = id;
      fresh.nHeroId = IntOf(e, "ITEM_ID");
      fresh.isTraining = false;
      hero = &Heroes().Set(id, fresh);
    }
    hero->nExp = IntOf(e, "EXP");
    hero->nFusionCount = IntOf(e, "FUSION_COUNT");
    hero->nSkinCount = IntOf(e, "SKIN");
    hero->nType = 1;
    hero->nActiveSkillLevel = IntOf(e, "ACTIVE_SKILL");
    hero->nLeaderSkillLevel = IntOf(e, "LEADER_SKILL");
    hero->nOption1 = IntOf(e, "OP_1");
    hero->nOption2 = IntOf(e, "OP_2");
    hero->nOption3 = IntOf(e, "OP_3");
    hero->nOption4 = IntOf(e, "OP_4");
    hero->isLock = Flag(Sub(e, "ITEM_LOCK"));
    if (Has(e, "IMAGE")) hero->nType = IntOf(e, "IMAGE");
    if (Has(e, "HERO_ETC_1")) {
      hero->nSubStat1 = IntOf(e, "HERO_ETC_1");
      hero->strSubStat2 = TextOf(e, "HERO_ETC_2");
      hero->nSubStat3 = IntOf(e, "HERO_ETC_3");
    }
  }

  // 5. Current teams and team slots.
  void Teams() {
    UserInfo& u = I();
    if (Present("CURRENT_TEAM")) u.nCurrentTeam = std::clamp(Int(V("CURRENT_TEAM")), 1, 5);
    if (Present("CURRENT_TEAM_LIST")) {
      const json& c = ObjectOf(ud_, "CURRENT_TEAM_LIST");
      if (Has(c, "BASE_TEAM")) u.nCurrentTeam = std::clamp(IntOf(c, "BASE_TEAM"), 1, 5);
      if (Has(c, "BATTLE_TEAM")) u.nCurrentPVPTeam = std::clamp(IntOf(c, "BATTLE_TEAM"), 9, 11);
      if (Has(c, "ARENA_TEAM")) u.nCurrentArenaTeam = std::clamp(IntOf(c, "ARENA_TEAM"), 6, 13);
      if (Has(c, "GBATTLE_TEAM")) u.nCurrentGuildWarTeam = std::clamp(IntOf(c, "GBATTLE_TEAM"), 7, 15);
      if (Has(c, "SANC_TEAM")) u.nCurrentSancTeam = std::clamp(IntOf(c, "SANC_TEAM"), 16, 18);
    }
    if (Present("teamList")) {
      for (const json& e : ArrayOf(ud_, "teamList")) Team(e);
    }
    if (Present("trainingBooster") && V("trainingBooster").is_object()) {
      const json& b = V("trainingBooster");
      auto booster = std::make_shared<TrainingBooster>();
      booster->nBoosterType = IntOf(b, "BOOSTER_TYPE");
      booster->nStartTime = engine::DateTime::FromUnixSeconds(LongOf(b, "STIME"));
      booster->nEndTime = engine::DateTime::FromUnixSeconds(LongOf(b, "ETIME"));
      u.trainingBooster = std::move(booster);
    }
  }

  void FillSlots(std::vector<int>& team, std::size_t first, std::size_t count, const json& e) {
    for (std::size_t n = 0; n < count && first + n < team.size(); ++n) {
      const std::string key = "INDEX_" + std::to_string(n + 1);
      team[first + n] = ExistingHero(IntOf(e, key.c_str()));
    }
  }
  void NewTeam(std::vector<int>& team, std::size_t slots, const json& e) {
    team.assign(slots, 0);
    FillSlots(team, 0, slots, e);
  }

  void Team(const json& e) {
    UserInfo& u = I();
    const int id = IntOf(e, "TEAM_ID");
    switch (id) {
      case 1: NewTeam(u.nHeroTeamList_1, 4, e); break;
      case 2: NewTeam(u.nHeroTeamList_2, 4, e); break;
      case 3: NewTeam(u.nHeroTeamList_3, 4, e); break;
      case 4: NewTeam(u.nHeroTeamList_4, 4, e); break;
      case 5: NewTeam(u.nHeroTeamList_5, 4, e); break;
      case 6: NewTeam(u.nHeroArenaTeamList, 6, e); break;
      case 7: NewTeam(u.nHeroGuildWarTeamList, 5, e); break;
      case 8: NewTeam(u.nHeroInfinityTeamList, 5, e); break;
      case 9: NewTeam(u.nHeroPVPTeamList, 5, e); break;
      case 10: NewTeam(u.nHeroPVPTeamList_2, 5, e); break;
      case 11: NewTeam(u.nHeroPVPTeamList_3, 5, e); break;
      case 12: NewTeam(u.nHeroArenaTeamList_2, 6, e); break;
      case 13: NewTeam(u.nHeroArenaTeamList_3, 6, e); break;
      case 14: NewTeam(u.nHeroGuildWarTeamList_2, 5, e); break;
      case 15: NewTeam(u.nHeroGuildWarTeamList_3, 5, e); break;
      case 16: NewTeam(u.nHeroSancTeamList, 5, e); break;
      case 17: NewTeam(u.nHeroSancTeamList_2, 5, e); break;
      case 18: NewTeam(u.nHeroSancTeamList_3, 5, e); break;
      case 19:
        u.nHeroSkyArenaTeamList.assign(9, 0);
        FillSlots(u.nHeroSkyArenaTeamList, 0, 3, e);
        break;
      case 20:
      case 21:
        if (u.nHeroSkyArenaTeamList.size() < 9) u.nHeroSkyArenaTeamList.resize(9, 0);
        FillSlots(u.nHeroSkyArenaTeamList, static_cast<std::size_t>(id - 19) * 3, 3, e);
        break;
      case 201:
        u.nHeroAWarTeamList.assign(15, 0);
        FillSlots(u.nHeroAWarTeamList, 0, 5, e);
        break;
      case 202:
      case 203:
        if (u.nHeroAWarTeamList.size() < 15) u.nHeroAWarTeamList.resize(15, 0);
        FillSlots(u.nHeroAWarTeamList, static_cast<std::size_t>(id - 201) * 5, 5, e);
        break;
      default: break;
    }
  }

  // Stage progress walks and the clear list.
  static bool NormalOrBonus(const StageInfo& s) {
    return s.nStageType == StageType::NORMAL || s.nStageType == StageType::BONUS;
  }

  int WalkStages(StageLevel level, int n, bool skipChapter100) {
    std::optional<int> current;
    for (const auto& [id, row] : tables_.dicStageData) {
      if (row->nStageLevel != level || !NormalOrBonus(*row)) continue;
      if (row->nId <= n) {
        st_.stages[row->nId].isClear = true;
      } else {
        st_.stages[row->nId].isClear = false;
        if (!current && !(skipChapter100 && row->nChapterId == 100)) current = row->nId;
      }
    }
    return current ? *current : n - (n % 1000) + 1011;
  }

  void StageProgress() {
    if (Present("NORMAL_STAGE")) st_.currentNormal = WalkStages(StageLevel::NORMAL, Int(V("NORMAL_STAGE")), true);
    if (Present("HARD_STAGE")) st_.currentHard = WalkStages(StageLevel::HARD, Int(V("HARD_STAGE")), false);
    if (Present("HELL_STAGE")) st_.currentHell = WalkStages(StageLevel::HELL, Int(V("HELL_STAGE")), false);
    if (Present("clearList")) {
      for (const json& e : ArrayOf(ud_, "clearList")) {
        const int id = IntOf(e, "STAGE_ID");
        auto* row = tables_.dicStageData.Find(id);
        if (!row) continue;
        StageWrite& w = st_.stages[id];
        w.isClear = true;
        w.nStar = IntOf(e, "STAR");
        const int cnt = IntOf(e, "CNT");
        if (cnt != 3) {
          w.nPiece = cnt;
          if (NormalOrBonus(**row)) {
            const int first = (*row)->nChapterId * 10 + 1;
            if (!tables_.dicStageData.Contains(first)) Fail("chapter stage " + std::to_string(first) + " is missing");
            st_.stages[first].nPiece = cnt;
          }
        }
      }
      I().isClearList = true;
    }
  }

  // 6. Collection marks and the version cuts of the hero and potential tables.
  void Collection() {
    if (Present("collectionHeroList") && V("collectionHeroList").is_array()) {
      for (const json& e : V("collectionHeroList")) {
        const int id = IntOf(e, "ITEM_ID");
        if (!HeroRow(id)) continue;
        HeroWrite& w = st_.heroes[id];
        w.nGetStatus = IntOf(e, "NEW");
        w.nFusionStatus = IntOf(e, "FUSION");
      }
    }
    if (Present("HERO_VERSION")) {
      const int v = Int(V("HERO_VERSION"));
      st_.heroVersion = v;
      for (const auto& [id, row] : tables_.dicHeroDesc) {
        if (row->nVersion > v) st_.heroes[id].isCollection = false;
      }
    }
    if (Present("HERO_PVERSION")) {
      const int v = Int(V("HERO_PVERSION"));
      st_.potentialCut = st_.potentialCut ? std::min(*st_.potentialCut, v) : v;
    }
  }

  // 7. Events, versions, push switches, purchases, notices and alerts.
  void Announcements() {
    UserInfo& u = I();
    if (Present("eventList") && V("eventList").is_array()) {
      u.eventList.clear();
      for (const json& e : V("eventList")) {
        if (!e.is_object()) continue;
        const auto type = GameEventTypeFromName(TextOf(e, "OPTION_KEY"));
        if (!type) continue;
        EventInfo info;
        info.nId = IntOf(e, "NO");
        info.nEventType = *type;
        info.nSDate = IntOf(e, "STIME");
        info.nEDate = IntOf(e, "ETIME");
        info.nSTime = IntOf(e, "OPTION_STIME");
        info.nETime = IntOf(e, "OPTION_ETIME");
        info.nDays = IntOf(e, "OPTION_DAY");
        info.strValue1 = TextOf(e, "OPTION_VALUE1");
        info.strValue2 = TextOf(e, "OPTION_VALUE2");
        u.eventList.push_back(std::move(info));
      }
    }
    if (Present("systemVersion")) {
      const json& s = ObjectOf(ud_, "systemVersion");
      if (Has(s, "EVENT")) u.nEventVersion = IntOf(s, "EVENT");
      const int reset = IntOf(s, "RESET");
      if (u.nServerResetVersion == 0) {
        u.nResetVersion = 0;
        u.nServerResetVersion = reset;
      }
      if (reset != u.nServerResetVersion) u.nResetVersion = (reset - u.nServerResetVersion >= 10) ? 2 : 1;
    }
    if (Present("pushInfo")) {
      const json& p = ObjectOf(ud_, "pushInfo");
      SwitchPush(u.isEventNoti, IntOf(p, "EVENT_PUSH") == 1, "e_push");
      const bool eventOn = u.isEventNoti;
      Call(services_.setOfferwallCohort, 1, std::string(eventOn ? "PUSH_ON" : "PUSH_OFF"));
      SwitchPush(u.isGuildNoti, IntOf(p, "GUILD_PUSH") == 1, "g_push");
      SwitchPush(u.isPVPNoti, IntOf(p, "PVP_PUSH") == 1, "p_push");
      u.isFriendNoti = IntOf(p, "FRIEND_PUSH") == 2;
    }
    if (Present("EVENT_PURCHASE_BONUS")) u.nPurchaseEventNo = Int(V("EVENT_PURCHASE_BONUS"));
    if (Present("epurchasedList")) {
      u.eventPurchasedList.clear();
      for (const json& e : ArrayOf(ud_, "epurchasedList")) {
        PurchasedPackageInfo p;
        p.strKey = TextOf(e, "PURCHASE_KEY");
        p.nEventNo = IntOf(e, "EVENT_NO");
        p.nEtc = IntOf(e, "ETC");
        p.nETime = IntOf(e, "ETIME");
        u.eventPurchasedList.push_back(std::move(p));
      }
      for (const char* key : {"BEGINNER", "POPTION", "MASTER", "MASTER_2", "MASTER_3"}) {
        const bool held = std::any_of(u.eventPurchasedList.begin(), u.eventPurchasedList.end(),
                                      [key](const PurchasedPackageInfo& p) { return p.strKey == key; });
        Call(services_.setOfferwallTag, std::string("P_") + key, held);
      }
    }
    if (Present("notiList") && V("notiList").is_array()) {
      std::string text;
      bool first = true;
      for (const json& e : V("notiList")) {
        if (!first) text += "\n\n";
        text += Text(e);
        first = false;
      }
      if (!V("notiList").empty()) Call(services_.queueNotice, text);
    }
    if (Present("alertList") && V("alertList").is_array()) {
      for (const json& e : V("alertList")) Alert(e);
    }
  }

  // Stores a push switch; the tag follows only while the push service runs (checked at
  // the commit, after any start the same answer asks for).
  void SwitchPush(bool& field, bool on, const char* tag) {
    field = on;
    if (!services_.setPushTag) return;
    const UserDataServices& s = services_;
    std::string key = tag;
    st_.calls.push_back([&s, key, on] {
      if (s.isPushStarted && s.isPushStarted() && s.setPushTag) s.setPushTag(key, on ? "1" : "0");
    });
  }

  void Banner(std::string text, bool important) { Call(services_.addAlert, std::move(text), important); }

  const HeroBaseInfo& NeedHeroRow(int id) const {
    const HeroBaseInfo* row = HeroRow(id);
    if (!row) Fail("alert names hero row " + std::to_string(id) + " that does not exist");
    return *row;
  }

  void Alert(const json& e) {
    using engine::ui::Format;
    const std::string type = TextOf(e, "type");
    const auto val = [&e] { return IntOf(e, "val"); };
    const std::string valText = std::to_string(IntOf(e, "val"));
    static const std::pair<const char*, const char*> kCounted[] = {
        {"COINS", "ALERT_GET_COINS"}, {"FRIENDSHIP_POINT", "ALERT_GET_FPOINTS"}, {"INVEN", "ALERT_INVEN"},
        {"GEMS", "ALERT_GET_GEMS"},   {"STAMINA", "ALERT_STAMINA"},            {"GACHA_TICKET", "ALERT_GACHA_TICKET"}};
    for (const auto& [t, key] : kCounted) {
      if (type == t) return Banner(Format(L(key), val()), false);
    }
    static const std::pair<const char*, const char*> kResets[] = {{"RESET_INFINITY", "INFINITY_MODE"},
                                                                  {"RESET_ARENA", "ARENA_MODE"},
                                                                  {"RESET_SKY_ARENA", "SKY_ARENA_MODE"},
                                                                  {"RESET_EVENT_ARENA", "EVENT_ARENA_MODE"}};
    for (const auto& [t, mode] : kResets) {
      if (type == t) return Banner(Format(L("ALERT_MODETIME_REFRESH"), L(mode)), false);
    }
    if (type == "BATTLE_RESULT") {
      Banner(L("ALERT_BATTLE_RESULT"), false);
      return Call(services_.setAlertStatRefresh);
    }
    if (type == "SUB_MISSION") {
      Banner(Format(L("ALERT_SUB_MISSION"), L(Format("MISSION_TITLE_{0}", val()))), false);
      return Call(services_.setAlertRefresh);
    }
    if (type == "NEW_MESSAGE") {
      Banner(L("ALERT_NEW_MESSAGE"), false);
      return Call(services_.setAlertRefresh);
    }
    if (type == "OP") return Banner(Format(L("ALERT_GET_ITEM"), L("OPTION_CARD_INFO_TITLE_P"), val()), false);
    if (type == "HERO") {
      const MyHeroInfo* hero = HeroesView().Find(val());
      if (!hero) Fail("alert names held hero " + valText + " that does not exist");
      const HeroBaseInfo& row = NeedHeroRow(hero->nHeroId);
      return Banner(Format(L("ALERT_GET_HERO"), row.nRarity, row.strName), true);
    }
    if (type == "HERO_NEW" || type == "HERO_LEVEL" || type == "HERO_FUSION") {
      const int id = val();
      const HeroBaseInfo& row = NeedHeroRow(id);
      if (type == "HERO_NEW") st_.heroes[id].isNew = true;
      if (!HeroIsCollection(id, row)) return;
      const char* key = type == "HERO_NEW"     ? "ALERT_COLLECTION_GET_HERO"
                        : type == "HERO_LEVEL" ? "ALERT_COLLECTION_LEVEL_HERO"
                                               : "ALERT_COLLECTION_FUSION_HERO";
      return Banner(Format(L(key), row.nRarity, row.strName), true);
    }
    if (type == "SUPER_CHOICE") {
      const HeroBaseInfo& row = NeedHeroRow(val());
      return Call(services_.sendWorldMessage, Format("{0}@@{1}@@{2}", I().strName, row.nHeroId, row.nRarity), 15);
    }
    if (type == "JGACHA" || type == "VIP_UP") return;
    if (StartsWith(type, "DAILY_MISSION")) {
      I().isDailyQuestAlert = true;
      Banner(Format(L("ALERT_DAILY_MISSION"), Format(L(type), val())), false);
      return Call(services_.setAlertRefresh);
    }
    if (StartsWith(type, "J")) {
      const std::string id = type.substr(1);
      const std::string basic = "BASIC_HERO_NAME_" + id;
      const std::string name = engine::ui::Localization::Exists(basic) ? L(basic) : L("HERO_NAME_" + id);
      return Banner(Format(L("ALERT_GET_ITEM"), Format(L("ITEM_TITLE_J"), name), val()), false);
    }
    if (StartsWith(type, "P")) return Banner(Format(L("ALERT_GET_ITEM"), L("ITEM_TITLE_" + type), val()), false);
    if (StartsWith(type, "O")) {
      const int id = CUtils::ParseInt(type.substr(1));
      auto* row = tables_.dicOptionData.Find(id);
      if (!row) Fail("alert names option card " + type.substr(1) + " that does not exist");
      const std::string title = L(Format("HERO_OPTION_TITLE_{0:D3}", id / 100));
      const std::string name = Format("{0} {1}.{2}", title, L("BASIC_LV"), (*row)->nLevel);
      return Banner(Format(L("ALERT_GET_OPTIONCARD"), name), false);
    }
    Banner(L("ALERT_" + type), false);
  }

  // 8. Guild and tokens.
  void GuildAndTokens() {
    UserInfo& u = I();
    if (Present("GUILD_ID")) {
      const std::int64_t id = Long(V("GUILD_ID"));
      if (id != u.nGuildId) {
        Call(services_.setPushTag, std::string("guild"), Text(V("GUILD_ID")));
        u.nGuildId = id;
      }
    }
    if (Present("RANK")) u.nGuildRank = Int(V("RANK"));
    if (Present("LOGIN_TOKEN")) u.strLoginToken = Text(V("LOGIN_TOKEN"));
    if (Present("PROCESS_TOKEN")) u.strProcessToken = Text(V("PROCESS_TOKEN"));
  }

  // 9. Relay and beginner offers.
  void RelayAndBeginner() {
    UserInfo& u = I();
    const auto now = engine::DateTime::FromUnixSeconds(DeviceUtcNow());
    if (Present("relay_event")) {
      u.strEventRelayPackage = Text(V("relay_event"));
      u.dateEventRelayTime =
          u.strEventRelayPackage.empty() ? now : now.AddWholeSeconds(Int(V("relay_time")));
    }
    if (Present("BEGINNER_STATUS")) {
      u.nEventBeginner = Int(V("BEGINNER_STATUS"));
      if (u.nEventBeginner == 1) u.dateEventBeginner = now.AddWholeSeconds(Int(V("BEGINNER_TIME")));
    }
  }

  // 10. Training rooms, their booster credit, the finished count and the reminders.
  void Training() {
    if (!Present("trainingList")) return;
    const json& list = ArrayOf(ud_, "trainingList");
    UserInfo& u = I();
    u.trainingList.clear();
    u.nTrainingCompleteCount = 0;
    const engine::DateTime now = ServerTime();
    const TrainingBooster* booster = u.trainingBooster.get();
    for (const json& e : list) {
      TrainingRoom room;
      room.nRoomId = IntOf(e, "ROOM_NO");
      room.nRoomLv = IntOf(e, "ROOM_LV");
      room.nRoomStatus = IntOf(e, "TRAINING_STATUS");
      room.nBoosterEnd = IntOf(e, "BOOSTER_END");
      room.nStartTime = engine::DateTime::FromUnixSeconds(LongOf(e, "TRAINING_STIME"));
      room.nFinishTime = engine::DateTime::FromUnixSeconds(LongOf(e, "TRAINING_ETIME"));
      if (room.nRoomStatus != 0) {
        room.fRemindTime = training_clock::TimeLeft(room, booster, now);
        if (room.fRemindTime <= 0) {
          u.nTrainingCompleteCount += 1;
          room.fRemindTime = 0;
        }
        room.nHeroId = IntOf(e, "INVEN_ID");
        std::string name = TextOf(e, "TRAINING_TYPE");
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (StartsWith(name, "PRISM")) {
          const std::size_t at = name.find('_');
          if (at == std::string::npos) Fail("prism training \"" + name + "\" has no count");
          room.nCount = CUtils::ParseInt(name.substr(at + 1, name.find('_', at + 1) - at - 1));
          name = name.substr(0, at);
        } else if (StartsWith(name, "MAX_LEVEL")) {
          name = "MAX_EXP";
        } else if (StartsWith(name, "MAX_ENCHANT")) {
          name = "MAX_FUSION";
        }
        const auto type = TrainingTypeFromName(name);
        if (!type) Fail("training type \"" + name + "\" is unknown");
        room.nTrainingType = *type;
        if (HeroesView().Contains(room.nHeroId)) Heroes().Find(room.nHeroId)->isTraining = true;
      } else {
        room.nHeroId = 0;
        room.nTrainingType = TrainingType::NONE;
        room.fRemindTime = 0;
      }
      room.nMaxTime = static_cast<int>(room.nFinishTime.SecondsSince(room.nStartTime));
      u.trainingList.push_back(room);
    }
    for (std::size_t p = 1; p <= 9; ++p) {
      const std::string type = "TRAINING_ROOM_" + std::to_string(p);
      if (p <= u.trainingList.size()) {
        const TrainingRoom& room = u.trainingList[p - 1];
        if (room.nRoomStatus != 0 && room.fRemindTime > 0) {
          const int delay = static_cast<int>(training_clock::ReminderDelay(room, booster, now));
          Call(services_.addLocalNotification, type, delay, TrainingTypeName(room.nTrainingType));
          continue;
        }
      }
      Call(services_.delLocalNotification, type);
    }
  }

  // 11. Card end times with their tags, the login mark and the world.
  void CardTag(std::int64_t& field, const char* key, const char* tag) {
    const std::int64_t v = Long(V(key));
    if (v >= 1) field = v;
    if (field != 0) {
      const bool running = engine::DateTime::FromUnixSeconds(field) > ServerTime();
      Call(services_.setOfferwallTag, std::string(tag), running);
    }
  }

  void CardsAndWorld() {
    UserInfo& u = I();
    if (Present("MONTHLY_TIME")) CardTag(u.nMonthlyCardTime, "MONTHLY_TIME", "P_DAILY");
    if (Present("MONTHLY_PLUS_TIME")) CardTag(u.nMonthlyPlusCardTime, "MONTHLY_PLUS_TIME", "P_DAILY_PLUS");
    if (Present("WEEKLY_TIME")) u.nWeeklyCardTime = Long(V("WEEKLY_TIME"));
    if (Present("LOGIN_STATUS")) {
      Call(services_.startPush);
      st_.firstLogin = true;
    }
    if (Present("WORLD_ID")) {
      u.nWorldId = Int(V("WORLD_ID"));
      Call(services_.setOfferwallCohort, 2, "SERVER_" + std::to_string(u.nWorldId));
      Call(services_.setPushTag, std::string("server"), std::to_string(u.nWorldId));
    }
  }

  // 12. VIP, restrictions, the daily access reward and the hero grades.
  void VipAndRestrictions() {
    UserInfo& u = I();
    if (Present("vipData")) {
      const json& v = ObjectOf(ud_, "vipData");
      VIPInfoData& d = u.vipInfo;
      auto i = [&v](const char* k, int& f) {
        if (Has(v, k)) f = IntOf(v, k);
      };
      auto f = [&v](const char* k, float& field) {
        if (Has(v, k)) field = Float(Sub(v, k));
      };
      i("VIP", d.nLevel);
      i("POINT", d.nPoint);
      i("BX_2", d.nFreeBooster_2);
      i("BX_3", d.nFreeBooster_3);
      i("BX_5", d.nFreeBooster_5);
      i("BX_10", d.nFreeBooster_10);
      i("SH_CNT", d.nFreeBlackMarketRefresh);
      i("RE_STAMINA", d.nStaminaTime);
      f("BS_EXP", d.fStageExp);
      f("BS_COIN", d.fStageCoin);
      f("BS_BATTLE", d.fPVPBonus);
      f("BS_SELL", d.fHeroSellBonus);
      f("BS_INFINITY", d.fInfiniyBonus);
      f("TR_EXP", d.fTrainingExp);
    }
    if (Present("RETRICTION_TYPE")) Restriction(Int(V("RETRICTION_TYPE")));
    if (Present("eventDaily")) {
      const json& d = ObjectOf(ud_, "eventDaily");
      const int limit = IntOf(d, "DAILY_TYPE") == 1 ? 20 : 4;
      if (IntOf(d, "CURRENT_COUNT") >= 4 || IntOf(d, "MAX_COUNT") >= limit) {
        u.bSetAccessEvent = false;
      } else {
        const int seconds = IntOf(d, "REWARD_DATE");
        if (seconds == -10000) {
          u.bSetAccessEvent = false;
        } else {
          u.bSetAccessEvent = true;
          u.dateAccessEvent = engine::DateTime::FromUnixSeconds(DeviceUtcNow()).AddWholeSeconds(u.nTimeGap + seconds);
        }
      }
    }
    if (Present("grade_list")) {
      for (const json& e : ArrayOf(ud_, "grade_list")) st_.grades.emplace_back(IntOf(e, "HERO_NO"), Float(Sub(e, "GRADE")));
    }
  }

  void Restriction(int t) {
    UserInfo& u = I();
    u.nBanType = t;
    const std::int64_t expire = Long(V("RETRICTION_EXPIRE_TIME"));
    if (t == 1 || t == 3 || t == 4 || t == 5) {
      const auto local = static_cast<std::int64_t>(engine::WallClock::LocalOffsetSeconds(static_cast<double>(expire)));
      const std::string when = engine::DateTime::FromUnixSeconds(expire + local).Format("yyyy-MM-dd HH:mm");
      Call(services_.showRestriction, engine::ui::Format(L("USER_BAN_INFO_" + std::to_string(t)), when));
      u.nChatBan = 0;
    } else if (t == 2 || t == 6 || t == 7) {
      if (expire >= 1) u.nChatBan = expire;
    } else {
      u.nChatBan = 0;
    }
  }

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

}  // namespace

bool CUserData::LoadUserData(const json& root, const json& userData, std::string* error) {
  try {
    Reader reader(*this, CGameManager::Instance().GameData(), root, userData);
    reader.Read();
    reader.Commit();
    return true;
  } catch (const Unreadable& e) {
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
  const int result = IntOf(root, "result");
  if (result == 0 || result == -1) return true;
  return LoadUserData(root, root["user_data"], error);
}
