// The item detail popup over the TEAM menu: what the price shows, the box and ticket actions
// through taps (against the sandbox: what arrives), a second opening, the back key over the
// count picker, and the option-card page's count, browse and upgrade rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/OptionInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "gameui/widgets/ItemSellDetail.h"
#include "inventory/items/ItemDetailUI.h"
#include "inventory/items/ItemsSetup.h"
#include "inventory/optioncards/CardUpgradeUI.h"
#include "lobby/LobbyHooks.h"
#include "support/DrawnOver.h"
#include "teams/TeamFixture.h"

namespace {

using engine::ui::Localization;

class ItemDetailTest : public teamtest::TeamTest {
 protected:
  explicit ItemDetailTest(bool withServer = false) : TeamTest(withServer, [] { inventory::InstallItemPages(); }) {
    Localization::LoadCsv("en",
                          "BUTTON_SELL_ITEM,Sell\nBUTTON_BOX_OPEN_MULTI,Open {0}\nBUTTON_BOX_OPEN_ONE,Open 1\n"
                          "BUTTON_USE_TICKET,Use ticket\nBUTTON_OPTION_UPGRADE,Upgrade\nBUTTON_OK,OK\n"
                          "GACHA_TICKET_CLOSED,That summon is closed.\n");
    Localization::SetLocale("en");
  }
  static void Price(const std::string& id, const std::string& price) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = id;
    row->strPrice = price;
    CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
  }
  static void Card(int id, int level, int rarity = 4) {
    auto card = std::make_shared<OptionInfo>();
    card->nId = id;
    card->nRarity = rarity;
    card->nLevel = level;
    CGameManager::Instance().GameData().dicOptionData.Set(id, card);
  }
  static void Items(const std::string& key, int n) { CUserData::Instance().userInfoData.itemList.Set(key, n); }
  static void GachaOffer(int id) {
    EventInfo e;
    e.nEventType = GameEventType::EVENT_GACHA;
    e.nSDate = 2000010100;
    e.nEDate = 2100010100;
    e.nDays = 7;
    e.strValue1 = "900";
    e.strValue2 = std::to_string(id);
    CUserData::Instance().userInfoData.eventList.push_back(e);
  }
  // The popup for sale over the TEAM menu, the hero cell's way.
  ItemDetailUI& ShowTeam(int id, int count) {
    TeamPanel& panel = Open();
    LobbyHooks::Current().neighbours.HeroCellScreens().ItemShowTeamMode(id, count, &panel.gameObject(), false);
    Frames(20);
    return ItemDetailUI::Instance();
  }
  static bool On(engine::GameObject* o) { return o && o->activeInHierarchy(); }
  static std::string Caption(ItemDetailUI& p) { return p.i_labelButton->text(); }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
};

class ItemDetailServerTest : public ItemDetailTest {
 protected:
  ItemDetailServerTest() : ItemDetailTest(true) {}
};

// The price row decides the buttons: none at 0, the price only in view mode, the open-many
// caption at the box's cap (100, 10 for the random box whatever its row says).
TEST_F(ItemDetailTest, ThePriceDecidesTheButtons) {
  Price("ITEM_PRICE_21", "C120");
  Price("ITEM_PRICE_30", "C0");
  Price("ITEM_PRICE_44", "C-1");
  Price("ITEM_PRICE_50", "C500");
  struct Row {
    int id, count;
    bool sell;
    bool priceRow, sellButton, ok, openOne;
    const char* caption;
    const char* price;
  };
  const Row rows[] = {
      {30, 5, true, false, false, true, false, "Sell", ""},
      {21, 5, false, true, false, true, false, "Sell", "120"},
      {21, 5, true, true, true, true, false, "Sell", "120"},
      {44, 250, true, false, true, false, true, "Open 100", ""},
      {50, 25, true, false, true, false, true, "Open 10", ""},
      {21, 0, true, false, false, true, false, "Sell", ""},
  };
  TeamPanel& panel = Open();
  ItemDetailUI& p = ItemDetailUI::Instance();
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.id) + " x" + std::to_string(r.count) + (r.sell ? " sale" : " view"));
    if (r.sell) p.ShowTeamMode(r.id, r.count, &panel.gameObject(), false);
    else p.ShowMode(r.id, r.count, false);
    Frames(2);
    EXPECT_EQ(On(p.i_objPriceInfo), r.priceRow);
    EXPECT_EQ(On(p.i_objSellButton), r.sellButton);
    EXPECT_EQ(On(p.i_objOKButton), r.ok);
    EXPECT_EQ(On(p.i_objOpenButton), r.openOne);
    if (r.sellButton) {
      EXPECT_EQ(Caption(p), r.caption);
    }
    if (r.priceRow) {
      EXPECT_EQ(p.i_labelPrice->text(), r.price);
    }
    p.Hide();
  }
}

