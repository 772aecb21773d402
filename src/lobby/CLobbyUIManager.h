// The navigation core of the lobby scene, on the scene object "UIManager": the 31 lobby
// panels loaded on first use and kept for the scene, the base view (LOBBY, WORLD, READY) that
// decides whether the background shows, the back history, the switch lock that holds the
// lobby's input while a panel slides in, the cover over the first panel, the stage clear-list
// gate in front of the stage panels and the return from a battle. Also its smaller services:
// the red-dot alarm refresh, the bottom menu buttons, reward-box results, the guest prompt and
// logout. Every lobby screen reaches it by the object's name.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/game/GameEnums.h"
#include "data/game/RaidStep.h"
#include "data/tables/StageInfo.h"

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "net/commands/BoxDraws.h"

class CLobbyUIManager : public engine::Component {
  ENGINE_COMPONENT(CLobbyUIManager, engine::Component)
 public:
  using LobbyMenu = ::LobbyMenu;
  static constexpr const char* kObjectName = "UIManager";
  static constexpr const char* kCameraName = "LobbyCamera";
  static constexpr int kPanelCount = 31;  // MAIN to TEST_ARENA_INFO
  static constexpr int kSlotCount = 32;   // and the background in slot 31
  static constexpr float kBaseChangeWait = 0.5f;
  static constexpr int kCoverDepth = 1000;  // the black cover's panel, over every screen's panels
  static constexpr float kSlideDistance = 900.0f;
  // How far a panel slides out of view: the design distance, or past the edge of a wider screen
  // (a panel parked at 900 would still show in a wide window).
  static float SlideDistance();

  static void Bind(engine::ClassBinder<CLobbyUIManager>& b);

  // The manager of the lobby scene, found by its object's name; null elsewhere.
  static CLobbyUIManager* Find();

  // --- Navigation ---
  void ShowPanel(LobbyMenu menu, const std::string& method = {}, const engine::Value& param = {}, bool isBack = false);
  // "ShowPanel" by name with the menu number (the tip page's links).
  void ShowPanelByNumber(int menu);
  void ClosePanel();
  bool IsPanelSwitch() const { return m_isPanelSwitch; }
  void IsPanelSwitch(bool on);
  LobbyMenu CurrentManu() const { return m_nCurrentMenu; }
  // The menu the last switch was asked to show (meaningful while IsPanelSwitch()).
  LobbyMenu SwitchTarget() const { return m_nSwitchTarget; }
  void EnableCollision(bool on);
  static LobbyMenu GetBasePanelName(LobbyMenu menu);
  bool CheckPanel(LobbyMenu menu) const;
  void SetBlackPanel(bool play);
  void ShowBlackPanel();
  void RefreshTargetPanel();
  void RefreshPlayerStatPanel();
  void CheckPopup();
  void CompleteClearList(const std::string& answer);

  // --- Alarms, menu buttons, results, guest prompt, logout ---
  void RefreshPanel();
  void CompleteRefreshPanel(const std::string& answer);
  // The reward events due, by id, in the order the alarm answer lists them.
  void ShowCheckMainEvent(const std::vector<int>& eventIds);
  void LobbyMenuSpin(LobbyMenu menu);
  void OnClickMenuButton(engine::GameObject* button);
  void GoToMessage();
  void GoToTempleGacha();
  void CheckAccountGuest();
  void TavrikLogin();
  void InitScene();
  void LogoutComplete();
  // What an item box drew, once its result page closes: the heroes the account owns, the
  // option cards or the piece on the result popup; then the header.
  void ShowBoxDraw(const net::box::BoxDraw& draw);
  void ShowGachaResult(const std::vector<int>& heroes);
  void ShowOptionResult(const std::vector<std::string>& cards);
  // The manager (the one of the lobby scene when none is given) shown the draw when a box's
  // page closes; nothing once it is gone, and no opener without a manager.
  static std::function<void(const net::box::BoxDraw&)> BoxDrawOpener(CLobbyUIManager* manager = Find());

