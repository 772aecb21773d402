// The quest overlay of the lobby ("UI/CommonQuestPopupUIPrefab"): three tabs, the main
// mission (MainMissionDetail), the daily missions (DailyMissionDetail) and the guild quest,
// with an alert mark on each tab button refreshed from the server. Opened from the main
// screen's quest and daily-mission buttons, the header's start-up chain and the routers; a
// show with animation silences the screens below and zooms in, one without only switches
// tabs. Closing by its button or the back key calls the close callback its opener gave.
#pragma once

#include <string>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "lobby/neighbours/LobbyNeighbours.h"

class MainMissionDetail;

namespace events {

class DailyMissionDetail;

class QuestPopupUI : public OverlayPopupFrame<QuestPopupUI> {
  ENGINE_COMPONENT(QuestPopupUI, OverlayPopupFrame<QuestPopupUI>)
 public:
  static constexpr const char* kMember = "QuestPopupUI";
  static constexpr const char* kLayout = "UI/CommonQuestPopupUIPrefab";
  static constexpr float kDepth = 6.0f;
  static void Bind(engine::ClassBinder<QuestPopupUI>& b);

  // The main tab: objReceiver/strFuction1 are the main mission's go-to callback,
  // objReceiver2/strFuction2 the popup's close callback.
  void ShowMainMission(bool bAnimation, engine::GameObject* objReceiver, const std::string& strFuction1,
                       engine::GameObject* objReceiver2, const std::string& strFuction2);
  // The daily tab; the pair becomes the close callback.
  void ShowDailyMission(bool bAnimation, engine::GameObject* objReceiver, const std::string& strFuction1);
  // The guild tab, when the player's guild runs a quest; the close callback stays.
  void ShowGuildMission(bool bAnimation);
  void OnClickTabMainMission();
  void OnClickTabDailyMission();
  void OnClickTabGuildMission();
  // Redraws the main tab with the current main quest (tabs and callbacks unchanged).
  void RefreshMainMission();
  // The main tab again after a claim, for the content's receiver; the close callback stays.
  void RedrawMainMission(engine::GameObject* objReceiver, const std::string& strFuction1);
  engine::Routine RefreshAlert();
  void CompleteRefreshAlert(const std::string& strData);
  void CheckNewAlert();
  void OnClickClose();
  void OnPressCancel() { OnClickClose(); }
  void Hide();
  void Init();
  void CloseAllPanel();
  // The daily tab takes the back key first: it hides the popup at once.
  bool BackKeyStep();

  // Read by tests and screenshots.
  MainMissionDetail* mainMission() const { return m_main; }
  DailyMissionDetail* dailyMission() const { return m_daily; }
  lobby::IGuildMissionView* guildMission() const { return m_guild; }
  engine::GameObject* mainPanel() const { return i_objMainMission; }
  engine::GameObject* dailyPanel() const { return i_objDailyMission; }
  engine::GameObject* guildPanel() const { return i_objGuildMission; }
  engine::GameObject* mainTabLook() const { return i_objMainBtn; }
  engine::GameObject* dailyTabLook() const { return i_objDailyBtn; }
  engine::GameObject* guildTabLook() const { return i_objGuildBtn; }
  engine::GameObject* mainAlert() const { return i_objMainAlert; }
  engine::GameObject* dailyAlert() const { return i_objDailyAlert; }
  engine::GameObject* guildAlert() const { return i_objGuildAlert; }
  engine::GameObject* closeReceiver() const { return m_objReceiver.Get(); }
  const std::string& closeMethod() const { return m_strOkFunction; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<QuestPopupUI>;

 private:
  // The opening steps the three tabs share, up to the tab's own panel.
  void Open(bool bAnimation);
  void Highlight(engine::GameObject* tab);

  engine::Ref<engine::GameObject> m_objReceiver;  // called by name when the popup is closed
  std::string m_strOkFunction;
  MainMissionDetail* m_main = nullptr;
  DailyMissionDetail* m_daily = nullptr;
  lobby::IGuildMissionView* m_guild = nullptr;
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objMainMission = nullptr;
  engine::GameObject* i_objDailyMission = nullptr;
  engine::GameObject* i_objGuildMission = nullptr;
  engine::GameObject* i_objMainBtn = nullptr;
  engine::GameObject* i_objDailyBtn = nullptr;
  engine::GameObject* i_objGuildBtn = nullptr;
  engine::GameObject* i_objMainAlert = nullptr;
  engine::GameObject* i_objDailyAlert = nullptr;
  engine::GameObject* i_objGuildAlert = nullptr;
};

}  // namespace events
