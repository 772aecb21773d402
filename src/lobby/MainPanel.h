// The lobby's home screen (menu MAIN): asks the server for the main-info answer each time it is
// enabled and fans it out to its own fields, the player model, the lobby manager's refresh and
// every door of its strip; opens the modes through the gate table; keeps the door strip between
// its ends and the thumbnails of the doors in view; asks before leaving the game.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/routines/Routine.h"
#include "lobby/LobbyPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class ScrollView;
class Sprite;
}  // namespace engine::ui
class MainMenuBase;
class MainThumbnailPanel;

class MainPanel : public LobbyPanel {
  ENGINE_COMPONENT(MainPanel, LobbyPanel)
 public:
  static void Bind(engine::ClassBinder<MainPanel>& b);

  static constexpr float kStripLeft = 410.0f;
  static constexpr float kStripRight = -360.0f;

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

  // --- Side buttons and their marks ---
  struct SideButton {
    engine::GameObject* button = nullptr;
    engine::GameObject* mark = nullptr;
  };
  SideButton i_objQuest, i_objChat, i_objShop, i_objLvEventReward, i_objGoldBoxEventReward, i_objStampNEventReward,
      i_objMentor, i_objRent, i_objRecommendItem;
  engine::GameObject* i_objNewMessage = nullptr;
  engine::ui::Sprite* i_spriteShopIcon = nullptr;
  // The side buttons on activation: message mark, event shop, level event, gold box, stamp, rent.
  void SideButtonPass();
  // The marks of the side buttons (each refresh).
  void MarksPass();
  void RepositionSideButtons();
  // The quest mark: a daily count above 0 and not a multiple of 10, or the main quest complete.
  void ShowQuestButtons();
  int m_nGuildChatIdx = 0;
  // The guild chat check: once the request queue is idle, asks the chat server for the guild's
  // newest line (index -1) and keeps its index for the chat mark; a failed ask is tried again
  // up to three times, 0.5 s apart.
  void CheckGuildChat();
  int guildChatSends() const { return m_nGuildChatSends; }
  bool guildChatRunning() const { return m_guildChatRunning; }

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
  void OnEnable() override;
  void OnEntranceFinished() override;

 private:
  engine::Routine ShowModeSpinRoutine(float target);
  engine::Routine CheckModeLater(float seconds);
  engine::Routine GuildChatRoutine();
  void GuildChatAnswer(bool ok, const std::string& body);
  int m_nGuildChatSends = 0;
  bool m_guildChatRunning = false;
  void EntryOffers();

  engine::GameObject* i_scrollView = nullptr;
  MainThumbnailPanel* i_thumbnailMenu = nullptr;
  engine::GameObject* i_objOpen = nullptr;
  std::vector<MainMenuBase*> i_objMenuInfo;
  std::vector<engine::GameObject*> tutorialHideObjects;
  bool m_entryPending = false;
  bool m_created = false;
};