// The bottom row's buttons stand as the common two-button popups' do: 240 wide and 30 apart, and
// narrower when more share the row, never touching and all inside the popup's frame. The taps
// at Sell and OK reach their own buttons.
TEST_F(ItemDetailTest, TheBottomButtonsStandApartInsideTheFrame) {
  Price("ITEM_PRICE_21", "C120");
  Price("ITEM_PRICE_44", "C500");
  Price("ITEM_PRICE_63", "C300");
  struct Row {
    int id, count;
    std::size_t buttons;
    float width;
  };
  TeamPanel& panel = Open();
  ItemDetailUI& p = ItemDetailUI::Instance();
  for (const Row& r : {Row{21, 5, 2, 240}, Row{44, 2, 3, 180}, Row{63, 1, 4, 127}}) {
    SCOPED_TRACE(r.id);
    p.ShowTeamMode(r.id, r.count, &panel.gameObject(), false);
    Frames(20);
    std::vector<engine::render::Rect> row;
    for (engine::GameObject* b :
         {p.i_objSellButton, p.i_objOpenButton, p.i_objEventButton, p.i_objGachaButton, p.i_objUpgradeButton,
          p.superChoiceSelectButton, p.superChoiceDetailButton, p.i_objOKButton})
      if (On(b)) row.push_back(b->GetComponent<engine::ui::Sprite>()->WorldRect());
    ASSERT_EQ(row.size(), r.buttons);
    const engine::render::Rect frame = p.i_objOKButton->transform()
                                           .parent()
                                           ->parent()
                                           ->Find("BG")
                                           ->gameObject()
                                           .GetComponent<engine::ui::Sprite>()
                                           ->WorldRect();
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_NEAR(row[i].w, r.width, 0.5f);
      EXPECT_GE(row[i].x, frame.x);
      EXPECT_LE(row[i].right(), frame.right());
      if (i > 0) {
        EXPECT_NEAR(row[i].x - row[i - 1].right(), 30.0f, 0.5f) << "the gap before button " << i;
      }
    }
    p.Hide();
    Frames(2);
  }
  p.ShowTeamMode(21, 5, &panel.gameObject(), false);
  Frames(20);
  ASSERT_TRUE(client_.Tap("OK"));
  EXPECT_FALSE(ItemDetailUI::IsVisible());
  p.ShowTeamMode(21, 5, &panel.gameObject(), false);
  Frames(20);
  ASSERT_TRUE(client_.Tap("Sell"));
  EXPECT_TRUE(ItemDetailUI::IsVisible());
  EXPECT_EQ(p.sellDetail().itemId(), "P21");
}

// Item 44 owned 0 times shows its help but no open-one-item-box; a piece shows none of the
// item buttons.
TEST_F(ItemDetailTest, BoxAndPieceButtons) {
  TeamPanel& panel = Open();
  ItemDetailUI& p = ItemDetailUI::Instance();
  p.ShowTeamMode(44, 0, &panel.gameObject(), false);
  EXPECT_TRUE(On(p.i_objDetailButton));
  EXPECT_FALSE(On(p.i_objEventButton));
  EXPECT_EQ(p.i_labelItemCount->text(), "");
  p.Hide();
  p.ShowTeamMode(44, 2, &panel.gameObject(), false);
  EXPECT_TRUE(On(p.i_objEventButton));
  p.Hide();
  p.ShowTeamMode(54, 3, &panel.gameObject(), true);
  EXPECT_EQ(p.itemId(), "J54");
  for (engine::GameObject* b : {p.i_objDetailButton, p.i_objGachaButton, p.i_objEventButton, p.superChoiceSelectButton,
                                p.superChoiceDetailButton})
    EXPECT_FALSE(On(b)) << b->name();
  p.Hide();
}

