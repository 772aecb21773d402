/*
 * Decides which popup the lobby shows next by walking a fixed table of steps, each answering Next
 * to go on or End to stop the pass. A step that opens a popup usually hands it "CheckPopup", so
 * closing it starts a new pass from the top. One-time steps such as FriendRequest and LevelUp drop
 * their flag before showing, or every pass would stop at them again. What the player sees goes
 * through actions_; the steps themselves read and change the game, user and stored data.
 */
#include "lobby/StartupPopupChain.h"

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"
#include "net/commands/DailyCommands.h"
#include "net/commands/TeamCommands.h"

namespace lobby {

namespace {

// Called by name on the header, so it must stay equal to the name of the message that runs the
// chain.
constexpr const char* kCheckPopup = "CheckPopup";

// Puts the user id into the key, so accounts on one device keep separate marks: user 42 gets
// "VIP_BONUS_42" from "VIP_BONUS_{0}".
std::string UserKey(const char* format) {
  return engine::ui::Format(format, CUserData::Instance().userInfoData.nUserId);
}

engine::StoredSettings& Settings() { return engine::StoredSettings::Current(); }

}  // namespace

// The order is part of the logic. FriendRequest needs the helper that ClearHelper wipes,
// AdventureHub reads the stage that ClearLastStage zeroes, and OnlyOnMain keeps MentorHelp off the
// other menus. A new step also needs the array size raised.
const std::array<StartupPopupChain::Step, 21> StartupPopupChain::kSteps = {
    &StartupPopupChain::ShowAlerts,     &StartupPopupChain::FriendRequest, &StartupPopupChain::ClearHelper,
    &StartupPopupChain::LevelUp,        &StartupPopupChain::GameTip,       &StartupPopupChain::FirstMainQuest,
    &StartupPopupChain::Tutorial,       &StartupPopupChain::Placements,    &StartupPopupChain::RewardEvent,
    &StartupPopupChain::NewbieShop,     &StartupPopupChain::AdventureHub,  &StartupPopupChain::ClearLastStage,
    &StartupPopupChain::SubQuest1,      &StartupPopupChain::SubQuest3,     &StartupPopupChain::DailyMissions,
    &StartupPopupChain::MainMission,    &StartupPopupChain::SubQuest2,     &StartupPopupChain::VipEvent,
    &StartupPopupChain::StageInfoStory, &StartupPopupChain::OnlyOnMain,    &StartupPopupChain::MentorHelp,
};

std::string StartupPopupChain::SubQuest2Key() { return UserKey("SMISSION2_11_{0}"); }
std::string StartupPopupChain::VipBonusKey() { return UserKey("VIP_BONUS_{0}"); }
std::string StartupPopupChain::MentorKey() { return UserKey("mentor_{0}"); }

void StartupPopupChain::Run() {
  for (Step step : kSteps)
    if ((this->*step)() == Result::End) return;
}

// --- Steps 0 to 4: alerts, the friend request, the level-up and the game tip ---

StartupPopupChain::Result StartupPopupChain::ShowAlerts() {
  actions_.ShowAlerts();
  return Result::Next;
}

StartupPopupChain::Result StartupPopupChain::FriendRequest() {
  CGameManager& game = CGameManager::Instance();
  // Without a helper hero (id 0) the step passes and leaves the flag set.
  if (!game.m_isFriendRequest || CUserData::Instance().userInfoData.helperInfo.nHeroId == 0) return Result::Next;
  game.m_isFriendRequest = false;
  // The helper record stays for the OK answer; a page that is not there yet passes on.
  if (!actions_.ShowFriendRequest("OnClickRequestFriend", kCheckPopup)) return Result::Next;
  return Result::End;
}

void StartupPopupChain::RequestFriend() {
  // A full friend list shows its toast and the chain stops there.
  if (!CUtils::CheckFriendCount()) return;
  const std::int64_t helper = CUserData::Instance().userInfoData.helperInfo.nHelperUserId;
  // Success and failure both name CheckPopup, so the chain goes on whatever becomes of the
  // request.
  actions_.Request(net::team::FriendRequestText(helper), kCheckPopup, kCheckPopup);
}

StartupPopupChain::Result StartupPopupChain::ClearHelper() {
  // Not reached in the pass that opens the friend request, as that one has ended. The helper is
  // therefore still there for RequestFriend and is wiped by a later pass.
  CUserData::Instance().SetUserFriendInfo(HelperHeroInfo{});
  return Result::Next;
}

StartupPopupChain::Result StartupPopupChain::LevelUp() {
  CGameManager& game = CGameManager::Instance();
  if (!game.m_isLevelUp) return Result::Next;
  game.m_isLevelUp = false;
  const int level = CUserData::Instance().userInfoData.nLevel;
  if (level == 5 || level == 7 || level == 11 || level == 14) actions_.Placement("LV_UP_" + std::to_string(level));
  if (level >= 3 && level <= 30) actions_.Funnel(3, level - 4);
  // Every level up to 28 is reported, then only multiples of three up to 81: 28 and 30 are sent,
  // 29 is not.
  if (level <= 81 && (level < 29 || level % 3 == 0)) actions_.LevelUpEvent(level);
  const std::string key = "UNLOCK_DESC_LV_" + std::to_string(level);
  // A level without an unlock text shows nothing and the pass goes on; its placement and events
  // above have been sent all the same.
  if (!engine::ui::Localization::Exists(key)) return Result::Next;
  actions_.ShowCommonPopup("UNLOCK_NEW_LV", key, 1, kCheckPopup, "");
  return Result::End;
}

StartupPopupChain::Result StartupPopupChain::GameTip() {
  CGameManager& game = CGameManager::Instance();
  if (!game.m_isGameTipPopup) return Result::Next;
  // Used up even when the level is 51 or more or the tip's page is not there, so that tip does not
  // come back later.
  game.m_isGameTipPopup = false;
  if (CUserData::Instance().userInfoData.nLevel >= 51) return Result::Next;
  return actions_.ShowGameTip(kCheckPopup) ? Result::End : Result::Next;
}

// --- Steps 5 and 6: the tutorial ---

StartupPopupChain::Result StartupPopupChain::FirstMainQuest() {
  const UserQuest quest = CUtils::GetMainQuest();
  if (quest.nStatus != QuestStatus::COMPLETE || CUtils::IsDoneTutorial(1)) return Result::Next;
  // Opened without the callback: closing it starts no new pass, as the tutorial started below
  // takes over.
  actions_.ShowMainMission(LobbyMenu::DUNGEON, false);
  // With a tutorial already on screen only the popup opens. Mark 1 stays unset, so a later pass
  // can still come back to this step.
  if (!actions_.TutorialShowing()) {
    actions_.Funnel(2, 17);
    actions_.Funnel(1, 13);
    // On the tutorial's own quest the guide speaks of what the popup shows: her words are read
    // above it. A later main quest met before mark 1 keeps them under the popup it opens.
    const bool tutorialQuest = quest.questInfo && quest.questInfo->nQuestType == QuestType::TUTORIAL;
    if (tutorialQuest) actions_.ShowTutorialOverOpenLayer(2601);
    else actions_.ShowTutorial(2601);
    // Marked before the save, so the saved state can include the mark.
    CUserData::Instance().SetTutorialDone(1);
    actions_.SaveTutorial();
  }
  return Result::End;
}

// Finds the step at which an interrupted tutorial goes on. The first fitting test wins and the
// limits rise, so their order matters: progress 2110 gives 2114 at stage 1012, but 2301 at stage
// 1013. The result 0, as for progress 2430, means nothing is left and makes Tutorial() end it. The
// out parameter may be null.
int StartupPopupChain::TutorialResumeStep(const std::string& questId, int progress, int heroCount, bool thirdSlotEmpty,
                                          int currentNormalStage, bool* requestFirstClear) {
  if (requestFirstClear) *requestFirstClear = false;
  if (questId == "M1") return 2426;
  if (progress == 0 && heroCount == 2) return 401;
  // With the third slot already filled the search goes on: progress 2000 at stage 1012 gives 2114
  // instead of 2101.
  if (progress <= 2107 && thirdSlotEmpty) {
    if (requestFirstClear) *requestFirstClear = true;
    return 2101;
  }
  if (progress <= 2115 && currentNormalStage <= 1012) return 2114;
  if (progress <= 2305) return 2301;
  if (progress <= 2404) return 2404;
  if (progress <= 2426) return 2426;
  return 0;
}

StartupPopupChain::Result StartupPopupChain::Tutorial() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  // As long as the user is in the tutorial the pass ends here, whatever is shown, so placements,
  // events and missions wait until it is over.
  if (u.isTutorial) {
    if (!actions_.TutorialShowing()) {
      const UserQuest quest = CUtils::GetMainQuest();
      const std::string id = quest.questInfo ? quest.questInfo->strId : std::string();
      // A team list shorter than three counts as an empty third slot; the size is tested first so
      // that index 2 is not read past the end.
      const bool thirdEmpty = u.nHeroTeamList_1.size() < 3 || u.nHeroTeamList_1[2] == 0;
      bool firstClear = false;
      const int step = TutorialResumeStep(id, quest.nData, static_cast<int>(u.heroList.size()), thirdEmpty,
                                          CGameManager::Instance().CurrentNormalStageId(), &firstClear);
      if (firstClear) actions_.Placement("FIRST_STAGE_CLEAR");
      if (step > 0) actions_.ShowTutorial(step);
      else actions_.EndTutorial();
    }
    return Result::End;
  }
  actions_.RefreshAlerts();
  // Asked after the refresh, so a tutorial that is on screen by then stops the pass.
  return actions_.TutorialShowing() ? Result::End : Result::Next;
}

