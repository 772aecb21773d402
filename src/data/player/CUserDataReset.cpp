// The player model's resets and seeded accounts, the recounts and checks, and the setters
// that do more than store a value.
#include <nlohmann/json.hpp>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/TrainingClock.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/PlayerShield.h"
#include "engine/application/Engine.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"

namespace {

// Stands in for the name and the login token of an account that does not exist yet.
constexpr const char* kNewAccountPlaceholder = "NEWUSER";
// The name of the stand-alone test account of a battle scene started without a login.
constexpr const char* kTestAccountName = "Tester";
// The stored key of the test account's login token (kept in the secret store only).
constexpr const char* kLoginTokenKey = "LoginToken";

// The "M0" quest in progress: the single quest of a fresh account.
UserQuest FirstQuest() {
  UserQuest q;
  auto& table = CGameManager::Instance().GameData().dicMainQuestData;
  if (auto* row = table.Find("M0")) {
    q.questInfo = *row;
  } else {
    q.questInfo = std::make_shared<QuestInfo>();
    q.questInfo->strId = "M0";
  }
  q.nData = 0;
  q.nStatus = QuestStatus::PROGRESS;
  return q;
}

std::vector<int> TeamWithFirst(std::size_t slots, int first = 1) {
  std::vector<int> team(slots, 0);
  team[0] = first;
  return team;
}

// The seeded accounts' teams: every mode's team with inventory id 1 in its first slot.
void SeedTeams(UserInfo& u) {
  u.nCurrentTeam = 1;
  for (auto* t : {&u.nHeroTeamList_1, &u.nHeroTeamList_2, &u.nHeroTeamList_3, &u.nHeroTeamList_4, &u.nHeroTeamList_5})
    *t = TeamWithFirst(5);
  u.nCurrentArenaTeam = 6;
  for (auto* t : {&u.nHeroArenaTeamList, &u.nHeroArenaTeamList_2, &u.nHeroArenaTeamList_3}) *t = TeamWithFirst(6);
  u.nCurrentGuildWarTeam = 7;
  for (auto* t : {&u.nHeroGuildWarTeamList, &u.nHeroGuildWarTeamList_2, &u.nHeroGuildWarTeamList_3})
    *t = TeamWithFirst(5);
  u.nHeroLostTeamList = TeamWithFirst(5);
  u.nHeroInfinityTeamList = TeamWithFirst(5);
  u.nCurrentPVPTeam = 9;
  for (auto* t : {&u.nHeroPVPTeamList, &u.nHeroPVPTeamList_2, &u.nHeroPVPTeamList_3}) *t = TeamWithFirst(5);
  u.nCurrentSancTeam = 16;
  for (auto* t : {&u.nHeroSancTeamList, &u.nHeroSancTeamList_2, &u.nHeroSancTeamList_3}) *t = TeamWithFirst(5);
  u.nHeroAWarTeamList = TeamWithFirst(15);
  u.nHeroSkyArenaTeamList = TeamWithFirst(9);
  // The maze and friend-match teams stay empty.
  u.nHeroMazeTeamList.clear();
  u.nHeroFMatchTeamList.clear();
}

// Unix time for a device in UTC+9: whole seconds from 09:00 on 1970-01-01 to local now.
int SeededNow() {
  const double utc = engine::WallClock::UtcNow();
  return static_cast<int>(utc + engine::WallClock::LocalOffsetSeconds(utc) - 9 * 3600);
}

void ArmSeededStamina(const UserInfo& u) {
  CTimerManager::Instance().SetupStaminaChargeTimer(SeededNow(), u.nStaminaSetTime, u.nMaxStamina, 60);
}

// The seed both seeded accounts share (the new-account stand-in and the stand-alone test
// account): level 1 with full stamina of 20, the first quest, no tutorial step done and every
// mode's team led by inventory id 1. The callers add their name, token, purse and heroes.
UserInfo SeededAccount() {
  UserInfo u;
  u.nExp = 0;
  u.nLevel = 1;
  u.nCoins = 0;
  u.nGems = 0;
  u.nCost = 20;
  u.nMana = 1000;
  u.nMaxStamina = 20;
  u.nFriendCount = 20;
  u.nCurrentStamina = 20;
  u.nStaminaSetTime = 0;
  u.nMaxInven = 20;
  u.nFriendshipPoint = 0;
  u.strTutorialDone = std::string(50, '0');
  u.strTutorialDone2 = std::string(50, '0');
  u.questList.push_back(FirstQuest());
  u.isTutorial = true;
  SeedTeams(u);
  return u;
}

// Makes a seeded account the player's and starts its stamina timer.
void AdoptSeeded(UserInfo& live, UserInfo seeded) {
  live = std::move(seeded);
  ArmSeededStamina(live);
}

// The test account's token from the secret store. A token left in the plain settings by an
// older build is moved into the secret store and removed from the settings.
std::string StoredLoginToken() {
  if (!engine::Engine::Current()) return {};
  auto& secrets = engine::SecretStore::Current();
  auto& settings = engine::StoredSettings::Current();
  if (settings.HasKey(kLoginTokenKey)) {
    const std::string legacy = settings.GetString(kLoginTokenKey);
    // The settings' copy goes only once the secret store holds the token in its file.
    if (!secrets.Has(kLoginTokenKey) && !secrets.Set(kLoginTokenKey, legacy)) return legacy;
    settings.DeleteKey(kLoginTokenKey);
    settings.Save();
  }
  return secrets.Has(kLoginTokenKey) ? secrets.Get(kLoginTokenKey) : std::string();
}

}  // namespace

