// The package tiles and page on the lobby's virtual clock, without a server: a fixed clock and
// zone, the sample English texts, a price source that knows a few store products, and helpers
// to make a tile from its template and read what it shows.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyFixture.h"
#include "shop/packages/PackagePrice.h"
#include "shop/packages/PackageTemplates.h"
#include "shop/packages/ShopPackageItem.h"
#include "support/SampleTexts.h"

namespace packagetest {

using engine::ui::Format;
using engine::ui::Localization;

class PackageTest : public lobbytest::LobbyTest {
 protected:
  explicit PackageTest(bool withServer = false) : LobbyTest(withServer) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    engine::WallClock::SetZoneOffset(0);
    engine::WallClock::SetDeviceTime(static_cast<double>(kNow));
    shop::SetPackagePriceSource([this](const std::string& key) {
      const auto it = prices_.find(key);
      return it == prices_.end() ? std::string() : it->second;
    });
    U().eventPurchasedList.clear();
    U().nTimeGap = 0;
    parent_ = engine::GameObject::Create("Shop");
  }
  ~PackageTest() override {
    shop::SetPackagePriceSource({});
    engine::WallClock::Reset();
  }
  static UserInfo& U() { return CUserData::Instance().userInfoData; }
  static void Bought(const char* key, int eventNo, int etc) {
    PurchasedPackageInfo p;
    p.strKey = key;
    p.nEventNo = eventNo;
    p.nEtc = etc;
    U().eventPurchasedList.push_back(p);
  }
  // A tile of the key's template under the test's parent (the test fails without one).
  shop::ShopPackageItem& Tile(const std::string& key) {
    shop::ShopPackageItem* t = shop::MakePackageTemplate(key, *parent_);
    EXPECT_NE(t, nullptr) << key;
    return *t;
  }
  static std::string Price(const shop::ShopPackageItem& t) { return t.i_labelPrice->text(); }
  static bool Enabled(const shop::ShopPackageItem& t) { return t.i_buttonBuy->isEnabled(); }
  static std::string L(const char* key) { return Localization::Get(key); }

  // 2024-06-01 12:00 UTC: 21:00 on the event clock (UTC+9).
  static constexpr std::int64_t kNow = 1717243200;
  std::map<std::string, std::string> prices_ = {{"GEM_01", "US$0.99"},  {"GEM_07", "US$4.99"},  {"GEM_08", "US$9.99"},
                                                {"GEM_14", "US$19.99"}, {"GEM_22", "US$29.99"}, {"GEM_28", "US$1.99"},
                                                {"GEM_46", "US$14.99"}};
  engine::GameObject* parent_ = nullptr;
};

}  // namespace packagetest