// --- Steps 7 to 9: placements, the reward event and the newbie shop ---

StartupPopupChain::Result StartupPopupChain::Placements() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  // The purse tests keep no memory and report in every pass that gets here with more than 500000
  // coins or 1000 gems. The two counters below start over once reported, D_F on reaching 3 and D_S
  // on reaching 15.
  if (u.nCoins > 500000) actions_.Placement("ENOUGH_GOLD");
  if (u.nGems > 1000) actions_.Placement("ENOUGH_GEM");
  engine::StoredSettings& s = Settings();
  if (s.GetInt("D_F") > 2) {
    actions_.Placement("DUNGEON_FAIL_3");
    s.SetInt("D_F", 0);
  }
  if (s.GetInt("D_S") > 14) {
    actions_.Placement("DUNGEON_CLEAR_15");
    s.SetInt("D_S", 0);
  }
  return Result::Next;
}

StartupPopupChain::Result StartupPopupChain::RewardEvent() {
  UserInfo& u = CUserData::Instance().userInfoData;
  if (actions_.CurrentMenu() != LobbyMenu::MAIN || u.rewardEventList.empty()) return Result::Next;
  if (u.nLevel > 3) CUserData::Instance().SetDailyQuestAlert(true);
  // One event per pass; others in the list wait for the pass that follows the answer. The id is
  // copied first because the removal changes the list it is read from.
  const int id = u.rewardEventList.front();
  // Dropped before the answer, so a failed request does not ask again.
  CUserData::Instance().RemoveRewardEvent();
  actions_.Request(net::daily::ConnectRewardText(id), "CheckMainEvent", kCheckPopup);
  return Result::End;
}

