#include "core/ui/PopupUI.h"
#include "guild/GuildSetup.h"
#include "guild/raid/RaidInfoPanel.h"
#include "guild/raid/RaidPriceSelectPopup.h"
#include "guild/raid/RaidRewardDetail.h"
#include "guild/war/GuildWarLogPopup.h"
#include "lobby/LobbyHooks.h"

namespace guild {

// The guild raid panel replaces the placeholder of RAID_INFO (`--open RAID_INFO` reaches it by
// its menu name); its entry-price and reward pages join the common popup; the war log gets its
// route.
void InstallRaid() {
  LobbyHooks::Current().panels[LobbyMenu::RAID_INFO] = [](engine::GameObject& parent) {
    return RaidInfoPanel::Make(parent);
  };
  using Menu = PopupUI::PopupMenu;
  PopupUI::RegisterMenu(Menu::RAID_PRICE_SELECT, PopupUI::PageBuilder<RaidPriceSelectPopup>(Menu::RAID_PRICE_SELECT));
  PopupUI::RegisterMenu(Menu::RAID_REWARD, PopupUI::PageBuilder<RaidRewardDetail>(Menu::RAID_REWARD));
  GuildWarLogPopup::RegisterRoute();
}

}  // namespace guild
