#include "engine/objects/GameObject.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubListPanel.h"
#include "guild/form/GuildCreateDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

namespace guild {
namespace {

// `--open guild:create`: opens the guild menu and, once the guild list of a player without a
// guild stands, presses its create button as a tap would.
class CreateRouteDriver : public engine::Component {
  ENGINE_COMPONENT(CreateRouteDriver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CreateRouteDriver>&) {}

 protected:
  void Update() override {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m || m->IsPanelSwitch()) return;
    engine::GameObject* o = m->Panel(LobbyMenu::GUILD);
    GuildPanel* panel = o ? o->GetComponent<GuildPanel>() : nullptr;
    if (!panel || !panel->listPanel()->gameObject().activeInHierarchy()) return;
    panel->listPanel()->OnClickCreateGuild();
    engine::GameObject::Destroy(&gameObject());
  }
};

}  // namespace

// Installs the guild list, the guild form and the lobby figures with their routes.
void InstallForm() {
  GuildCreateDetail::Register();
  LobbyRoutes::Register("guild:create", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    engine::GameObject::Create("GuildCreateRoute")->AddComponent<CreateRouteDriver>();
    m->ShowPanel(LobbyMenu::GUILD);
  });
}

}  // namespace guild