// The pass ended with the request, so each way out of here must either open a popup that calls
// CheckPopup or call Run itself; otherwise the chain would stand still.
void StartupPopupChain::OnRewardEventAnswer(const std::string& answer) {
  // An unreadable answer shows no calendar: the chain goes on.
  const auto reward = net::daily::ReadConnectReward(answer);
  if (!reward) engine::log::Warning("lobby", "the reward-event answer is unreadable: " + reward.error());
  if (!reward || !reward->isOn) {
    Run();
    return;
  }
  const int code = reward->code;
  // Code 101 gives kind 1 with no calendar days and kind 3 with some, the latter also raising
  // m_isBoost for the newbie shop step. Code 106 gives kind 3 without the boost, and any other
  // code stays at 2.
  int kind = 2;
  if (code == 101 && reward->calendarDays == 0) {
    kind = 1;
  } else if (code == 101) {
    kind = 3;
    m_isBoost = true;
  } else if (code == 106) {
    kind = 3;
  }
  // Nothing opened means no closing call will come, so the chain is run on from here.
  if (!actions_.ShowEventReward(kind, answer, kCheckPopup)) Run();
}

StartupPopupChain::Result StartupPopupChain::NewbieShop() {
  if (!m_isBoost) return Result::Next;
  // Dropped before the group test, so a user outside group 2 loses the boost and is not tested
  // again in each pass.
  m_isBoost = false;
  if (!CUserData::Instance().CheckGroup(2)) return Result::Next;
  actions_.ShowNewbieShop(kCheckPopup);
  return Result::End;
}