  // --- Tutorial (CLobbyUIManagerTutorial.cpp) ---
  // A touch step's action: presses the real control of a panel, opens a panel or a popup, or
  // starts a tutorial battle. Unknown numbers do nothing.
  void ClickTutorialNext(int nAction);
  // A message by name to the panel of a slot; nothing when that panel is not loaded.
  void SendToPanelSlot(LobbyMenu menu, const std::string& method, const engine::Value& param = {}) {
    SendToPanel(menu, method, param, true);
  }
  void RunSPTutorial(int nSpecial);
  void PicTutorialClose();
  void PictutorialClose();
  void OnClickTutoPopupOk(const engine::Value& step);
  void OnClickTutoPopupCancel(const engine::Value& step);
  // Ends the main tutorial on the server ("is_skip" 1 when skipped).
  void ProcessSkip(bool isSkip);
  void OnResultSkip(const std::string& answer);
  // Starts a stage with the current team and no helper through the stage start command (the
  // tutorial's stages and `--battle stage:ID`); the answer's experience, coins and drops go to
  // the battle.
  void GameStartDirect(int nStageId);
  void SuccessGameStart(const std::string& answer);
  // Sends the tutorial marks; the tutorial-dependent marks of the lobby redraw at once.
  void SaveTutorial();
  // Sends the whole quest list, with the id of a quest just completed (may be empty). Without a
  // cancel method a refused save has its reason toasted and the lobby goes on.
  void SaveQuest(engine::GameObject* receiver, const std::string& okMethod, const std::string& cancelMethod,
                 const std::string& completeQuestId);
  // The quest list as the server stores it: "M1_2,S1_0".
  static std::string QuestProgressText();

  // --- State read by the panels ---
  bool m_isFirstPanel = false;                  // the first panel has not finished its entrance yet
  LobbyMenu m_nSwitchTarget = LobbyMenu::NONE;  // see SwitchTarget()
  bool m_isForward = false;                     // the running switch goes to a lower menu value
  StageInfo* m_selectStageInfo = nullptr;       // the stage chosen for the stage information panel
  RaidStep m_selectRaidStep;                    // its raid step, for a raid stage
  engine::ui::UICamera* i_uiCamera = nullptr;   // the lobby camera as the panels see it
  engine::GameObject* i_objPlayerStatPanel = nullptr;
  engine::GameObject* i_objBGPanel = nullptr;
  engine::GameObject* i_objBlackPanel = nullptr;
  engine::GameObject* i_objRoot = nullptr;

  // Read by tests and the screenshot road.
  engine::GameObject* Panel(LobbyMenu menu) const;
  const std::vector<LobbyMenu>& menuHistory() const { return m_menuHistory; }
  LobbyMenu currentBase() const { return m_nCurrentBase; }
  engine::ui::UICamera* rootCamera() const { return m_rootCamera.Get(); }
  // The cover's sprite (white before MAIN, else black).
  engine::ui::Sprite* blackSprite() const { return i_spriteBlack; }

 protected:
  void Awake() override;
  void Start() override;
  // Gives back any input the lobby still holds (a scene change during a switch).
  void OnDestroy() override;

 private:
  void MovePanel(LobbyMenu menu, const std::string& method, const engine::Value& param, bool isBack);
  void ShowNextPanel(LobbyMenu menu, const std::string& method, const engine::Value& param);
  void ShowNextPanelStep2(LobbyMenu menu, const std::string& method, const engine::Value& param);
  engine::Routine BaseChange(LobbyMenu base, LobbyMenu from, LobbyMenu menu, std::string method, engine::Value param);
  engine::Routine LoadPanel(LobbyMenu menu, std::string method, engine::Value param);
  engine::GameObject* MakePanel(LobbyMenu menu);
  void SendToPanel(LobbyMenu menu, const std::string& method, const engine::Value& param, bool requireReceiver);
  void LoadingEnd();
  void ShowPieceResult(const std::optional<net::box::Piece>& piece, int type);
  void SetSwitchFlag(bool on) { m_isPanelSwitch = on; }
  static void BindTutorial(engine::ClassBinder<CLobbyUIManager>& b);

  std::array<engine::Ref<engine::GameObject>, kSlotCount> i_objMenuScenes;
  engine::ui::Sprite* i_spriteBlack = nullptr;
  engine::Ref<engine::ui::UICamera> m_rootCamera;  // the camera of "LobbyCamera"
  // The lobby's own cover over its camera while input is off (a switch, the first panel): a
  // cover like an overlay's, so a popup opened meanwhile keeps the camera silent until it closes.
  engine::Ref<engine::ui::UICamera> m_lockCamera;
  engine::ui::CoverList m_switchCover;
  LobbyMenu m_nCurrentBase = static_cast<LobbyMenu>(0);  // 0 until the first panel shows
  LobbyMenu m_nCurrentMenu = LobbyMenu::NONE;
  bool m_isPanelSwitch = false;
  std::vector<LobbyMenu> m_menuHistory;  // the back history, NONE at the bottom
  // The ShowPanel call deferred while the stage clear list is fetched.
  LobbyMenu m_menu = LobbyMenu::NONE;
  std::string m_strMethod;
  engine::Value m_Param;
  bool m_isBack = false;
  bool m_isClearListAsked = false;  // a clear-list request is in flight
  StageInfo m_returnStage;          // the stage of the battle the lobby returned from
};
