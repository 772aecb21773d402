#include <functional>

#include "engine/objects/GameObject.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/GuildSubListPanel.h"
#include "guild/form/GuildCreateDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

namespace guild {
namespace {

// `--open guild:create` and `guild:edit`: opens the guild menu and, once the screen its button
// stands on is shown (the guild list of a player without a guild, the own guild's lobby of its
// master), presses that button as a tap would.
class FormRouteDriver : public engine::Component {
  ENGINE_COMPONENT(FormRouteDriver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FormRouteDriver>&) {}
  // Presses the button when its screen shows; true once pressed.
  std::function<bool(GuildPanel&)> press;

 protected:
  void Update() override {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m || m->IsPanelSwitch()) return;
    engine::GameObject* o = m->Panel(LobbyMenu::GUILD);
    GuildPanel* panel = o ? o->GetComponent<GuildPanel>() : nullptr;
    if (!panel || !press || !press(*panel)) return;
    engine::GameObject::Destroy(&gameObject());
  }
};

void RegisterFormRoute(const char* route, std::function<bool(GuildPanel&)> press) {
  LobbyRoutes::Register(route, [press](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    engine::GameObject::Create("GuildFormRoute")->AddComponent<FormRouteDriver>()->press = press;
    m->ShowPanel(LobbyMenu::GUILD);
  });
}

}  // namespace

// Installs the guild list, the guild form and the lobby figures with their routes.
void InstallForm() {
  GuildCreateDetail::Register();
  RegisterFormRoute("guild:create", [](GuildPanel& panel) {
    if (!panel.listPanel()->gameObject().activeInHierarchy()) return false;
    panel.listPanel()->OnClickCreateGuild();
    return true;
  });
  RegisterFormRoute("guild:edit", [](GuildPanel& panel) {
    GuildSubDetailPanel* detail = panel.detailPanel();
    engine::GameObject* edit = detail ? detail->Part("EditButton") : nullptr;
    if (!edit || !edit->activeInHierarchy()) return false;
    detail->OnClickEdit();
    return true;
  });
}

}  // namespace guild
