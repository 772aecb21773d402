#include <functional>

#include "core/ui/PopupUI.h"
#include "guild/GuildSetup.h"
#include "guild/raid/RaidHelperPopup.h"
#include "guild/raid/RaidInfoPanel.h"
#include "guild/raid/RaidPriceSelectPopup.h"
#include "guild/raid/RaidRewardDetail.h"
#include "guild/war/GuildWarLogPopup.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

namespace guild {

namespace {

// Waits on the lobby for the raid panel's running view, then does its step once (opens the
// battle log, the reward page's ranking tab or the helper picker).
class RaidRouteStep : public engine::Component {
  ENGINE_COMPONENT(RaidRouteStep, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RaidRouteStep>&) {}
  std::function<void(RaidInfoPanel&)> step;

 protected:
  void Update() override {
    CLobbyUIManager* lobby = CLobbyUIManager::Find();
    if (!lobby || lobby->IsPanelSwitch()) return;
    engine::GameObject* o = lobby->Panel(LobbyMenu::RAID_INFO);
    RaidInfoPanel* panel = o ? o->GetComponent<RaidInfoPanel>() : nullptr;
    if (!panel || !panel->selectShown()) return;
    if (step) step(*panel);
    engine::GameObject::Destroy(this);
  }
};

}  // namespace

// The guild raid panel replaces the placeholder of RAID_INFO (`--open RAID_INFO` reaches it by
// its menu name); its entry-price and reward pages join the common popup; the raid's and the
// war's logs get their routes.
void InstallRaid() {
  LobbyHooks::Current().panels[LobbyMenu::RAID_INFO] = [](engine::GameObject& parent) {
    return RaidInfoPanel::Make(parent);
  };
  using Menu = PopupUI::PopupMenu;
  PopupUI::RegisterMenu(Menu::RAID_PRICE_SELECT, PopupUI::PageBuilder<RaidPriceSelectPopup>(Menu::RAID_PRICE_SELECT));
  PopupUI::RegisterMenu(Menu::RAID_REWARD, PopupUI::PageBuilder<RaidRewardDetail>(Menu::RAID_REWARD));
  GuildWarLogPopup::RegisterRoute();
  // The raid's battle log over the running raid.
  auto route = [](const char* name, std::function<void(RaidInfoPanel&)> step) {
    LobbyRoutes::Register(name, [step](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>()) m->ShowPanel(LobbyMenu::RAID_INFO);
      ui.AddComponent<RaidRouteStep>()->step = step;
    });
  };
  route("raid:log", [](RaidInfoPanel& p) { p.OnClickLog(); });
  // The reward page on its ranking tab: the tiers' reward cells and the settling hour.
  route("raid:rewards", [](RaidInfoPanel& p) {
    p.OnClickReward();
    if (auto* page = engine::GameObject::FindObjectOfType<RaidRewardDetail>()) page->OnClickRewardRank();
  });
  // The helper popup's hero picker with its sort row.
  route("raid:helpers", [](RaidInfoPanel& p) {
    p.OnClickHelper();
    if (RaidHelperPopup* h = p.helperPopup()) h->ShowInven();
  });
}

}  // namespace guild
