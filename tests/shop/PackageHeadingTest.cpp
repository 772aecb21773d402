// The gem shop's package page as a player sees it against the sandbox: whether it opens on one
// package by its key (the benefits board's banners) or on the sectioned list, the page's
// "Packages" heading stays clear of the list, and the close button stays whole on the screen
// with no tile over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SideShopFixture.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "shop/packages/PackageShopDetail.h"
#include "shop/packages/ShopPackageItem.h"

namespace {

using shop::GemShopUI;
using shop::PackageShopDetail;

class PackageHeadingTest : public shoptest::SideShopTest {
 protected:
  PackageHeadingTest() : SideShopTest(true) {}
  static bool Under(const engine::GameObject& o, const engine::GameObject& root) {
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
      if (&t->gameObject() == &root) return true;
    return false;
  }
  static bool Meet(const engine::render::Rect& a, const engine::render::Rect& b) {
    const engine::render::Rect i = a.Intersect(b);
    return i.w > 1.0f && i.h > 1.0f;
  }
};

TEST_F(PackageHeadingTest, TheHeadingAndTheCloseButtonStayClearOfTheList) {
  Lobby();
  struct Case {
    const char* what;
    std::string key;  // empty: the list at position 1
    std::size_t tiles;
  };
  const Case cases[] = {{"one package by its key", "GOLDEN", 1}, {"the sectioned list", "", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.key.empty()) GemShopUI::Instance().ShowPackageShop(1, nullptr, "");
    else GemShopUI::Instance().ShowPackageShop(c.key, nullptr, "");
    engine::GameObject* pageObject = GemShopUI::Instance().packagePage();
    ASSERT_NE(pageObject, nullptr);
    PackageShopDetail& page = *pageObject->GetComponent<PackageShopDetail>();
    ASSERT_TRUE(RunUntil([&] { return page.i_objBody->activeSelf() && page.Tiles().size() >= c.tiles; }));
    // The section scroll springs for a while; the key's list stays at its start.
    RunUntil([&] { return !page.i_scroll->isSpringing(); }, 3.0);
    Frames(3);

    const auto heading = engine::ui::FindOnScreen(engine::ui::Localization::Get("GETINFO_PACKAGE"));
    ASSERT_TRUE(heading.has_value()) << "the heading is not on the screen";
    const auto close = engine::ui::FindOnScreen("PackageClose");
    ASSERT_TRUE(close.has_value());
    const engine::render::Rect closeBox = close->widget->WorldRect();
    EXPECT_NEAR(close->visible.w, closeBox.w, 1.0f) << "the close button is cut";
    EXPECT_NEAR(close->visible.h, closeBox.h, 1.0f) << "the close button is cut";
    int listed = 0;
    for (const engine::ui::Sighting& s : engine::ui::VisibleWidgets()) {
      if (!Under(s.widget->gameObject(), *page.i_tableItem)) continue;
      ++listed;
      EXPECT_FALSE(Meet(s.visible, heading->visible))
          << engine::ui::ShownText(*s.widget) << " of " << s.widget->gameObject().name() << " covers the heading";
      EXPECT_FALSE(Meet(s.visible, close->visible)) << s.widget->gameObject().name() << " covers the close button";
    }
    EXPECT_GT(listed, 0) << "no part of the list is on the screen";
    GemShopUI::Instance().OnPressCancel();
    Frames(5);
  }
}

}  // namespace
