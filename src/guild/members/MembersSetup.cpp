#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/members/GuildQuestJoinMemberPopup.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

namespace guild {
namespace {

// Waits on the lobby for the player's own guild to be shown in the guild menu, then runs its
// step once and goes away (the routes that open a part of the own guild's lobby).
class OwnGuildRouteStep : public engine::Component {
  ENGINE_COMPONENT(OwnGuildRouteStep, engine::Component)
 public:
  static void Bind(engine::ClassBinder<OwnGuildRouteStep>&) {}
  std::function<void(GuildSubDetailPanel&)> step;

 protected:
  void Update() override {
    if (!step) return;
    CLobbyUIManager* lobby = CLobbyUIManager::Find();
    if (!lobby || lobby->IsPanelSwitch()) return;
    engine::GameObject* o = lobby->Panel(LobbyMenu::GUILD);
    GuildPanel* panel = o ? o->GetComponent<GuildPanel>() : nullptr;
    GuildSubDetailPanel* detail = panel ? panel->detailPanel() : nullptr;
    const std::int64_t own = CUserData::Instance().userInfoData.nGuildId;
    if (!detail || !detail->gameObject().activeInHierarchy() || own == 0 || detail->CurrentGuildInfo().nGuildId != own)
      return;
    auto run = std::move(step);
    step = nullptr;
    run(*detail);
    engine::GameObject::Destroy(this);
  }
};

void OpenOwnGuildThen(engine::GameObject& ui, std::function<void(GuildSubDetailPanel&)> step) {
  if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>()) m->ShowPanel(LobbyMenu::GUILD);
  ui.AddComponent<OwnGuildRouteStep>()->step = std::move(step);
}

}  // namespace

// Installs the member and honour lists, the member action popup and the quest member popup with their routes.
void InstallMembers() {
  GuildQuestJoinMemberPopup::RegisterPopupMenu();
  // The own guild's member panel on its member tab, and on its honour board.
  LobbyRoutes::Register("guild:members", [](engine::GameObject& ui) {
    OpenOwnGuildThen(ui, [](GuildSubDetailPanel& d) { d.OnClickGuildMember(); });
  });
  LobbyRoutes::Register("guild:honour", [](engine::GameObject& ui) {
    OpenOwnGuildThen(ui, [](GuildSubDetailPanel& d) {
      d.OnClickGuildMember();
      d.OnClickGuildHonorMemberTab();
    });
  });
}

}  // namespace guild
