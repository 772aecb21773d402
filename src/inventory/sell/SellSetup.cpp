#include "inventory/sell/SellSetup.h"

#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "inventory/sell/ConfirmSellHeroPopup.h"
#include "inventory/sell/HeroSellDetail.h"
#include "inventory/sell/HeroSellResultDetail.h"
#include "inventory/sell/TeamSellMode.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "teams/team/TeamPanel.h"

using engine::GameObject;

namespace inventory {

namespace {

// `--open sell:HEROES:3`: once the TEAM menu shows, its sell mode on the hero tab with the first
// three listed heroes chosen (fewer when fewer are listed), then the step removes itself.
class SellRouteStep : public engine::Component {
  ENGINE_COMPONENT(SellRouteStep, engine::Component)
 public:
  static void Bind(engine::ClassBinder<SellRouteStep>&) {}
  int choose = 3;

 protected:
  void Update() override {
    CLobbyUIManager* lobby = CLobbyUIManager::Find();
    if (!lobby || lobby->IsPanelSwitch() || lobby->CurrentManu() != LobbyMenu::TEAM) return;
    GameObject* panelObject = lobby->Panel(LobbyMenu::TEAM);
    auto* panel = panelObject ? panelObject->GetComponent<TeamPanel>() : nullptr;
    if (!panel || !panel->i_objTeamSellMode) return;
    auto* mode = panel->i_objTeamSellMode->GetComponent<TeamSellMode>();
    if (!mode) return;
    if (!panel->i_objTeamSellMode->activeSelf()) {
      panel->OnClickMultiSellMode();
      return;
    }
    int chosen = 0;
    for (const SellRow& row : mode->rows()) {
      if (chosen >= choose || !row.hero) break;
      mode->SelectHero(*row.hero);
      ++chosen;
    }
    engine::log::Trace("sell", engine::ui::Format("sell route: {0} of {1} heroes chosen", chosen, mode->rows().size()));
    GameObject::Destroy(this);
  }
};

}  // namespace

void InstallSell() {
  TeamPanel::SetSellModeBuilder([](GameObject& panel) { return TeamSellMode::Make(panel); });
  ConfirmSellHeroPopup::Register();
  HeroSellDetail::Register();
  HeroSellResultDetail::Register();
  LobbyRoutes::Register("sell:HEROES:3", [](GameObject& ui) {
    if (CLobbyUIManager* lobby = ui.GetComponent<CLobbyUIManager>()) lobby->ShowPanel(LobbyMenu::TEAM);
    ui.AddComponent<SellRouteStep>();
  });
  // The three sale pages over the lobby, for looking at: the warning with the account's first six
  // heroes (five slots: four drawn and "+2"), one hero's confirmation, and a result of 13 entries.
  LobbyRoutes::Register("sell-warning", [](GameObject& ui) {
    std::vector<int> ids;
    for (const auto& [id, hero] : CUserData::Instance().userInfoData.heroList)
      if (ids.size() < 6) ids.push_back(id);
    PopupUI::Instance().ShowConfirmSellHeroPopup(ids, &ui, "");
  });
  LobbyRoutes::Register("hero-sell", [](GameObject& ui) {
    const auto& heroes = CUserData::Instance().userInfoData.heroList;
    if (heroes.empty()) {
      engine::log::Info("sell", "hero-sell: the account owns no hero");
      return;
    }
    PopupUI::Instance().ShowHeroSellPopup(CGameManager::Instance().GenerateHeroInfoData(heroes.begin()->second), &ui,
                                          "", "");
  });
  LobbyRoutes::Register("sell-result:13", [](GameObject& ui) {
    const std::vector<std::string> codes = {"P21", "P25", "C1", "G1",  "P44", "P50", "P21",
                                            "P25", "C1",  "G1", "P44", "P50", "P21"};
    PopupUI::Instance().ShowHeroSellResultPopup(codes, std::vector<int>(codes.size(), 5), 1200, 1, &ui, "");
  });
}

}  // namespace inventory
