#include <functional>
#include <string>

#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"

namespace guild {
namespace {

// Plays the player's part for a guild service route: once the own guild's lobby stands and the
// request queue is idle, it presses that service's button (by its handler), then goes away.
class ServiceRouteDriver : public engine::Component {
  ENGINE_COMPONENT(ServiceRouteDriver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ServiceRouteDriver>&) {}
  std::function<void(GuildSubDetailPanel&)> press;
  std::string route;

 protected:
  void Update() override {
    if (++frames_ > kGiveUpFrames) {
      engine::log::Warning("guild", route + ": the own guild's lobby never showed; nothing pressed");
      engine::GameObject::Destroy(&gameObject());
      return;
    }
    CLobbyUIManager* m = CLobbyUIManager::Find();
    engine::GameObject* o = m ? m->Panel(LobbyMenu::GUILD) : nullptr;
    GuildPanel* panel = o ? o->GetComponent<GuildPanel>() : nullptr;
    GuildSubDetailPanel* lobby = panel ? panel->detailPanel() : nullptr;
    const long long own = CUserData::Instance().userInfoData.nGuildId;
    const bool ready = lobby && lobby->gameObject().activeInHierarchy() && own != 0 &&
                       lobby->CurrentGuildInfo().nGuildId == own && !CWWWConnect::Instance().m_isStatus;
    // Some frames of calm first, so the lobby's own requests have gone out and come back.
    idle_ = ready ? idle_ + 1 : 0;
    if (idle_ < kCalmFrames) return;
    press(*lobby);
    engine::GameObject::Destroy(&gameObject());
  }

 private:
  static constexpr int kCalmFrames = 30;
  static constexpr int kGiveUpFrames = 60 * 60;
  int frames_ = 0;
  int idle_ = 0;
};

void RegisterServiceRoute(const std::string& name, std::function<void(GuildSubDetailPanel&)> press) {
  LobbyRoutes::Register(name, [name, press](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    auto* driver = engine::GameObject::Create("GuildServiceRoute")->AddComponent<ServiceRouteDriver>();
    driver->press = press;
    driver->route = name;
    m->ShowPanel(LobbyMenu::GUILD);
  });
}

}  // namespace

// Installs the guild's rewards, shop, VIP and lobby services with their routes: the own guild's
// lobby with its VIP page, its shop page, its rank reward table or its daily gift opened.
void InstallServices() {
  RegisterServiceRoute("guild:vip", [](GuildSubDetailPanel& p) { p.OnClickGiftButton(); });
  RegisterServiceRoute("guild:shop", [](GuildSubDetailPanel& p) { p.OnClickShop(); });
  RegisterServiceRoute("guild:reward", [](GuildSubDetailPanel& p) { p.OnClickRankReward(); });
  RegisterServiceRoute("guild:gift", [](GuildSubDetailPanel& p) { p.OnClickGift(); });
}

}  // namespace guild
