// The lobby with the item-shop popup installed and, where asked, the sandbox answering from
// scripts: helpers to hand the arena page a list, find a tile and read what was sent.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/base/CoreHooks.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/PopupRules.h"
#include "lobby/LobbyFixture.h"
#include "net/CWWWConnect.h"
#include "net/commands/ShopCommands.h"
#include "shop/popup/ArenaShopDetail.h"
#include "shop/popup/ShopDetail.h"
#include "shop/popup/ShopPopupSetup.h"
#include "shop/popup/ShopUI.h"

namespace shoptest {

// A listed page's layout by its number of products: its body where the layout puts it, its
// background that high, and every shown tile on the background and clear of the header's
// widgets (its title, counts and description).
inline void ExpectPageLayout(shop::ShopDetail& page, engine::GameObject& body, float bodyY,
                             const engine::ui::Sprite& background, int height,
                             std::initializer_list<const engine::ui::Widget*> header) {
  const auto overlap = [](const engine::render::Rect& a, const engine::render::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
  };
  const auto inside = [](const engine::render::Rect& a, const engine::render::Rect& b) {
    return a.x >= b.x && a.right() <= b.right() && a.y >= b.y && a.top() <= b.top();
  };
  EXPECT_FLOAT_EQ(body.transform().localPosition().y, bodyY);
  EXPECT_EQ(background.height(), height);
  const engine::Transform* titleAt = body.transform().Find("Title");
  ASSERT_NE(titleAt, nullptr);
  for (shop::ShopItem* t : page.TilesOnShow()) {
    const engine::render::Rect tile = t->i_spriteBG->WorldRect();
    EXPECT_FALSE(overlap(tile, titleAt->gameObject().GetComponent<engine::ui::Label>()->WorldRect()))
        << t->m_nProductId << " under the title";
    for (const engine::ui::Widget* w : header)
      EXPECT_FALSE(overlap(tile, w->WorldRect())) << t->m_nProductId << " under " << w->gameObject().name();
    EXPECT_TRUE(inside(tile, background.WorldRect())) << t->m_nProductId;
  }
}

class ShopPopupTest : public lobbytest::LobbyTest {
 protected:
  explicit ShopPopupTest(bool withServer = false) : LobbyTest(withServer, [] { shop::InstallShopPopup(); }) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nGems = 1000;
    u.nCoins = 50000;
    u.itemList.Set("P17", 100);
    InstallPopupRules(CoreHooks::Current());  // the tutorial and the back-button lock, as the program has them
  }

  bool Until(const std::function<bool()>& done, double limit = 10.0) {
    if (world_) return world_->RunUntil(client_.engine(), done, limit);
    return client_.FramesUntil(done, static_cast<int>(limit * 60));
  }
  // n frames of 1/60 s. With the sandbox, a frame with a request out waits for its answer
  // (the request queue's poll), so the frames hold the same game time however busy the machine.
  void Frames(int n) {
    if (!world_) {
      client_.Steps(n, 1.0 / 60.0);
      return;
    }
    world_->RunUntil(
        client_.engine(), [] { return false; }, n / 60.0);
  }
  // The request queue empty: every command sent has had its answer handled and the busy layer,
  // which takes the taps while a command is out, is gone.
  bool Answered() {
    return Until([] { return testsupport::SandboxWorld::AllAnswered(); });
  }
  // The lobby up and settled.
  CLobbyUIManager& Lobby() {
    client_.engine().scenes().LoadScene("LobbyScene");
    EXPECT_TRUE(Until([] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      return m && m->CurrentManu() != LobbyMenu::NONE && !m->m_isFirstPanel && !m->IsPanelSwitch();
    }));
    Frames(10);
    return *CLobbyUIManager::Find();
  }
  static std::string Row(int id, const std::string& code, const std::string& price, int status = 0, int multi = 0) {
    return "{\"PRODUCT_ID\":" + std::to_string(id) + ",\"PRODUCT_KEY\":" + std::to_string(id) +
           ",\"PRODUCT_VALUE\":\"" + code + "\",\"PRODUCT_STATUS\":" + std::to_string(status) +
           ",\"PRODUCT_PRICE\":\"" + price + "\",\"IS_MULTI\":" + std::to_string(multi) + "}";
  }
  // A product list as the answer readers hand it to the pages: the rows of a JSON list text.
  static std::vector<net::shop::ProductRow> Rows(const std::string& list) {
    auto rows = net::shop::ReadProductRows(list, nullptr);
    return rows ? *rows : std::vector<net::shop::ProductRow>{};
  }
  static std::vector<net::shop::ListedRow> ListedRows(const std::string& list) {
    auto rows = net::shop::ReadListedRows(list, nullptr);
    return rows ? *rows : std::vector<net::shop::ListedRow>{};
  }
  static std::vector<net::shop::ProductLimit> Limits(const std::string& list) {
    return net::shop::ReadLimits(list, nullptr);
  }
  static shop::ShopUI& Shop() { return shop::ShopUI::Instance(); }
  static std::vector<shop::ShopItem*> Tiles() { return Shop().arenaPage().TilesOnShow(); }
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }
  // The text of the last toast, shown or gone since (a toast lasts three seconds of game time).
  static std::string LastToast() {
    return ToastUI::HasInstance() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  static void ForgetToast() {
    if (ToastUI::HasInstance()) ToastUI::Instance().descLabel()->SetText("");
  }
  static std::string PopupText() {
    return PopupUI::IsVisible() ? PopupUI::Instance().descLabel()->text() : std::string();
  }
  // The query texts the sandbox received for a command.
  std::vector<std::string> Sent(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

class ShopPopupServerTest : public ShopPopupTest {
 protected:
  ShopPopupServerTest() : ShopPopupTest(true) {}
};

}  // namespace shoptest
