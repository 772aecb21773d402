// The client's copy of the player's account: one plain singleton kept for the whole run.
// Answers that carry "user_data" update it; screens and rule functions read it in place.
// The reader applies an answer all or nothing; resets, seeded accounts, recounts and the
// setters through which screens change it between answers live here too.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/base/CSingleton.h"
#include "data/player/UserDataServices.h"
#include "data/player/UserInfo.h"

class CUserData : public CSingleton<CUserData> {
 public:
  UserInfo userInfoData;

  // A copy of the whole account record.
  UserInfo UserInfoData() const { return userInfoData; }
  // True once per log-in that carried "LOGIN_STATUS"; reading clears it.
  bool IsFirstLogin() {
    const bool first = m_isFirstLogin;
    m_isFirstLogin = false;
    return first;
  }
  int NHeroVersion() const { return m_nHeroVersion; }

  // Adds stamina credited by the local stamina timer (the caller caps it).
  void SetUserStaminaByLocalTimer(int nStamina) { userInfoData.nCurrentStamina += nStamina; }

  // --- The "user_data" reader ---
  // Applies one answer: root is the whole answer (only "del_weapons" is read from it),
  // userData its "user_data" object. Every section is read into a staged copy first; the
  // account, the table writes and the service calls are committed only when the whole
  // answer read. Returns false (and changes nothing) for an unreadable answer, with the
  // reason in *error; the request layer then retries the request.
  bool LoadUserData(const nlohmann::json& root, const nlohmann::json& userData, std::string* error = nullptr);
  // The request layer's entry: applies the answer's "user_data" when it has one and its
  // "result" is neither 0 nor -1. True when there was nothing to apply or it applied; false
  // for an unreadable answer (then retried).
  bool ApplyAnswer(const nlohmann::json& root, std::string* error = nullptr);

  // --- Resets and seeded accounts ---
  void InitData();
  void SetNewUserData();
  void InitUserData();

  // The player's name as the story and the tutorial put it into their lines: the real name,
  // else the shown one; before a new account has named itself (its name is the new-account
  // stand-in) the localised "STORY_NO_NAME" that addresses a nameless newcomer.
  std::string NameInTexts() const;
  // Whether a name is the stand-in of an account not named yet.
  static bool IsUnnamed(const std::string& name);

  // --- Checks and recounts ---
  bool CheckGroup(int groupId) const;
  bool CheckBoss(int stageId) const;
  void AddBoss(int stageId) { userInfoData.bossList.push_back(stageId); }
  void CalTrainingCompleteCount();
  void CheckCollectionGroup();