void CUserData::InitData() {
  userInfoData = UserInfo{};
  PlayerShield::Current() = PlayerShield{};
  userInfoData.questList.push_back(FirstQuest());
  userInfoData.isTutorial = true;
}

void CUserData::SetNewUserData() {
  PlayerShield::Current() = PlayerShield{};
  UserInfo u = SeededAccount();
  u.nUserId = -1;
  u.strLoginToken = kNewAccountPlaceholder;
  u.strName = kNewAccountPlaceholder;
  AdoptSeeded(userInfoData, std::move(u));
}

std::string CUserData::NameInTexts() const {
  const UserInfo& u = userInfoData;
  if (!u.strRealName.empty() && !IsUnnamed(u.strRealName)) return u.strRealName;
  if (!u.strName.empty() && !IsUnnamed(u.strName)) return u.strName;
  return engine::ui::Localization::Get("STORY_NO_NAME");
}

bool CUserData::IsUnnamed(const std::string& name) { return name == kNewAccountPlaceholder; }

void CUserData::InitUserData() {
  PlayerShield::Current() = PlayerShield{};
  UserInfo u = SeededAccount();
  u.strLoginToken = StoredLoginToken();
  u.nUserId = 0;
  u.strName = kTestAccountName;
  u.nCoins = 10000;
  u.nGems = 10;
  u.nFriendshipPoint = 100;
  const int heroIds[] = {181, 184, 187, 190, 193};
  for (int i = 0; i < 5; ++i) {
    u.heroList.Add(i + 1, MyHeroInfo(i + 1, 1, 0, 0, heroIds[i], 1, 15, 1, 0, 0, 0, 0, false));
  }
  u.nHeroTeamList_1 = {1, 2, 3, 4, 5};
  AdoptSeeded(userInfoData, std::move(u));
}

bool CUserData::CheckGroup(int groupId) const {
  if (groupId == 1 && userInfoData.nLevel > 79) return false;
  const auto& g = userInfoData.groupList;
  return std::find(g.begin(), g.end(), groupId) != g.end();
}

bool CUserData::CheckBoss(int stageId) const {
  const auto& b = userInfoData.bossList;
  return std::find(b.begin(), b.end(), stageId) != b.end();
}

