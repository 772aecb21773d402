#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "events/EventsSetup.h"
#include "events/quests/MissionListPanel.h"
#include "events/quests/QuestPopupUI.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainMissionDetail.h"

namespace events {

namespace {

// The quest popup as the lobby shell, the header and the tutorial call it.
class QuestPopupNeighbour : public lobby::IQuestPopupUI {
 public:
  void Init() override { QuestPopupUI::Instance().Init(); }
  void Hide() override {
    if (QuestPopupUI::HasInstance()) QuestPopupUI::Instance().Hide();
  }
  void OnClickMainMissionOk() override {
    if (QuestPopupUI::HasInstance()) QuestPopupUI::Instance().mainMission()->OnClickOkButton();
  }
  void ShowMainMission(bool animation, engine::GameObject* receiver, const std::string& method,
                       engine::GameObject* closeReceiver, const std::string& closeMethod) override {
    QuestPopupUI::Instance().ShowMainMission(animation, receiver, method, closeReceiver, closeMethod);
  }
  void ShowDailyMission(bool animation, engine::GameObject* receiver, const std::string& method) override {
    QuestPopupUI::Instance().ShowDailyMission(animation, receiver, method);
  }
};

}  // namespace

// Installs the quest popup, the daily missions and the mission list with their routes.
void InstallMissions() {
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.neighbours.quest = std::make_shared<QuestPopupNeighbour>();
  // The main screen's quest and daily-mission buttons and the header's start-up chain.
  lobby::MainScreenRegistry& screens = hooks.neighbours.MainScreens();
  screens.Register(lobby::MainScreen::MainMission, [](engine::GameObject* receiver, const std::string& method) {
    QuestPopupUI::Instance().ShowMainMission(true, receiver, method, nullptr, "");
  });
  screens.Register(lobby::MainScreen::DailyMission, [](engine::GameObject* receiver, const std::string& method) {
    QuestPopupUI::Instance().ShowDailyMission(true, receiver, method);
  });
  // The main mission content hides the popup before a go-to, closes it with its close button and
  // redraws its tab after a claim.
  lobby::MissionLinks& links = lobby::MissionLinks::Current();
  links.hideQuestPopup = [] {
    if (QuestPopupUI::HasInstance()) QuestPopupUI::Instance().Hide();
  };
  links.closeQuestPopup = [] {
    if (QuestPopupUI::HasInstance() && QuestPopupUI::IsVisible()) QuestPopupUI::Instance().OnClickClose();
  };
  links.showMainMission = [](engine::GameObject* receiver, const std::string& method) {
    QuestPopupUI::Instance().RedrawMainMission(receiver, method);
  };
  // The mission list replaces the placeholder of MISSION; `--open MISSION` reaches it.
  hooks.panels[LobbyMenu::MISSION] = [](engine::GameObject& parent) { return MissionListPanel::Make(parent); };
  // `--open mission`: the popup on the current main quest; `--open quest:daily`: its daily tab.
  LobbyRoutes::Register("mission", [](engine::GameObject&) {
    QuestPopupUI::Instance().ShowMainMission(true, nullptr, "", nullptr, "");
  });
  LobbyRoutes::Register("quest:daily",
                        [](engine::GameObject&) { QuestPopupUI::Instance().ShowDailyMission(true, nullptr, ""); });
}

}  // namespace events
