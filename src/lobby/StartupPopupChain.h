// The start-up popup chain of the player header: one-time notices, rewards and reminders
// shown one at a time when the player lands on a lobby screen. A pass tries the steps in a
// fixed order; each step clears its flag or writes its stored key before its popup opens, and
// the first step that opens something ends the pass. Nearly every popup names "CheckPopup" on
// the header as its answer, so closing it starts the next pass from the top.
//
// The chain reads the player model, the game manager's one-shot flags and the device's stored
// settings itself; what it opens, sends and reports goes through StartupPopupActions, which
// the header serves with the real screens and tests with a recorder.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/game/GameEnums.h"
#include "engine/messages/Value.h"

class StageInfo;

namespace lobby {

// What the chain opens, sends and reports. A Show... that returns false did not open (its
// page is not available yet): the pass goes on to the next step.
struct StartupPopupActions {
  virtual ~StartupPopupActions() = default;
  virtual LobbyMenu CurrentMenu() const = 0;
  virtual const StageInfo* SelectedStage() const = 0;

  // Step 0: the queued alert banners, important ones first.
  virtual void ShowAlerts() = 0;
  virtual bool ShowFriendRequest(const std::string& ok, const std::string& cancel) = 0;
  virtual bool ShowGameTip(const std::string& ok) = 0;
  // The common popup: localised title and text keys (an empty title reads "ALERT").
  virtual void ShowCommonPopup(const std::string& titleKey, const std::string& textKey, int buttons,
                               const std::string& ok, const std::string& cancel) = 0;
  // The reward calendars: 1 EVENT_REWARD, 2 EVENT_REWARD2, 3 EVENT_REWARD3, with the answer.
  virtual bool ShowEventReward(int kind, const std::string& answer, const std::string& ok) = 0;
  // The sub-quest board of chain 1, 2 or 3.
  virtual bool ShowSubQuest(int chain, const std::string& ok) = 0;
  // The quest popup on its main-mission tab; receiverMenu's panel gets "ShowQuestButtons";
  // the header gets "CheckPopup" on close when withCallback.
  virtual void ShowMainMission(LobbyMenu receiverMenu, bool withCallback) = 0;
  virtual void ShowDailyMission(const std::string& ok) = 0;
  virtual void ShowNewbieShop(const std::string& ok) = 0;
  virtual void ShowVIPEvent() = 0;
  virtual void ShowStory(int storyId) = 0;
  virtual void OpenStageList(int stageId) = 0;

  virtual bool TutorialShowing() const = 0;
  virtual void ShowTutorial(int stepId) = 0;
  // A step whose guide speaks of the popup the chain has just opened for it, read above it.
  virtual void ShowTutorialOverOpenLayer(int stepId) { ShowTutorial(stepId); }
  virtual void SaveTutorial() = 0;
  // Ends the tutorial without asking.
  virtual void EndTutorial() = 0;
  // Every lobby panel redraws its marks ("RefreshAlert").
  virtual void RefreshAlerts() = 0;

  virtual void Request(const std::string& command, const std::string& success, const std::string& failure) = 0;
  virtual void Placement(const std::string& name) = 0;
  virtual void Funnel(int funnel, int step) = 0;
  virtual void LevelUpEvent(int level) = 0;
};

// The links of the chain to screens of later libraries and to the lobby manager's tutorial
// actions; the program wires them at start. An empty link logs the call and does nothing
// (the tutorial save falls back to the lobby's backup save).
struct StartupPopupLinks {
  std::function<void(int storyId)> showStory;  // the story player
  std::function<void()> saveTutorial;          // saving the tutorial progress
  std::function<void()> endTutorial;           // ending the tutorial without its confirmation
  static StartupPopupLinks& Current();
};

class StartupPopupChain {
 public:
  explicit StartupPopupChain(StartupPopupActions& actions) : actions_(actions) {}

  // One pass.
  void Run();
  // The friend-request popup's OK.
  void RequestFriend();
  // The reward-event answer (the reward calendar of a connect type).
  void OnRewardEventAnswer(const std::string& answer);

  bool isBoost() const { return m_isBoost; }

  // The tutorial step to resume at from the main quest and its progress; 0 when none is due
  // and the tutorial is over (progress past its last step), -1 when no row matches.
  static int TutorialResumeStep(const std::string& questId, int progress, int heroCount, bool thirdSlotEmpty,
                                int currentNormalStage, bool* requestFirstClear = nullptr);
  // The VIP event stage due for a stored stage and level; 0 for none.
  static int VipEventStage(int stored, int level);

  // Stored keys of the chain ({0} is the user id).
  static std::string SubQuest2Key();
  static std::string VipBonusKey();
  static std::string MentorKey();

 private:
  enum class Result { Next, End };
  using Step = Result (StartupPopupChain::*)();
  Result ShowAlerts();
  Result FriendRequest();
  Result ClearHelper();
  Result LevelUp();
  Result GameTip();
  Result FirstMainQuest();
  Result Tutorial();
  Result Placements();
  Result RewardEvent();
  Result NewbieShop();
  Result AdventureHub();
  Result ClearLastStage();
  Result SubQuest1();
  Result SubQuest3();
  Result DailyMissions();
  Result MainMission();
  Result SubQuest2();
  Result VipEvent();
  Result StageInfoStory();
  Result OnlyOnMain();
  Result MentorHelp();
  // The story due after the stored story counter, in this context; true when it played.
  bool CheckStoryShow(int context);

  static const std::array<Step, 21> kSteps;

  StartupPopupActions& actions_;
  bool m_isBoost = false;
};

}  // namespace lobby
