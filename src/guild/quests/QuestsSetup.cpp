#include <cstdint>

#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/quests/GuildQuestInfo.h"
#include "guild/quests/GuildQuestPopupDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"

namespace guild {
namespace {

// The `--open guild:quest` route: once the own guild's lobby shows, with no request in flight,
// presses its quest button (the quest view, or the quest list for a master or senior while no
// quest runs), then leaves.
class QuestRouteDriver : public engine::Component {
  ENGINE_COMPONENT(QuestRouteDriver, engine::Component)
 protected:
  void Update() override {
    if (done_) return;
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m || m->IsPanelSwitch() || CWWWConnect::Instance().m_isStatus) return;
    engine::GameObject* o = m->Panel(LobbyMenu::GUILD);
    GuildPanel* panel = o ? o->GetComponent<GuildPanel>() : nullptr;
    GuildSubDetailPanel* detail = panel ? panel->detailPanel() : nullptr;
    if (!detail || !detail->gameObject().activeInHierarchy()) return;
    const std::int64_t own = CUserData::Instance().userInfoData.nGuildId;
    if (own == 0 || detail->CurrentGuildInfo().nGuildId != own) return;
    if (++settled_ < 10) return;  // a few quiet frames, so the lobby's own popups have opened
    done_ = true;
    detail->OnClickQuest();
    engine::GameObject::Destroy(&gameObject());
  }

 private:
  bool done_ = false;
  int settled_ = 0;
};

}  // namespace

// Installs the guild quests: the start page of the common popup and the `guild:quest` route.
void InstallQuests() {
  // The quest popup's guild tab is this view.
  LobbyHooks::Current().neighbours.guildMission = [](engine::GameObject& parent,
                                                     std::function<void()> onMoved) -> lobby::IGuildMissionView* {
    GuildQuestInfo* view = GuildQuestInfo::Make(parent);
    view->onMoved = std::move(onMoved);
    return view;
  };
  PopupUI::RegisterMenu(PopupUI::PopupMenu::GUILD_QUEST_INFO,
                        PopupUI::PageBuilder<GuildQuestPopupDetail>(PopupUI::PopupMenu::GUILD_QUEST_INFO));
  LobbyRoutes::Register("guild:quest", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    engine::GameObject::Create("GuildQuestRoute")->AddComponent<QuestRouteDriver>();
    m->ShowPanel(LobbyMenu::GUILD);
  });
}

}  // namespace guild
