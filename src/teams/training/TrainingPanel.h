// The lobby panel TRAINING: the player's nine training room tiles (eight numbered rooms and
// the special room 100), the booster strip with its time left, buying the next room, opening
// the room information, and collecting a finished run, whose answer goes to the result popup.
// The rooms live in the player model; the panel redraws from there after every answer.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/player/AccountRecords.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyPanel.h"
#include "teams/training/TrainingLooks.h"

class TrainingRoomButton;
class VIPInfo;
class TrainingRoomInfo;

class TrainingPanel : public LobbyPanel {
  ENGINE_COMPONENT(TrainingPanel, LobbyPanel)
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static void Bind(engine::ClassBinder<TrainingPanel>& b);

  // Makes the panel under the lobby's panel parent, inactive, named "UI/ScenePanel/TRAINING".
  static engine::GameObject* Make(engine::GameObject& parent);

  void OnActive() override;
  void OnRefresh() override;
  void ShowTrainingHero(int nRoomId);
  // Opens the menu and then the set-up panel of room roomId for a kind with the hero chosen
  // (the training select popup's way in); a room id matching no slot opens nothing.
  void SetTrainingHero(int nRoomId, TrainingType type, const HeroInfo& hero);
  void SetTrainingHeroValue(const engine::Value& param);
  // Opens the menu and then the room information of the first busy numbered room with time
  // left (state 1) or the first idle one (state 0), or collects the first finished room
  // (state 2); the `--open` routes use it.
  void ShowTrainingRoomOfState(int state);
  void SetTrainingRoom(const std::string& answer);
  void SetTitle(const std::string& title);
  void OnClickTrainingRoom(int nIndex);
  void OnClickTrainingResult(int nIndex);
  void BuyTrainingRoom(const std::string& strCode);
  void SuccessBuyTrainingRoom(const std::string& answer);
  void ShowTrainingResult(const std::string& answer);
  void ErrorTrainingRoom(const std::string& answer);
  // The world notice of an evolution to the highest rarity (type 8) or a limit break (type 7).
  void SendAllMessage(const HeroInfo& hero, TrainingType kind);
  void OnClickBoosterShop();
  void OnResultBoosterShop();
  bool CheckMaxLevelRoom(int nMaxLevel) const;
  bool CloseInnerPopup() override;
  void ShowTrainingRoom(int) {}
  void ShowTrainingHelpPopup();
  void HideTrainingHelpPopup();
  // The first idle numbered room's slot; -1 when there is none.
  int GetBlankRoom() const;

  // Tutorial hooks, each one step of the lobby's training tutorials.
  void OnClickExpTraining();
  void OnClickFusionTraining();
  void OnClickExpTutorial1();
  void OnClickExpTutorial2();
  void OnClickUpgradeTutorial1();
  void OnClickUpgradeTutorial2();
  void OnClickUpgradeTutorial3();
  void OnClickUpgradeTutorial4();
  void OnClickUpgradeTutorial5();
  void OnClickUpgradeTutorial6();
  // Opens the set-up panel of slot nIndex for a kind. Until the set-up panel is built this
  // shows its stand-in object and records the call ("2 EXP").
  void ShowTrainingSetPanel(int nIndex, TrainingType type);
  // The same with the hero already chosen as the base (the pending set-up, the result's retry):
  // recorded as a second line "SelectBase 11002".
  void ShowTrainingSetPanel(int nIndex, TrainingType type, const HeroInfo& hero);
  const std::vector<std::string>& setPanelCalls() const { return m_setPanelCalls; }
  TrainingRoomInfo* roomInfo() const { return i_roomInfo; }

  // The slot array: slots 0 to 7 the rooms 1 to 8, slot 8 the special room. An owned room is
  // the player model's own record, found by its room id at each call: every answer with
  // account data replaces the model's room list, so no pointer into it is kept. Other slots
  // (and a room the list no longer holds) are the panel's own placeholders.
  TrainingRoom* Slot(int i) const;
  TrainingRoomButton* Tile(int i) const { return i >= 0 && i < training::kSlotCount ? i_trainingRooms[i] : nullptr; }
  TrainingType prevTrainingType() const { return m_prevTrainingType; }
  int prevRoomIndex() const { return m_nPrevRoomIndex; }
  int infoSlot() const { return i_objTrainingRoom->activeSelf() ? m_infoSlot : -1; }
  bool infoSpecial() const { return m_infoSpecial; }
  int lastBonus() const { return m_lastBonus; }

  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::UITweener* i_tweenBG = nullptr;         // the background's pulse while a booster runs
  engine::ui::UITweener* i_tweenBoosterBG = nullptr;  // the booster button's beat while one runs
  engine::GameObject* i_objTrainingRoom = nullptr;
  engine::GameObject* i_objTrainingSetPanel = nullptr;
  engine::ui::Sprite* i_spriteBoosterBG = nullptr;
  engine::ui::Label* i_labelBoosterStatus = nullptr;
  engine::ui::Label* i_labelNoBooster = nullptr;
  engine::ui::Label* i_labelBoosterMultiply = nullptr;
  engine::ui::Sprite* i_spriteBoosterPlus = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::GameObject* i_objHelpButton = nullptr;
  engine::GameObject* i_objTrainingHelpPopup = nullptr;
  std::array<TrainingRoomButton*, training::kSlotCount> i_trainingRooms{};
  TrainingRoomInfo* i_roomInfo = nullptr;
  VIPInfo* i_VIPBooster = nullptr;

 private:
  void GetTrainingRoomList(bool isInit);
  void ShowBoosterStatus();
  void ShowTrainingRoom();
  void OpenRoomInfo(int nIndex, bool isSpecial);
  void CheckRoomQuests();
  void CheckTutorial();
  void OnApplicationPause(bool paused) override;
  void LateUpdate() override;
  engine::Routine UpdateTime();
  engine::Routine OpeningRoutine();

  std::array<int, training::kSlotCount> m_slotRoomIds{};  // the owned room each slot shows; 0 none
  mutable std::array<TrainingRoom, training::kSlotCount> m_placeholders{};
  int m_nPrevRoomIndex = -1;
  HeroInfo m_prevHeroInfo;
  int m_nPrevPrizmCount = 0;  // the owned hero's limit count before the collect (uncut)
  bool m_hasPrevHero = false;
  TrainingType m_prevTrainingType = TrainingType::NONE;
  std::string m_strBuyCode;
  int m_nShowRoomId = -1;
  // The pending set-up request: room id, kind and hero; consumed by the first redraw after
  // the menu opens.
  struct SetHero {
    int roomId = 0;
    TrainingType type = TrainingType::NONE;
    HeroInfo hero;
  };
  std::unique_ptr<SetHero> m_setHero;
  int m_showRoomState = -1;    // -1 none, 0 an idle room, 1 a busy room
  bool m_openPending = false;  // the first redraw after an opening runs the pending opens
  int m_infoSlot = -1;         // slot the room information shows
  bool m_infoSpecial = false;
  int m_lastBonus = 0;
  std::vector<std::string> m_setPanelCalls;
};
