// The account record of the player model: every field the server's "user_data" sets and the
// screens and rules read. A value record, copied whole when assigned. Team arrays hold hero
// inventory ids, 0 for an empty slot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/game/PlayerInfo.h"
#include "data/player/AccountRecords.h"
#include "data/player/EventInfo.h"
#include "data/player/MyHeroInfo.h"
#include "data/player/PurchasedPackageInfo.h"
#include "data/tables/MazePatternInfo.h"
#include "data/tables/OrderedMap.h"
#include "data/tables/QuestInfo.h"
#include "engine/time/DateTime.h"

enum class QuestStatus { PENDING = 0, NEW = 1, PROGRESS = 2, COMPLETE = 3, NONE = 4 };

// One quest of the player: its table row (shared with the table), progress and status.
class UserQuest {
 public:
  std::shared_ptr<QuestInfo> questInfo;
  int nData = 0;
  QuestStatus nStatus = QuestStatus::PENDING;
};

struct UserInfo {
  std::int64_t nUserId = 0;  // -1 in the new-account state, 0 when no account is loaded
  std::string strName;       // the name wrapped in the colour marks of nColor
  std::string strRealName;
  int nColor = 0;
  int nExp = 0;
  int nLevel = 0;
  std::int64_t nCoins = 0;
  int nGems = 0;
  int nPaidCoins = 0;
  int nPaidGems = 0;
  int nMana = 0;
  int nCost = 0;
  int nMaxStamina = 0;
  int nFriendCount = 0;
  int nCurrentStamina = 0;
  int nStaminaSetTime = 0;  // Unix time of the next stamina point as the server announced it
  int nMaxInven = 0;
  int nMaxWeapon = 0;
  int nFriendshipPoint = 0;
  OrderedMap<int, MyHeroInfo> heroList;      // by inventory id
  OrderedMap<std::string, int> itemList;     // count by item id text
  OrderedMap<int, int> optionList;           // count by option card id
  OrderedMap<int, UniqueWeapon> weaponList;  // by weapon id
  OrderedMap<int, int> weaponHeroList;       // hero ids holding a weapon, each with 1
  int nRepresentativeHeroId = 0;
  int nCurrentTeam = 0;
  std::vector<int> nHeroTeamList_1 = std::vector<int>(5);
  std::vector<int> nHeroTeamList_2 = std::vector<int>(5);
  std::vector<int> nHeroTeamList_3 = std::vector<int>(5);
  std::vector<int> nHeroTeamList_4 = std::vector<int>(5);
  std::vector<int> nHeroTeamList_5 = std::vector<int>(5);
  int nCurrentArenaTeam = 0;
  std::vector<int> nHeroArenaTeamList = std::vector<int>(6);
  std::vector<int> nHeroArenaTeamList_2 = std::vector<int>(6);
  std::vector<int> nHeroArenaTeamList_3 = std::vector<int>(6);
  int nCurrentGuildWarTeam = 0;
  std::vector<int> nHeroGuildWarTeamList = std::vector<int>(5);
  std::vector<int> nHeroGuildWarTeamList_2 = std::vector<int>(5);
  std::vector<int> nHeroGuildWarTeamList_3 = std::vector<int>(5);
  std::vector<int> nHeroInfinityTeamList = std::vector<int>(5);
  int nCurrentPVPTeam = 0;
  std::vector<int> nHeroPVPTeamList = std::vector<int>(5);
  std::vector<int> nHeroPVPTeamList_2 = std::vector<int>(6);
  std::vector<int> nHeroPVPTeamList_3 = std::vector<int>(6);
  int nCurrentSancTeam = 0;
  std::vector<int> nHeroSancTeamList = std::vector<int>(5);
  std::vector<int> nHeroSancTeamList_2 = std::vector<int>(5);
  std::vector<int> nHeroSancTeamList_3 = std::vector<int>(5);
  std::vector<int> nHeroMazeTeamList = std::vector<int>(5);
  std::vector<int> nHeroLostTeamList = std::vector<int>(5);
  std::vector<int> nHeroAWarTeamList = std::vector<int>(15);
  std::vector<int> nHeroFMatchTeamList = std::vector<int>(5);
  std::vector<int> nHeroSkyArenaTeamList = std::vector<int>(9);
  int nCurrentFriendsCount = 0;
  int nTrainingCompleteCount = 0;
  int nNewMessageCount = 0;
  int nMissionClearCount = 0;
  int nDailyMissionClearCount = 0;  // first count x 10 + second count
  int nHelperCount = 0;
  int nHelperPoints = 0;
  HelperHeroInfo helperInfo;
  std::vector<UserQuest> questList;
  std::string strTutorialDone = std::string(50, '0');   // steps 1 to 50
  std::string strTutorialDone2 = std::string(50, '0');  // steps 51 to 100
  int nStoryDone = 0;
  std::int64_t nGuildId = 0;
  int nGuildRank = 0;
  int nGuildQuest = 0;
  std::vector<TrainingRoom> trainingList;
  std::vector<EventInfo> eventList;
  int nEventVersion = 0;
  int nServerResetVersion = 0;
  bool isReset = false;
  int nResetVersion = 0;                             // 0 no change, 1 changed since login, 2 grew by 10 or more
  std::shared_ptr<TrainingBooster> trainingBooster;  // absent when none runs
  std::int64_t nTimeGap = 0;                         // server time minus the device's UTC time, whole seconds
  std::int64_t nMonthlyCardTime = 0;
  std::int64_t nWeeklyCardTime = 0;
  std::int64_t nMonthlyPlusCardTime = 0;
  std::string strLoginToken;    // secret: never logged
  std::string strProcessToken;  // secret: never logged
  bool isOnGuildQuest = false;
  bool isTutorial = false;
  bool isEventNoti = false;
  bool isGuildNoti = false;
  bool isPVPNoti = false;
  bool isFriendNoti = false;
  int nPurchaseEventNo = 0;
  std::vector<PurchasedPackageInfo> eventPurchasedList;
  bool isShowEvent = false;
  bool isShowGuerillaEvent = false;
  std::vector<int> rewardEventList;
  bool isMainQuestAlert = false;
  bool isSubQuestAlert = false;
  bool isDailyQuestAlert = false;
  bool isSubQuestAlert2 = false;
  bool isSubQuestAlert3 = false;
  int nArenaGrade = 0;
  int nArenaStar = 0;
  int nArenaRank = 0;
  int nSkyArenaGrade = 0;
  int nSkyArenaRank = 0;
  int nSancPoint = 0;
  int nGuildSymbol = 0;
  bool isAutoPlay = false;
  VIPInfoData vipInfo;
  std::int64_t nChatBan = 0;
  int nBanType = 0;
  MazePatternInfo mazePatternInfo;  // the player's own copy of a floor pattern
  engine::DateTime dateAccessEvent;
  bool bSetAccessEvent = false;
  int nWorldId = 0;
  bool bAwarPromotion = false;
  int nLostMaxCnt = 0;
  int nLostEnterCnt = 0;
  int nTrialMaxCnt = 0;
  int nTrialEnterCnt = 0;
  std::int64_t nMentorId = 0;
  int nMentorType = 0;
  std::string strEventRelayPackage;
  engine::DateTime dateEventRelayTime;
  int nEventBeginner = 0;
  engine::DateTime dateEventBeginner;
  bool isClearList = false;
  std::vector<int> groupList;
  std::vector<int> bossList;
};