  // --- Setters ---
  void SetMentorId(std::int64_t id) { userInfoData.nMentorId = id; }
  void SetMentorType(int type) { userInfoData.nMentorType = type; }
  void SetLostStaminaInfo(int maxCount, int enterCount) {
    userInfoData.nLostMaxCnt = maxCount;
    userInfoData.nLostEnterCnt = enterCount;
  }
  void SetTrialStaminaInfo(int maxCount, int enterCount) {
    userInfoData.nTrialMaxCnt = maxCount;
    userInfoData.nTrialEnterCnt = enterCount;
  }
  void SetAutoPlay(bool on) { userInfoData.isAutoPlay = on; }
  void SetShowGuerillaEvent(bool on) { userInfoData.isShowGuerillaEvent = on; }
  void SetShowEvent(bool on) { userInfoData.isShowEvent = on; }
  void SetMainQuestAlert(bool on) { userInfoData.isMainQuestAlert = on; }
  void SetSubQuestAlert(bool on) { userInfoData.isSubQuestAlert = on; }
  void SetSubQuestAlert2(bool on) { userInfoData.isSubQuestAlert2 = on; }
  void SetSubQuestAlert3(bool on) { userInfoData.isSubQuestAlert3 = on; }
  void SetDailyQuestAlert(bool on) { userInfoData.isDailyQuestAlert = on; }
  // The push switches: each stores its switch and updates the push service's tag.
  void SetEventNoti(bool on);
  void SetGuildNoti(bool on);
  void SetPVPNoti(bool on);
  void SetFriendNoti(bool on) { userInfoData.isFriendNoti = on; }
  void InitPVPTeam();
  void SetTutorialStatus(bool on) { userInfoData.isTutorial = on; }
  void SetCurrentTeam(int id) { userInfoData.nCurrentTeam = id; }
  void SetCurrentPVPTeam(int id) { userInfoData.nCurrentPVPTeam = id; }
  void SetCurrentArenaTeam(int id) { userInfoData.nCurrentArenaTeam = id; }
  void SetCurrentGuildWarTeam(int id) { userInfoData.nCurrentGuildWarTeam = id; }
  void SetCurrentSancTeam(int id) { userInfoData.nCurrentSancTeam = id; }
  void SetDailyMissionCount(int count1, int count2) { userInfoData.nDailyMissionClearCount = count1 * 10 + count2; }
  void SetMissionClearCount(int count, bool add) {
    userInfoData.nMissionClearCount = add ? userInfoData.nMissionClearCount + count : count;
  }
  void SetGuildQuestInfo(bool running, int questId) {
    userInfoData.isOnGuildQuest = running;
    userInfoData.nGuildQuest = questId;
  }
  // Step n from 1 to 100: 51 and above go to the second tutorial text.
  void SetTutorialDone(int step);
  void SetStoryDone(int storyId) { userInfoData.nStoryDone = storyId; }
  void SetUserFriendInfo(const HelperHeroInfo& helper) { userInfoData.helperInfo = helper; }
  void SetNewMessageCount(int count) { userInfoData.nNewMessageCount = count; }
  // A new list of each element's integer "val", in order.
  void SetRewardEvent(const nlohmann::json& list);
  void RemoveRewardEvent();
  void SetArenaInfo(int grade, int stars, int rank) {
    userInfoData.nArenaGrade = grade;
    userInfoData.nArenaStar = stars;
    userInfoData.nArenaRank = rank;
  }
  void SetSkyArenaInfo(int grade, int rank) {
    userInfoData.nSkyArenaGrade = grade;
    userInfoData.nSkyArenaRank = rank;
  }
  void SetSancInfo(int points) { userInfoData.nSancPoint = points; }
  void SetGuildInfo(int symbol) { userInfoData.nGuildSymbol = symbol; }
  void SetTrainingCompleteCount(int count) { userInfoData.nTrainingCompleteCount = count; }
  void SetMazeTeamList(int slot, int id) { SetSlot(userInfoData.nHeroMazeTeamList, slot, id); }
  void SetLostTeamList(int slot, int id) { SetSlot(userInfoData.nHeroLostTeamList, slot, id); }
  void SetInfinityTeamList(int slot, int id) { SetSlot(userInfoData.nHeroInfinityTeamList, slot, id); }
  void SetFMatchTeamList(int slot, int id) { SetSlot(userInfoData.nHeroFMatchTeamList, slot, id); }
  void SetUserMazePatternData(const MazePatternInfo& pattern) { userInfoData.mazePatternInfo = pattern; }
  // -10000 switches the daily access reward off; any other value sets it due that many
  // seconds after the server time.
  void SetAccessRewardRemainTime(int seconds);
  void SetAwarPromotion(bool on) { userInfoData.bAwarPromotion = on; }

  // The services the reader and the push switches call; empty hooks make no call.
  UserDataServices m_services;

  bool m_isFirstLogin = false;
  int m_nHeroVersion = 0;

 private:
  // A slot outside the array is ignored (callers use fixed slots).
  static void SetSlot(std::vector<int>& team, int slot, int id) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < team.size()) team[static_cast<std::size_t>(slot)] = id;
  }
};