// A hero piece shows the hero's face on its frame, for sale and for viewing alike: the opaque
// frame lies behind the face, and nothing is drawn across the face.
TEST_F(ItemDetailTest, APieceShowsTheHeroFaceOnItsFrame) {
  TeamPanel& panel = Open();
  ItemDetailUI& p = ItemDetailUI::Instance();
  for (const bool forSale : {true, false}) {
    if (forSale) p.ShowTeamMode(201, 2, &panel.gameObject(), true);
    else p.ShowMode(201, 2, true);
    Frames(20);
    ASSERT_TRUE(On(&p.i_spritePieceIcon->gameObject())) << forSale;
    ASSERT_TRUE(On(&p.i_spritePiece->gameObject())) << forSale;
    EXPECT_FALSE(p.i_spritePieceIcon->spriteName().empty()) << forSale;
    EXPECT_EQ(testsupport::DrawnOver(*p.i_spritePieceIcon), std::vector<std::string>{}) << forSale;
    p.Hide();
    Frames(20);
  }
}

// A second opening while the popup is open stores and changes nothing: the sale that follows
// is still the first item's.
TEST_F(ItemDetailTest, ASecondOpeningChangesNothing) {
  Price("ITEM_PRICE_21", "C120");
  ItemDetailUI& p = ShowTeam(21, 7);
  const std::string title = p.i_labelName->text();
  p.ShowMode(50, 25, false);
  p.ShowCardInfo("12320_7", false, 3, nullptr);
  LobbyHooks::Current().neighbours.HeroCellScreens().ItemShowTeamMode(44, 3, nullptr, false);
  Frames(2);
  EXPECT_EQ(p.itemId(), "P21");
  EXPECT_EQ(p.itemCount(), 7);
  EXPECT_TRUE(p.isSell());
  EXPECT_FALSE(p.isOptionCard());
  EXPECT_EQ(p.i_labelName->text(), title);
  EXPECT_EQ(p.price(), 120);
  ASSERT_TRUE(client_.Tap("Sell"));
  EXPECT_EQ(p.sellDetail().itemId(), "P21");
  EXPECT_EQ(p.sellDetail().maxCount(), 7);
}

// The back key with the count picker open closes the picker only; again, the popup.
TEST_F(ItemDetailTest, TheBackKeyClosesThePickerFirst) {
  Price("ITEM_PRICE_21", "C120");
  ItemDetailUI& p = ShowTeam(21, 7);
  ASSERT_TRUE(client_.Tap("Sell"));
  ASSERT_TRUE(p.sellDetail().gameObject().activeSelf());
  client_.driver().BackKey();
  Frames(12);
  EXPECT_FALSE(p.sellDetail().gameObject().activeSelf());
  EXPECT_TRUE(ItemDetailUI::IsVisible());
  client_.driver().BackKey();
  Frames(12);
  EXPECT_FALSE(ItemDetailUI::IsVisible());
}

// Ticket 54 with gacha 454 on offer goes to the summon screen and sends nothing.
TEST_F(ItemDetailTest, ATicketOnOfferGoesToTheSummonScreen) {
  GachaOffer(454);
  ItemDetailUI& p = ShowTeam(54, 2);
  ASSERT_TRUE(On(p.i_objGachaButton));
  ASSERT_TRUE(client_.Tap("UseTicket"));
  Settle();
  EXPECT_FALSE(ItemDetailUI::IsVisible());
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::GACHA);
}

// Tapped against the sandbox: the box opens one, the ticket sends its draw, and a refused draw
// toasts its reason with the popup left open.
TEST_F(ItemDetailServerTest, TapsSendTheOpeningAndTheTicketDraw) {
  Price("ITEM_PRICE_44", "C-1");
  Items("P44", 3);
  ItemDetailUI& p = ShowTeam(44, 3);
  EXPECT_EQ(Caption(p), "Open 3");
  ASSERT_TRUE(client_.Tap("OpenOne"));
  EXPECT_TRUE(Until([&] { return !Arrivals("inven.use.itembox.php").empty(); }));
  EXPECT_FALSE(ItemDetailUI::IsVisible());

  world_->server().ScriptReply("itemshop.buy.gacha.php",
                               {.body = R"({"result":2,"reason":"GACHA_TICKET_CLOSED"})", .times = 1});
  Items("P54", 1);
  LobbyHooks::Current().neighbours.HeroCellScreens().ItemShowTeamMode(54, 1, &Panel()->gameObject(), false);
  Frames(10);
  ASSERT_TRUE(client_.Tap("UseTicket"));
  EXPECT_TRUE(Until([] { return ToastUI::IsVisible(); }));
  const std::vector<std::string> draws = Arrivals("itemshop.buy.gacha.php");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].rfind("gacha_type=itemShopPremiumGacha_10&event_no=0&gacha_count=10&ticket=54&", 0), 0u)
      << draws[0];
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "That summon is closed.");
  EXPECT_TRUE(ItemDetailUI::IsVisible());
}