// --- Steps 10 and 11: the adventure hub's story and stage list ---

bool StartupPopupChain::CheckStoryShow(int context) {
  // The next story follows from the number done: 0 gives 101, 3 gives 401. After showing 401 the
  // division by 100 stores 4, so the next one asked for is 501. An id missing from the table, as
  // after the last story, shows nothing.
  const int story = CUserData::Instance().userInfoData.nStoryDone * 100 + 101;
  if (!CGameManager::Instance().GameData().dicStoryData.Contains(story)) return false;
  if (!CUtils::IsShowStory(CGameManager::Instance().CurrentNormalChapter(), story, context)) return false;
  actions_.ShowStory(story);
  CUserData::Instance().SetStoryDone(story / 100);
  actions_.SaveTutorial();
  return true;
}

StartupPopupChain::Result StartupPopupChain::AdventureHub() {
  if (actions_.CurrentMenu() != LobbyMenu::DUNGEON) return Result::Next;
  // A story ends the pass before ClearLastStage, so the pending stage is kept and its list can
  // open in a later pass.
  if (CheckStoryShow(2)) return Result::End;
  if (const int stage = CGameManager::Instance().m_nShowLastStage; stage != 0) actions_.OpenStageList(stage);
  return Result::Next;
}

StartupPopupChain::Result StartupPopupChain::ClearLastStage() {
  // Runs on any menu, so a pending stage is also dropped by a pass that gets here outside the
  // adventure hub.
  CGameManager::Instance().m_nShowLastStage = 0;
  return Result::Next;
}

// --- Steps 12 to 16: quests and missions ---

StartupPopupChain::Result StartupPopupChain::SubQuest1() {
  UserInfo& u = CUserData::Instance().userInfoData;
  // On another menu the alert stays raised and waits for the main screen. Once there it is used
  // up, even when the board does not open.
  if (actions_.CurrentMenu() != LobbyMenu::MAIN || !u.isSubQuestAlert) return Result::Next;
  u.isSubQuestAlert = false;
  return actions_.ShowSubQuest(1, kCheckPopup) ? Result::End : Result::Next;
}

StartupPopupChain::Result StartupPopupChain::SubQuest3() {
  UserInfo& u = CUserData::Instance().userInfoData;
  if (actions_.CurrentMenu() != LobbyMenu::MAIN || !u.isSubQuestAlert3) return Result::Next;
  u.isSubQuestAlert3 = false;
  return actions_.ShowSubQuest(3, kCheckPopup) ? Result::End : Result::Next;
}

StartupPopupChain::Result StartupPopupChain::DailyMissions() {
  UserInfo& u = CUserData::Instance().userInfoData;
  // Not bound to a menu, unlike the sub-quest steps around it.
  if (!u.isDailyQuestAlert) return Result::Next;
  u.isDailyQuestAlert = false;
  actions_.ShowDailyMission(kCheckPopup);
  return Result::End;
}

StartupPopupChain::Result StartupPopupChain::MainMission() {
  UserInfo& u = CUserData::Instance().userInfoData;
  if (!u.isMainQuestAlert) return Result::Next;
  u.isMainQuestAlert = false;
  const LobbyMenu menu = actions_.CurrentMenu();
  if (menu == LobbyMenu::MAIN || menu == LobbyMenu::DUNGEON) actions_.ShowMainMission(menu, true);
  return Result::End;
}