void CUserData::CalTrainingCompleteCount() {
  userInfoData.nTrainingCompleteCount = 0;
  const engine::DateTime now = CUtils::GetServerTime();
  const TrainingBooster* booster = userInfoData.trainingBooster.get();
  for (auto& room : userInfoData.trainingList) {
    if (room.nRoomStatus == 0) continue;
    if (training_clock::TimeLeft(room, booster, now) <= 0) {
      userInfoData.nTrainingCompleteCount += 1;
      room.fRemindTime = 0;
    }
  }
}

void CUserData::CheckCollectionGroup() {
  auto& data = CGameManager::Instance().GameData();
  for (auto* table : {&data.dicCollectionListData, &data.dicCollectionGroupData}) {
    for (auto& [id, group] : *table) {
      if (group->nStatus != 0) continue;
      bool complete = true;
      for (int heroId : group->nHeroes) {
        if (heroId == 0) continue;
        auto* row = data.dicHeroDesc.Find(heroId);
        // A hero the table lacks keeps the group open rather than failing.
        if (!row || (*row)->nGetStatus == 0) {
          complete = false;
          break;
        }
      }
      if (complete) group->nStatus = 1;
    }
  }
}

void CUserData::SetEventNoti(bool on) {
  userInfoData.isEventNoti = on;
  const auto& s = m_services;
  if (s.isPushStarted && s.isPushStarted() && s.setPushTag) s.setPushTag("e_push", on ? "1" : "0");
  if (s.setOfferwallCohort) s.setOfferwallCohort(1, on ? "PUSH_ON" : "PUSH_OFF");
}

void CUserData::SetGuildNoti(bool on) {
  userInfoData.isGuildNoti = on;
  const auto& s = m_services;
  if (s.isPushStarted && s.isPushStarted() && s.setPushTag) s.setPushTag("g_push", on ? "1" : "0");
}

void CUserData::SetPVPNoti(bool on) {
  userInfoData.isPVPNoti = on;
  const auto& s = m_services;
  if (s.isPushStarted && s.isPushStarted() && s.setPushTag) s.setPushTag("p_push", on ? "1" : "0");
}

void CUserData::InitPVPTeam() {
  for (auto* t : {&userInfoData.nHeroPVPTeamList_2, &userInfoData.nHeroPVPTeamList_3}) {
    if (t->size() > 5) t->assign(5, 0);
  }
}

void CUserData::SetTutorialDone(int step) {
  std::string& text = step > 50 ? userInfoData.strTutorialDone2 : userInfoData.strTutorialDone;
  const int at = step > 50 ? step - 51 : step - 1;
  if (at >= 0 && static_cast<std::size_t>(at) < text.size()) text[static_cast<std::size_t>(at)] = '1';
}

void CUserData::SetRewardEvent(const nlohmann::json& list) {
  std::vector<int> ids;
  if (list.is_array()) {
    for (const auto& e : list) {
      const auto it = e.is_object() ? e.find("val") : e.end();
      if (it == e.end()) {
        ids.push_back(0);
      } else if (it->is_number_integer()) {
        ids.push_back(it->get<int>());
      } else {
        ids.push_back(CUtils::ParseInt(it->is_string() ? it->get<std::string>() : it->dump()));
      }
    }
  }
  userInfoData.rewardEventList = std::move(ids);
}

void CUserData::RemoveRewardEvent() {
  auto& list = userInfoData.rewardEventList;
  if (!list.empty()) list.erase(list.begin());
}

void CUserData::SetAccessRewardRemainTime(int seconds) {
  if (seconds == -10000) {
    userInfoData.bSetAccessEvent = false;
    return;
  }
  userInfoData.bSetAccessEvent = true;
  userInfoData.dateAccessEvent = engine::DateTime::FromUnixSeconds(engine::WallClock::UtcNow())
                                     .AddWholeSeconds(userInfoData.nTimeGap + seconds);
}
