// The lobby scene with the coin shop, the mini shops and the gem shop (with its VIP page) installed: the price
// rows they sell by, put in the game data by hand, and helpers for the toast, the common
// popup and the world server's arrivals. Without the server, answers are handed to the
// handlers; with it, the sandbox (member 1001) answers the purchases.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "engine/objects/GameObject.h"
#include "lobby/LobbyFixture.h"
#include "net/services/ServiceLog.h"
#include "shop/gem/GemShopSetup.h"
#include "shop/gem/GemShopUI.h"
#include "shop/side/CoinShopUI.h"
#include "shop/side/MiniShopDetail.h"
#include "shop/side/SideShopsSetup.h"
#include "shop/side/VIPInfoPopupDetail.h"
#include "support/SampleTexts.h"

namespace shoptest {

class SideShopTest : public lobbytest::LobbyTest {
 protected:
  explicit SideShopTest(bool withServer = false)
      : LobbyTest(withServer, [] {
          shop::InstallSideShops();
          shop::InstallGemShop();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    // The sample rows of the sandbox's price table.
    Price("COIN_1", "G50", 5000, 0, "itemShopCoin_1");
    Price("COIN_2", "G100", 11000, 1000, "itemShopCoin_2");
    Price("COIN_3", "G300", 36000, 6000, "itemShopCoin_3");
    Price("COIN_4", "G500", 65000, 15000, "itemShopCoin_4");
    Price("INVENTORY", "G40", 5, 0, "itemShopInventory");
    Price("STAMINA", "G30", 1, 0, "itemShopStamina");
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nGems = 1200;
    u.nCoins = 50000;
    u.nMaxInven = 30;
  }

  static void Price(const std::string& id, const std::string& price, int count, int bonus, const std::string& code) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = id;
    row->strPrice = price;
    row->nCount = count;
    row->nBonusCount = bonus;
    row->strServerCode = code;
    CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
  }
  // The lobby with its header settled, its entrance over.
  void Lobby() {
    Enter();
    Frames(30);
    // A player without VIP on world 1 meets the VIP event at the start; they close it.
    if (shop::GemShopUI::HasInstance() && shop::GemShopUI::IsVisible()) {
      shop::GemShopUI::Instance().OnPressCancel();
      Frames(2);
    }
  }
  // A finger's tap, and the frames its answer takes. With the server, frames run in real
  // time, where a short toast could come and go unseen: the caller waits for what it expects.
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    if (!world_) Frames(10);
    return found;
  }
  bool Tap(const engine::GameObject& o) {
    const bool found = client_.Tap(o);
    if (!world_) Frames(10);
    return found;
  }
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
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }
  static std::string PopupText() {
    return PopupUI::IsVisible() ? PopupUI::Instance().descLabel()->text() : std::string();
  }
  // The world commands that arrived, "path?query" without the account's parameters.
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  // A tile's buy button of the coin shop.
  static engine::GameObject& BuyButton(int n) {
    return shop::CoinShopUI::Instance().tile(n)->transform().Find("BuyButton")->gameObject();
  }
};

}  // namespace shoptest