StartupPopupChain::Result StartupPopupChain::SubQuest2() {
  UserInfo& u = CUserData::Instance().userInfoData;
  // A run started for a route lands on that route's screen, not on the main screen: the
  // lecture's announcement is neither raised nor used up, so the next start at the main screen
  // still makes it (as the VIP offer waits).
  if (LobbyHooks::Current().startedForRoute) return Result::Next;
  for (const EventInfo& e : u.eventList) {
    if (e.nEventType != GameEventType::EVENT_SUB_QUEST || !CUtils::IsEventActiveByEventInfo(e)) continue;
    // Raised once for this user, for a player who has not started the lecture yet; on another
    // menu it stays raised until a pass on the main screen.
    const std::string key = SubQuest2Key();
    if (!Settings().HasKey(key) && CUtils::GetSubQuestId(CUtils::SubQuestType::SUB_QUEST_2) == 0) {
      u.isSubQuestAlert2 = true;
      Settings().SetInt(key, 1);
    }
    if (actions_.CurrentMenu() == LobbyMenu::MAIN && u.isSubQuestAlert2) {
      // Lowered before the board is tried. If it cannot open, the stored key above keeps the alert
      // from being raised again, and the loop goes on with the next event.
      u.isSubQuestAlert2 = false;
      if (actions_.ShowSubQuest(2, kCheckPopup)) return Result::End;
    }
  }
  return Result::Next;
}

// --- Steps 17 to 20: the VIP event, the stage information panel's story and mentor help ---

int StartupPopupChain::VipEventStage(int stored, int level) {
  if (stored <= 3 && level >= 20) return 4;
  if (stored <= 2 && level >= 15) return 3;
  if (stored <= 1 && level >= 10) return 2;
  if (stored <= 0 && level >= 5) return 1;
  return 0;
}

StartupPopupChain::Result StartupPopupChain::VipEvent() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  if (u.vipInfo.nLevel != 0 || CUtils::IsNewServer()) return Result::Next;
  // A run started for a route shows that route; the offer keeps its stage for the next start.
  if (LobbyHooks::Current().startedForRoute) return Result::Next;
  const std::string key = VipBonusKey();
  const int stage = VipEventStage(Settings().GetInt(key), u.nLevel);
  if (stage == 0) return Result::Next;
  // Stored before the offer is shown, so each stage is offered at most once to this user.
  Settings().SetInt(key, stage);
  actions_.ShowVIPEvent();
  return Result::End;
}

StartupPopupChain::Result StartupPopupChain::StageInfoStory() {
  if (actions_.CurrentMenu() != LobbyMenu::STAGE_INFO) return Result::Next;
  if (const StageInfo* stage = actions_.SelectedStage();
      stage && stage->nStageLevel == StageLevel::NORMAL && stage->nStageType != StageType::SPECIAL &&
      stage->nStageType != StageType::DAILY && stage->nStageType != StageType::EVENT)
    CheckStoryShow(3);
  // This menu ends the pass with or without a story. The selected stage may be null, and only
  // NORMAL stages outside the three listed types may start one.
  return Result::End;
}

StartupPopupChain::Result StartupPopupChain::OnlyOnMain() {
  return actions_.CurrentMenu() == LobbyMenu::MAIN ? Result::Next : Result::End;
}

StartupPopupChain::Result StartupPopupChain::MentorHelp() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  const std::string key = MentorKey();
  engine::StoredSettings& s = Settings();
  // Tells a missing key from a stored 0: the mentee offer below needs the key to exist, the mentor
  // offer does not.
  const bool has = s.HasKey(key);
  const int k = s.GetInt(key);
  // The stored value only moves up. After the mentee offer (2) a player who reaches level 80
  // without a mentor id still gets the mentor offer, which stores 3 and rules out both from then
  // on. Levels 50 to 79 get neither.
  if (u.nLevel >= 80 && u.nMentorId == 0 && k != 3) {
    s.SetInt(key, 3);
    // Both answers lead to the mentor screen here; the mentee popup below names no method for its
    // second answer, so declining it calls nothing on the header.
    actions_.ShowCommonPopup("", "MENTOR_HELP_POPUP", 1, "OpenMentorUI", "OpenMentorUI");
  } else if (has && k <= 1 && u.nLevel <= 49 && u.nMentorId == 0 && u.nMentorType == 0) {
    s.SetInt(key, 2);
    actions_.ShowCommonPopup("", "MENTEE_HELP_POPUP", 2, "OpenMentorUI", "");
  }
  return Result::End;
}

}  // namespace lobby
