// The lobby scene with the summon screen installed: the three draw prices, gacha-event records
// put in the player model by hand, and helpers to reach the list and the detail page. Without
// the server, answers are handed to the handlers; with it, the sandbox answers the summon
// screen's commands from scripts and the tests read what arrived.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/summon/GachaPanel.h"
#include "gacha/summon/SummonSetup.h"
#include "lobby/LobbyFixture.h"

namespace gachatest {

class GachaPanelTest : public lobbytest::LobbyTest {
 protected:
  explicit GachaPanelTest(bool withServer = false) : LobbyTest(withServer, [] { gacha::InstallSummon(); }) {
    Price("GACHA_P", "G300", "itemShopPremiumGacha");
    Price("GACHA_P10", "G3000", "itemShopPremiumGacha_10");
    Price("GACHA_F", "F10", "itemShopFriendshipGacha");
    gacha::GachaPanel::SetPremiumFreeCount(0);
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nGems = 5000;
    u.nFriendshipPoint = 250;
    if (world_) {
      world_->server().ScriptReply("gacha.get.event.php", {.body = R"({"result":1,"gfree_cnt":0})", .times = 0});
      world_->server().ScriptReply("itemshop.buy.gacha.php", {.body = R"({"result":1,"gacha_list":[]})", .times = 0});
    }
  }
  ~GachaPanelTest() override { gacha::GachaPanel::SetPremiumFreeCount(0); }

  static void Price(const std::string& id, const std::string& price, const std::string& code) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = id;
    row->strPrice = price;
    row->strServerCode = code;
    CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
  }
  // A gacha-event record open now: the gacha id and its order text ("900", "20|11,12").
  static void Offer(int id, const std::string& order) {
    EventInfo e;
    e.nEventType = GameEventType::EVENT_GACHA;
    e.nSDate = 2000010100;
    e.nEDate = 2100010100;
    e.nDays = 7;
    e.strValue1 = order;
    e.strValue2 = std::to_string(id);
    CUserData::Instance().userInfoData.eventList.push_back(e);
  }
  static void Items(const std::string& key, int n) { CUserData::Instance().userInfoData.itemList.Set(key, n); }

  bool Until(const std::function<bool()>& done, double limit = 10.0) {
    if (world_) return world_->RunUntil(client_.engine(), done, limit);
    return client_.FramesUntil(done, static_cast<int>(limit * 60));
  }
  void Frames(int n) {
    if (world_)
      world_->RunUntil(
          client_.engine(), [] { return false; }, n / 60.0);
    else client_.Steps(n, 1.0 / 60.0);
  }
  // Loads the lobby, opens GACHA and runs until the switch has ended and the list stands.
  gacha::GachaPanel& Open() {
    client_.engine().scenes().LoadScene("LobbyScene");
    EXPECT_TRUE(Until([] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      return m && m->CurrentManu() != LobbyMenu::NONE && !m->m_isFirstPanel && !m->IsPanelSwitch();
    }));
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::GACHA);
    EXPECT_TRUE(Until([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }));
    Frames(20);
    return *Panel();
  }
  static gacha::GachaPanel* Panel() {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    engine::GameObject* p = m ? m->Panel(LobbyMenu::GACHA) : nullptr;
    return p ? p->GetComponent<gacha::GachaPanel>() : nullptr;
  }
  // Opens the detail page of a gacha as a tile's tap does, and lets its entry run.
  void Detail(gacha::GachaPanel& p, int id) {
    engine::GameObject* tile = engine::GameObject::Create("0000.Gacha_" + std::to_string(id));
    p.OnClickMainButton(tile);
    engine::GameObject::Destroy(tile);
    Frames(10);
  }
  // The list's tiles in the order the list stands them.
  static std::vector<std::string> Tiles(const gacha::GachaPanel& p) {
    std::vector<std::string> out;
    for (engine::GameObject* c : p.table()->transform().children())
      if (!c->IsDestroying()) out.push_back(c->name());
    std::sort(out.begin(), out.end());
    return out;
  }
  static engine::GameObject* Tile(const gacha::GachaPanel& p, const std::string& name) {
    for (engine::GameObject* c : p.table()->transform().children())
      if (!c->IsDestroying() && c->name() == name) return c;
    return nullptr;
  }
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }
  // The draw commands the sandbox received, as their query texts.
  std::vector<std::string> Draws() const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == "itemshop.buy.gacha.php") out.push_back(a.query);
    return out;
  }
};

class GachaPanelServerTest : public GachaPanelTest {
 protected:
  GachaPanelServerTest() : GachaPanelTest(true) {}
  // A pickup event runs from now on, and the server answers its board with no pick yet.
  void RunPickupEvent() {
    EventInfo e;
    e.nId = 7801;
    e.nEventType = GameEventType::OPEN_PICKUP;
    e.nSDate = 2020010100;
    e.nEDate = 2099010100;
    e.nDays = 7;
    CUserData::Instance().userInfoData.eventList.push_back(e);
    world_->server().ScriptReply("pickup.main.php",
                                 {.body = R"({"result":1,"cost":10,"etime":7200,"rcnt":0,"step":[],"pick":[]})",
                                  .times = 0});
  }
};

}  // namespace gachatest