// The card page: a key's count part is the count shown, the stored count stays; the upgrade
// only for sale openings of levels 20-25 but never x9025.
TEST_F(ItemDetailTest, TheCardPageCountAndUpgrade) {
  Price("ITEM_PRICE_OP", "C900");
  Card(12320, 20);
  Card(12319, 19);
  Card(19025, 25);
  Card(12322, 22);
  TeamPanel& panel = Open();
  ItemDetailUI& p = ItemDetailUI::Instance();
  p.ShowCardInfo("12320_7", false, 3, &panel.gameObject());
  Frames(2);
  EXPECT_EQ(p.i_labelOptionCount->text(), "x 7");
  EXPECT_EQ(p.itemCount(), 3);
  EXPECT_TRUE(On(p.i_objPriceInfo));
  EXPECT_FALSE(On(p.i_objSellButton));
  EXPECT_FALSE(On(p.i_objOptionSearch));
  EXPECT_EQ(p.forumId(), 1000123);
  p.Hide();
  const std::tuple<std::string, bool, bool> upgrades[] = {{"12320", true, true},
                                                          {"12322_2", true, true},
                                                          {"12319", true, false},
                                                          {"19025", true, false},
                                                          {"12320", false, false}};
  for (const auto& [key, sell, shown] : upgrades) {
    SCOPED_TRACE(key + (sell ? " sale" : " view"));
    p.ShowCardInfo(key, sell, 2, &panel.gameObject());
    Frames(2);
    EXPECT_EQ(On(p.i_objUpgradeButton), shown);
    EXPECT_EQ(On(p.i_objSellButton), sell);
    EXPECT_EQ(p.i_labelPrice->text(), "900");  // the card price row's price
    p.Hide();
  }
  // The upgrade tap hands the card to the upgrade popup and closes this one.
  p.ShowCardInfo("12320", true, 2, &panel.gameObject());
  Frames(2);
  ASSERT_TRUE(client_.Tap("Upgrade"));
  EXPECT_FALSE(ItemDetailUI::IsVisible());
  ASSERT_TRUE(inventory::CardUpgradeUI::IsVisible());
  EXPECT_EQ(inventory::CardUpgradeUI::Instance().mainOptionId(), 12320);
  inventory::CardUpgradeUI::Instance().Hide();
}

// Collection openings browse a level-20 card down only, and the browse tap shows that card.
TEST_F(ItemDetailTest, ALevelTwentyCardBrowsesDownOnly) {
  Card(12320, 20);
  Card(12319, 19);
  Card(12321, 21);
  Card(12318, 18);
  Open();
  ItemDetailUI& p = ItemDetailUI::Instance();
  p.ShowCardInfoCollection("12320", nullptr);
  Frames(2);
  ASSERT_TRUE(On(p.i_objOptionSearch));
  EXPECT_FALSE(p.i_buttonUpLevel->isEnabled());
  EXPECT_FALSE(p.i_objUpLevelArrow->activeSelf());
  EXPECT_TRUE(p.i_buttonDownLevel->isEnabled());
  EXPECT_TRUE(On(p.i_objArrow));
  ASSERT_TRUE(client_.Tap("12319"));
  EXPECT_EQ(p.itemId(), "12319");
  // At 19 both ways are open.
  EXPECT_TRUE(p.i_buttonUpLevel->isEnabled());
  EXPECT_TRUE(p.i_buttonDownLevel->isEnabled());
  EXPECT_EQ(p.i_buttonUpLevel->gameObject().name(), "12320");
  // The collection's paging redraws the open card on another one; a closed card stays closed.
  p.RefreshCardInfoCollection("12318", nullptr);
  EXPECT_EQ(p.itemId(), "12318");
  EXPECT_EQ(p.i_buttonUpLevel->gameObject().name(), "12319");
  p.Hide();
  p.RefreshCardInfoCollection("12319", nullptr);
  EXPECT_FALSE(ItemDetailUI::IsVisible());
  EXPECT_EQ(p.itemId(), "12318");
}

}  // namespace
