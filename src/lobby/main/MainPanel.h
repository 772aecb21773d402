// The lobby's home screen (menu MAIN): asks the server for the main-info answer each time it is
// enabled and fans it out to its own fields, the player model, the lobby manager's refresh and
// every door of its strip; opens the modes through the gate table; keeps the door strip between
// its ends and the thumbnails of the doors in view; asks before leaving the game.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/objects/Math.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "lobby/LobbyPanel.h"
#include "lobby/main/LobbyEventBanner.h"
#include "lobby/neighbours/ChatUnread.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class CenterOnChild;
class Grid;
class Panel;
class ScrollView;
class Sprite;
}  // namespace engine::ui
namespace tavrik {
class AppealWidget;
}  // namespace tavrik
class MainMenuBase;
class MainNPCHeroScript;
class MainThumbnailPanel;

class MainPanel : public LobbyPanel {
  ENGINE_COMPONENT(MainPanel, LobbyPanel)
 public:
  static void Bind(engine::ClassBinder<MainPanel>& b);

  static constexpr float kStripLeft = 410.0f;
  static constexpr float kStripRight = -360.0f;
  // The door strip's panel depth: above the screen's own panel (depth 0), whose walking heroes
  // draw over its widgets and so under the doors.
  static constexpr int kDoorPanelDepth = 1;

  // Makes the panel under parent, inactive; the doors are added with AddDoor by slot.
  static engine::GameObject* Make(engine::GameObject& parent);
  // The door strip's object, the parent of the door objects.
  engine::GameObject* strip() const { return i_scrollView; }
  void AddDoor(MainMenuBase* door) { i_objMenuInfo.push_back(door); }
  const std::vector<MainMenuBase*>& doors() const { return i_objMenuInfo; }

  void OnActive() override;
  void OnClose() override;
  void OnRefresh() override;
  void OnBackKey() override;

  void GetServerInfo();
  void SetInfo(const std::string& answer);
  void OnClickMenuButton(StageType type);
  // The thin wrappers the mode screens call.
  void OnClickNormalDungeon() { OnClickMenuButton(StageType::NORMAL); }
  void OnClickSpecialDungeon() { OnClickMenuButton(StageType::SPECIAL); }
  void OnClickMaze() { OnClickMenuButton(StageType::MAZE); }
  void OnClickArena() { OnClickMenuButton(StageType::ARENA); }
  void OnClickSanc() { OnClickMenuButton(StageType::SANC); }
  void OnClickSkyArena() { OnClickMenuButton(StageType::SKY_ARENA); }
  void OnClickAWar() { OnClickMenuButton(StageType::AWAR); }

  // The tutorial overlay's way back: activation and marks without touching the entrance.
  void ShowTopWidget();
  // The tutorial's pointer at a door: the spin to its mode's menu.
  void OnClickMenuButtonTemp(StageType type);
  // The strip's arrows only sound.
  void OnClickLeftButton();
  void OnClickRightButton();
  void HideMenuEffect();
  void ShowMenuEffect();
  void HideTutorialHiddenWidget();

  // --- The strip ---
  float StripX() const;
  void SetStripX(float x);
  // The strip stopped moving: springs back inside its ends, then updates the thumbnails.
  void OnDragFinished();
  void SpringTo(float x, float strength);
  // To an end of the strip (strength 5), the thumbnails following a second later.
  void SpringLeft();
  void SpringRight();
  bool Springing() const;
  engine::ui::ScrollView* stripView() const;
  void CheckMode();
  void ShowModeSpin(int menu);
  // Activation, then the spin to the mode's door (the tutorial's way to point at a door).
  void ShowMode(int menu) {
    OnActive();
    ShowModeSpin(menu);
  }
  // The thumbnail of a stage type is shown.
  bool ThumbnailShown(StageType type) const;
  MainThumbnailPanel* thumbnailMenu() const { return i_thumbnailMenu; }
  // The opening effect of the first lobby entry.
  engine::GameObject* openEffect() const { return i_objOpen; }

