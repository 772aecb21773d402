// The guild screens' tests against the sandbox: the lobby fixture with the guild installed, the
// sample's guild prices, the count of a command's arrivals at the world server, waits for an
// answer, and the guild menu opened from the main screen.
#pragma once

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>

#include "data/game/CGameManager.h"
#include "data/tables/ItemPriceInfo.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "heroes/HeroesSetup.h"
#include "heroes/card/HeroCardScreens.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyFixture.h"
#include "shop/gem/GemShopSetup.h"
#include "shop/popup/ShopPopupSetup.h"
#include "support/SourceTree.h"

namespace guildtest {

class GuildLobbyTest : public lobbytest::LobbyTest {
 protected:
  // The guild's shop and VIP buttons open the item shop and the gem shop through their lobby
  // faces.
  GuildLobbyTest()
      : LobbyTest(true, [] {
          guild::InstallGuild();
          shop::InstallShopPopup();
          shop::InstallGemShopFace();
          // The raid helper's hero card and the members' profile popup are the real ones.
          heroes::InstallHeroCardFace();
          heroes::InstallProfilePopup();
        }) {}

  // The sample's guild rows of the item price table (sandbox/data/tables/itemPriceData.tsv), as
  // the client reads them at loading: the rank reward rows the guild's popups show.
  static void LoadGuildPrices() {
    std::istringstream table(testsupport::SourceText("sandbox/data/tables/itemPriceData.tsv"));
    for (std::string line; std::getline(table, line);) {
      if (line.rfind("GUILD_", 0) != 0) continue;
      const auto tab = line.find('\t'), next = line.find('\t', tab + 1);
      auto row = std::make_shared<ItemPriceInfo>();
      row->strId = line.substr(0, tab);
      row->strPrice = line.substr(tab + 1, next - tab - 1);
      CGameManager::Instance().GameData().dicItemPriceData.Set(row->strId, row);
    }
  }
  // Runs until the world server has had `path` once more than `before`, then a little longer.
  void Await(const std::string& path, std::size_t before) {
    EXPECT_TRUE(RunUntil([&] { return Count(path) > before; })) << path;
    Idle();
  }
  // Opens GUILD from the main screen and waits for its first view: the own guild's lobby, or
  // the guild list of a player without a guild.
  guild::GuildPanel& OpenGuild() {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t lists = Count("guild.find.php"), mains = Count("guild.main.php");
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::GUILD);
    guild::GuildPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::GUILD);
      p = o ? o->GetComponent<guild::GuildPanel>() : nullptr;
      return p && !CLobbyUIManager::Find()->IsPanelSwitch() && Count("guild.main.php") > mains &&
             (p->detailPanel()->gameObject().activeSelf() || Count("guild.find.php") > lists);
    }));
    Idle();
    return *p;
  }
  // Opens the guild war panel from the lobby and runs until its first answer has laid it out.
  guild::GuildWarInfoPanel& OpenGuildWar() {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t mains = Count("gbattle.main.php");
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::GUILD_WAR_INFO);
    guild::GuildWarInfoPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::GUILD_WAR_INFO);
      p = o ? o->GetComponent<guild::GuildWarInfoPanel>() : nullptr;
      return p && Count("gbattle.main.php") > mains && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    Idle();
    return *p;
  }
};

}  // namespace guildtest
