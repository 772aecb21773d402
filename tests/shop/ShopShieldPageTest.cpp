// The shield page of the item-shop popup through the tap path: each tile shows its row's hours
// and price, a tap asks to replace the running shield and then opens the page's own panel with
// a normal or plus shield, Cancel closes it, a shortage keeps it open with nothing sent, and
// Buy sends the row's server code on the price-table road.
#include "shop/ShopPopupFixture.h"

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/PlayerShield.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/ShieldInfoPopup.h"
#include "shop/popup/ShiledShopDetail.h"

namespace shoptest {
namespace {

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;
using shop::ShopUI;

// Fills the price table from one array and checks the shield page against that same array, so a
// changed row changes input and expectation together. The tests price the rows first and open the
// page afterwards. A purchase runs from a tile's Buy through the replacement question to the
// page's panel, and only the panel's own Buy can send anything. Gems, price rows and the running
// shield sit in shared singletons that the tests write directly, so a value one test needs has to
// be set before the page opens or the tap that reads it.
struct ShieldRow {
  const char* id;
  const char* price;
  int hours;
};
// The sandbox's shield rows: three normal shields, three plus shields.
constexpr ShieldRow kRows[] = {{"SHIELD_1", "G30", 8}, {"SHIELD_2", "G60", 24},  {"SHIELD_3", "G150", 72},
                               {"SHIELD_4", "G50", 8}, {"SHIELD_5", "G100", 24}, {"SHIELD_6", "G250", 72}};

// With withLast false the row of SHIELD_6 is left out, which gives the sixth tile no price to
// show.
void PriceShields(bool withLast = true) {
  for (const ShieldRow& r : kRows) {
    // The id is a plain char pointer; wrapping it in a string makes this compare the text and not
    // the addresses.
    if (!withLast && std::string(r.id) == "SHIELD_6") continue;
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = r.id;
    row->strPrice = r.price;
    row->nCount = r.hours;
    // Adding 7 skips the seven characters of "SHIELD_", so SHIELD_4 becomes itemShopShield_4. An
    // id with another prefix length would give a wrong code.
    row->strServerCode = std::string("itemShopShield_") + (r.id + 7);
    CGameManager::Instance().GameData().dicItemPriceData.Set(r.id, row);
  }
}

// Gives null when the parent has no such object. LabelText checks for that, but the taps below
// dereference the result at once, so the names they pass must exist.
GameObject* Child(GameObject& parent, const char* name) {
  engine::Transform* t = parent.transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}
std::string LabelText(GameObject& parent, const char* name) {
  GameObject* o = Child(parent, name);
  auto* l = o ? o->GetComponent<engine::ui::Label>() : nullptr;
  return l ? l->text() : std::string("<none>");
}

class ShieldPageTest : public ShopPopupTest {
 protected:
  // Each call loads the lobby scene again through Lobby, so a test that opens the page twice uses
  // the reference from its latest call. The popup must be hidden by then, or the opener is
  // refused.
  shop::ShiledShopDetail& Open() {
    CLobbyUIManager& lobby = Lobby();
    Shop().ShowShieldShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
    Frames(5);
    return Shop().shieldPage();
  }
  // Taps a tile's Buy and answers the replacement question with OK.
  void Choose(shop::ShiledShopDetail& page, int index) {
    // A failed ASSERT in a helper leaves only the helper, not the test. That is why callers check
    // confirmShown themselves before they touch the panel.
    ASSERT_TRUE(client_.Tap(*Child(*page.i_objItems[index], "Buy"), 0));
    Frames(3);
    ASSERT_EQ(PopupText(), Localization::Get("SHOP_SHIELD_CHANGE_CONFIRM"));
    ASSERT_TRUE(client_.Tap(Localization::Get("BASIC_OK"), 0));
    Frames(5);
  }
};

TEST_F(ShieldPageTest, TilesShowTheirRowsAndATapOpensTheNormalOrPlusPanel) {
  PriceShields();
  shop::ShiledShopDetail& page = Open();
  ASSERT_TRUE(Shop().PageShown(ShopUI::Page::SHIELD));
  ASSERT_EQ(page.i_objItems.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const ShieldRow& r = kRows[i];
    SCOPED_TRACE(r.id);
    GameObject& tile = *page.i_objItems[i];
    EXPECT_EQ(tile.name(), r.id);
    EXPECT_EQ(LabelText(tile, "TimeLabel"), Format(Localization::Get("TEXT_HOUR"), r.hours));
    // Adding 1 to the price drops its leading letter, so "G30" is expected as "x30".
    EXPECT_EQ(LabelText(tile, "PriceLabel"), Format("x{0}", std::string(r.price + 1)));
    Choose(page, i);
    ASSERT_TRUE(page.confirmShown());
    // The tiles stand in the order of kRows, so indexes 0 to 2 are the normal shields and 3 to 5
    // the plus ones.
    const bool plus = i >= 3;
    EXPECT_EQ(page.chosenTile(), &tile);
    EXPECT_EQ(page.i_labelPrice->text(), Format("x{0}", std::string(r.price + 1)));
    EXPECT_EQ(page.i_spriteShield->spriteName(), plus ? "000_shield_on_plus" : "000_shield_on_normal");
    EXPECT_EQ(page.i_labelShieldPlus->gameObject().activeSelf(), plus);
    EXPECT_EQ(page.i_labelShieldNormal->gameObject().activeSelf(), !plus);
    EXPECT_EQ(page.i_labelDesc->text(),
              Localization::Get(plus ? "SHIELD_SHOP_ITEM_PLUS_DESC" : "SHIELD_SHOP_ITEM_NORMAL_DESC"));
    EXPECT_EQ(page.i_labelShieldTime->text(), Format(Localization::Get("TEXT_HOUR"), r.hours));
    // Cancel must close the panel and leave the page up, because the next pass taps another tile
    // on it.
    ASSERT_TRUE(client_.Tap(*Child(*page.i_objConfirmPopup, "Cancel"), 0));
    Frames(3);
    EXPECT_FALSE(page.confirmShown());
    EXPECT_TRUE(ShopUI::IsVisible());
  }
}

TEST_F(ShieldPageTest, ATileWithoutItsRowAsksNothingAndAShortageKeepsThePanelOpen) {
  PriceShields(false);
  testsupport::LogCapture log;
  shop::ShiledShopDetail& page = Open();
  EXPECT_EQ(LabelText(*page.i_objItems[5], "PriceLabel"), "");
  ASSERT_TRUE(client_.Tap(*Child(*page.i_objItems[5], "Buy"), 0));
  Frames(3);
  // The tap stops before the replacement question, so neither the question nor the panel may
  // appear.
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_FALSE(page.confirmShown());
  EXPECT_TRUE(log.Has("without its price row")) << log.Text();

  CUserData::Instance().userInfoData.nGems = 20;  // short of the 150 gems of SHIELD_3
  // Index 2 is SHIELD_3 at G150. The question and the panel still come with only 20 gems; the
  // shortage counts first at the panel's Buy.
  Choose(page, 2);
  ASSERT_TRUE(page.confirmShown());
  ASSERT_TRUE(client_.Tap(*Child(*page.i_objConfirmPopup, "Buy"), 0));
  Frames(5);
  EXPECT_TRUE(page.confirmShown()) << "a refused purchase leaves the panel open";
  EXPECT_TRUE(ShopUI::IsVisible());
}

// Above the tiles the page says which shield runs and how long; its info button, shown only
// while one runs, opens the shield's panel without the attack question (OK alone), a shield
// plus with its own picture and name.
TEST_F(ShieldPageTest, ThePageShowsTheRunningShieldAndItsInfoButtonOpensThePanel) {
  PriceShields();
  // An end of 0 means no shield runs. The value is shared, so it is set here and not taken for
  // granted.
  PlayerShield::Current().nShieldEnd = 0;
  shop::ShiledShopDetail& page = Open();
  EXPECT_EQ(page.i_labelShieldNow->text(), Localization::Get("SHIELD_SHOP_NONE"));
  EXPECT_FALSE(page.i_objShieldInfo->activeInHierarchy());
  // The page has to close before the loop opens it again, as an opener over an open page does
  // nothing.
  Shop().Hide();
  Frames(3);

  struct Case {
    int type;
    const char* name;
    const char* sprite;
  };
  for (const Case& c :
       {Case{1, "SHIELD_NORMAL", "000_shield_on_normal"}, Case{3, "SHIELD_PLUS", "000_shield_on_plus"}}) {
    SCOPED_TRACE(c.name);
    // The end lies 2 days, 5 hours and 30 seconds ahead. The hours over the two full days keep the
    // day count at 2 while the lobby loads and frames pass.
    PlayerShield::Current().nShieldEnd = CUtils::GetServerTime().UnixSeconds() + 2 * 86400 + 5 * 3600 + 30;
    PlayerShield::Current().nShieldType = c.type;
    shop::ShiledShopDetail& shown = Open();
    const std::string now = shown.i_labelShieldNow->text();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the shield's name and the 2 days. What follows is not compared, as it moves
    // with the clock.
    EXPECT_EQ(now.rfind(Format(Localization::Get("SHIELD_SHOP_NOW"), Localization::Get(c.name), "2"), 0), 0u) << now;
    EXPECT_NE(now.back(), ' ');
    ASSERT_TRUE(client_.Tap(*shown.i_objShieldInfo, 0));
    Frames(3);
    ShieldInfoPopup& info = ShieldInfoPopup::Instance();
    ASSERT_TRUE(ShieldInfoPopup::IsVisible());
    EXPECT_EQ(info.i_labelDesc->text(), Localization::Get("SHIELD_INFO_DESC_2"));
    EXPECT_FALSE(info.i_objButtonSet1->activeSelf());
    EXPECT_TRUE(info.i_objButtonSet2->activeSelf());
    EXPECT_EQ(info.i_spriteShield->spriteName(), c.sprite);
    // Type 3 is the plus shield and type 1 the normal one, and exactly one of the two name labels
    // may be active.
    EXPECT_EQ(info.i_labelPlus->gameObject().activeSelf(), c.type == 3);
    EXPECT_EQ(info.i_labelNormal->gameObject().activeSelf(), c.type != 3);
    ASSERT_TRUE(client_.Tap(*Child(*info.i_objButtonSet2, "OK"), 0));
    Frames(3);
    EXPECT_FALSE(ShieldInfoPopup::IsVisible());
    EXPECT_TRUE(ShopUI::IsVisible()) << "the panel's OK leaves the page open";
    Shop().Hide();
    Frames(3);
  }
  // Clears the shared shield, so that a later test does not start with one running.
  PlayerShield::Current().nShieldEnd = 0;
}

// Built on the sandbox fixture and not on ShieldPageTest, so Open and Choose are not at hand and
// the test below writes their steps out.
class ShieldPageServerTest : public ShopPopupServerTest {};

TEST_F(ShieldPageServerTest, BuyOnThePanelSendsTheRowsCodeAndClosesThePopup) {
  PriceShields();
  CLobbyUIManager& lobby = Lobby();
  Shop().ShowShieldShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  Frames(5);
  shop::ShiledShopDetail& page = Shop().shieldPage();
  // Index 3 is SHIELD_4, a plus shield at G50, which the fixture's 1000 gems cover.
  ASSERT_TRUE(client_.Tap(*Child(*page.i_objItems[3], "Buy"), 0));
  Frames(3);
  ASSERT_TRUE(client_.Tap(Localization::Get("BASIC_OK"), 0));
  Frames(5);
  ASSERT_TRUE(page.confirmShown());
  EXPECT_TRUE(Sent("itemshop.buy.item.php").empty()) << "nothing is sent before the panel's Buy";
  ASSERT_TRUE(client_.Tap(*Child(*page.i_objConfirmPopup, "Buy"), 0));
  // The tap does not wait for the sandbox, so the test runs frames until the command has arrived;
  // only then is there a first entry to read.
  ASSERT_TRUE(Until([&] { return !Sent("itemshop.buy.item.php").empty(); }));
  // The code is the one PriceShields put in the row, so the purchase is sent by server code and
  // not by the tile's id.
  EXPECT_TRUE(Has(Sent("itemshop.buy.item.php").at(0), "buy_item=itemShopShield_4"));
  EXPECT_TRUE(Until([] { return !ShopUI::IsVisible(); })) << "the purchase answered closes the popup";
  // LastToast reads the text even after the toast has gone, so the result does not depend on how
  // long the wait above took.
  EXPECT_EQ(LastToast(), Localization::Get("SUCCESS_BUY"));
}

}  // namespace
}  // namespace shoptest