  // --- Side buttons and their marks ---
  struct SideButton {
    engine::GameObject* button = nullptr;
    engine::GameObject* mark = nullptr;  // null for the buttons without one
  };
  SideButton i_objQuest, i_objNotice, i_objChat, i_objShop, i_objLvEventReward, i_objGoldBoxEventReward,
      i_objStampNEventReward, i_objMentor, i_objRent, i_objRecommendItem, i_objBeginner, i_objEventArena,
      i_objNewbieShop, i_objGoblinShop, i_objFirstGem, i_objLVRank, i_objGemCharger, i_objAlbaReward;
  // The purchase-bonus board (while an ADD_PURCHASE_BONUS event runs) and the hero choice
  // (while a CHOICE_HEROES event runs).
  SideButton i_objEventReward, i_objSuperChoiceEventReward;
  engine::GameObject* i_objNewMessage = nullptr;
  engine::ui::Sprite* i_spriteShopIcon = nullptr;
  tavrik::AppealWidget* bonusBenefit = nullptr;
  engine::ui::Grid* i_gridSubMenu1 = nullptr;
  // The side buttons on activation: message mark, event shop, level event, gold box, stamp,
  // beginner, rent, event arena, newbie shop, goblin shop.
  void SideButtonPass();
  // The marks of the side buttons (each refresh).
  void MarksPass();
  void RepositionSideButtons();
  // The quest mark: a daily count above 0 and not a multiple of 10, or the main quest complete.
  void ShowQuestButtons();
  // The beginner button and mark from the player's beginner-event state.
  void BeginnerRule();
  // The watch-ad, gem charger, first-gem and level-rank buttons of a main-info answer.
  void AnswerButtons(bool hasGemCharge, int gemCharge);
  void SetBonusBenefitMark(bool on);
  int m_nGuildChatIdx = 0, m_nMentorChatIdx = 0;
  // The guild chat check: once the request queue is idle, asks the chat server for the guild's
  // newest line (index -1); the chat mark shows while the stored index is below it. A failed
  // ask is tried again up to three times, 0.5 s apart.
  void CheckGuildChat();
  // The chat overlay closed: the guild check from a fresh retry count.
  void RefreshChatAlert();
  // The mentor chat check: the same for the mentor channel (the larger of the two ids' digits,
  // then the smaller's); the mentor mark shows when the newest index is not the stored one.
  // A failure is not retried.
  void CheckMentorChat();
  static std::string MentorChannel(std::int64_t userId, std::int64_t mentorId);
  int guildChatSends() const { return m_nGuildChatSends; }
  bool guildChatRunning() const { return m_guildChatRunning; }
  int mentorChatSends() const { return m_nMentorChatSends; }
  // An active GOBLIN_SHOP_OPEN event's id, -1 for none.
  static int GoblinShopId();

  // --- Side button taps ---
  void OnClickMessageButton();
  void OnClickQuest();
  void OnClickSMissionButton();
  void OnClickDailyMissionButton();
  void CloseDailyMission();
  void OnClickChat();
  void OnClickMentor();
  void OnClickNoticeButton();
  void OnClickEvent();
  void OnClickEventShop();
  void ShowEventShop(const std::string& answer);
  void ErrorEventShop(const std::string& answer);
  void SuccessConfirm();
  void OnClickEventArena();
  void OnClickRecommendItem();
  void OnClickFirst();
  void OnClickFirstGem();
  void OnClickNewbie();
  void OnClickGemCharger();
  void OnClickGoblinShop();
  void OnClickLVRank();
  void OnClickAd();
  void OnClickBeginnerEvent();
  void OnClickEventReward();
  void OnClickLvEventReward();
  void OnClickGoldBoxEventReward();
  void OnClickStampEventReward();
  void OnClickStampNEventReward();
  void OnClickSuperChoiceEventReward();
  void OnClickPickupEventReward();
  void OnClickRentEventReward();
  void OnClickLesson();
  void OnClickLesson2();
  void RefreshEvent();
  void OnClickBonusBenefit();
  void ShowFPointsPopup();
  void ConfirmFPoints();
  // The banner strip (MainPanelBanners.cpp): rebuilt at every activation, turned every 5 s.
  static constexpr float kBannerTurnSeconds = 5.0f;
  void SetEventBanner();
  void OnClickBanner(LobbyEventBanner* cell);
  void OnPressBanner();
  void OnReleaseBanner();
  void InitBanner();
  void ChangeBanner();
  engine::Routine InitBannerCycle();
  engine::Routine ChangeBannerCycle();
  const std::vector<lobby::EventBanner>& bannerList() const { return m_bannerList; }
  engine::GameObject* bannerTable() const { return i_objBannerTable; }
  engine::ui::CenterOnChild* bannerCenter() const { return i_centerBanner; }
  int bannerCount() const { return m_nBannerCount; }
  // --- The walking heroes (MainPanelWalkers.cpp) ---
  // Three path objects give six paths: each forward, then each backward in reverse order.
  static constexpr int kNPCPathCount = 6;
  static constexpr int kNPCCount = 4;
  // Places the current team's first four heroes on one random path (at each main-info answer).
  void StartNPCAction();
  int PathCount() const { return static_cast<int>(m_npcPaths.size()); }
  const std::vector<std::vector<engine::Vec3>>& npcPaths() const { return m_npcPaths; }
  // The point at a fraction of a path (the smooth curve through its points); the origin for a
  // path that does not exist.
  engine::Vec3 GetPointPath(int pathId, float fraction) const;
  // The Catmull-Rom curve through the points, the fraction spread evenly over its segments.
  static engine::Vec3 PointOnPath(const std::vector<engine::Vec3>& points, float fraction);
  // Paths i and 2n - 1 - i from the children of path object i, forward and reversed.
  static std::vector<std::vector<engine::Vec3>> BuildPaths(const std::vector<engine::GameObject*>& pathObjects);
  std::vector<MainNPCHeroScript*> i_npcs;
  std::vector<engine::GameObject*> i_objPath;
  // The lobby touch event (MainPanelTouch.cpp): a tap on a walking hero counts towards it;
  // past 14 taps the server is asked for a touch reward, at most once per 30 minutes.
  static constexpr int kTouchSpacingMinutes = 30;
  void OnClickTessar(engine::GameObject* figure);
  void ProcessTouchEvent();
  void CompleteTouchEvent(const std::string& answer);
  void CheckTouchEvent();
  void FailTouchEvent();
  // Whole minutes from 2015-01-01 00:00 to the time given.
  static std::int64_t TouchMinutes(engine::DateTime localServerTime);
  int m_nTessarTouchCount = 0;
  bool m_nNPCAction = false;
  int m_nNPCType = 0;

  // --- Fields read by the doors and the tests ---
  std::string infoJson;
  int m_nTessarEventCount = 0, m_nGoldBoxEventCount = 0, m_nStampNEventCount = 0, m_nRecommendItemCount = 0;
  int m_nRentalEvent = -1, m_nMentorType = 0, m_nAdCount = 0, m_nGemChargeCount = 0, m_nLevelRankMark = 0;
  int m_nPremiumFreeCount = 0;
  std::string m_strRecommendItem;
  bool bonusBenefitMark = false, m_isFirstGem = false;
  int m_nArenaChampionHero = 0, m_nArenaChampionHeroType = 0;
  std::string m_strArenaChampionName;
  int m_nSkyArenaChampionHero = 0, m_nSkyArenaChampionHeroType = 0;
  std::string m_strSkyArenaChampionName;
  int m_nAWarChampionHero = 0, m_nAWarChampionHeroType = 0;
  std::string m_strAWarChampionName;
  int m_nSancChampionHero = 0, m_nSancChampionHeroType = 0;
  std::string m_strSancChampionName;
  int m_nShopId = -1;
  bool m_isBoosterOn = false;  // "bbtime" > 0: the memory door's booster icon
  int m_nRetryCount = 0;

 protected:
  void Update() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void OnEntranceFinished() override;

 private:
  engine::Routine ShowModeSpinRoutine(float target);
  engine::Routine CheckModeLater(float seconds);
  engine::Routine GuildChatRoutine();
  void GuildChatAnswer(const lobby::ChatUnreadResult& r);
  engine::Routine MentorChatRoutine();
  void MentorChatAnswer(const lobby::ChatUnreadResult& r);
  void MakeBannerStrip(engine::GameObject& content);
  void MakeWalkers(engine::GameObject& content);
  engine::Routine EndNPCActionLater(float seconds);
  std::vector<std::vector<engine::Vec3>> m_npcPaths;
  std::vector<lobby::EventBanner> m_bannerList;
  int m_nBannerCount = 0;
  engine::GameObject* i_objBannerTable = nullptr;
  engine::ui::CenterOnChild* i_centerBanner = nullptr;
  int m_nGuildChatSends = 0, m_nMentorChatSends = 0;
  bool m_guildChatRunning = false;
  void EntryOffers();
  void MakeSideButtons(engine::GameObject& content);

  engine::GameObject* i_scrollView = nullptr;
  engine::ui::Panel* i_stripPanel = nullptr;  // clips the strip to the screen's width
  MainThumbnailPanel* i_thumbnailMenu = nullptr;
  engine::GameObject* i_objOpen = nullptr;
  std::vector<MainMenuBase*> i_objMenuInfo;
  std::vector<engine::GameObject*> tutorialHideObjects;
  bool m_firstEntry = false;  // this entrance is the first panel's since the lobby opened
  bool m_created = false;
  bool isShowTopWidget = false;  // set only while ShowTopWidget runs
  int m_nDoorsLevel = -1;        // the player's level the doors were last drawn for (-1: not yet)
};
