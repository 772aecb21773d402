// The hero gacha tile: what SetInfo draws per kind (ids, titles, figures, descriptions, tint),
// the sale and alert marks, the free premium draw's marks, the tap to the summon screen
// through the input path, and the choice box's question.
#include <gtest/gtest.h>

#include "TileFixture.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CUtils.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gacha/summon/GachaItemScript.h"
#include "heroes/card/HeroDetailUI.h"
#include "support/LogCapture.h"

namespace tiletest {
namespace {

using engine::ui::Format;
using engine::ui::Localization;
using gacha::GachaItemScript;

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
template <class W>
bool Shown(const W* w) {
  return w && w->gameObject().activeInHierarchy();
}

class TileItemTest : public TileTest {
 protected:
  GachaItemScript* Tile(int id, std::vector<int> heroes = {}, int price = 0, bool receiver = true, int step = 1,
                        bool choice = false, long long end = 0) {
    GachaItemScript* tile = GachaItemScript::Create(*list_, CUtils::GetGachaType(id));
    tile->SetInfo(id, Format("{0:D4}.Gacha_{1}", 9999 - 10, id), heroes, price,
                  receiver ? &receiver_->gameObject() : nullptr, step, choice, end);
    return tile;
  }
};

// A collab tile takes its step into its id; a premium pickup tile stands in for the premium one.
TEST_F(TileItemTest, CollabAndPremiumPickupTilesAdjustTheirIds) {
  Events({Event(GameEventType::EVENT_GACHA, "10", "12"), Event(GameEventType::GACHA_BONUS_TICKET, "P54_2", "123"),
          Event(GameEventType::GACHA_BONUS_TICKET, "P54_9", "12")});
  GachaItemScript* collab = Tile(12, {}, 0, true, 3);
  EXPECT_EQ(collab->id(), 123);
  EXPECT_EQ(collab->type(), GachaType::GACHA_COLLAB);
  EXPECT_EQ(collab->i_spriteTitle->spriteName(), "gacha_title_123");
  // The event is gacha 12's: the description carries its time left.
  EXPECT_NE(collab->i_labelDesc[0]->text().find(" ("), std::string::npos) << collab->i_labelDesc[0]->text();
  // The bonus ticket is matched by the adjusted id.
  EXPECT_TRUE(Shown(collab->i_objEventMark));
  EXPECT_EQ(collab->i_labelEventMarkLabel->text(), "+2");
  EXPECT_TRUE(Shown(collab->i_objEventRibbon));

  GachaItemScript* pickup = Tile(3);
  EXPECT_EQ(pickup->id(), 2);
  EXPECT_EQ(pickup->i_spriteTitle->spriteName(), "gacha_title_2");
  EXPECT_FALSE(Shown(pickup->i_labelEventInfo));  // no chance-up event runs
  EXPECT_EQ(pickup->i_labelDesc[0]->text(), Localization::Get("GACHA_IMAGE_DESC_2"));

  Hero(1234);
  Events({Event(GameEventType::EVENT_GACHA, "3", "1234")});
  GachaItemScript* up = Tile(3);
  EXPECT_TRUE(Shown(up->i_labelEventInfo));
  EXPECT_TRUE(Shown(up->i_objEventRibbon));
  EXPECT_EQ(up->i_labelEventInfo->text(), Localization::Get("GACHA_PREMIUM_DESC1"));
  EXPECT_EQ(up->i_labelDesc[0]->text().rfind(Format(Localization::Get("GACHA_UP_EVENT_INFO"), "Hero 1234"), 0), 0u)
      << up->i_labelDesc[0]->text();
}

// Four heroes with rows give cells of 180 to the figures and the chance-up marks, five 140; a
// hero without a row is not counted and its slot stays empty.
TEST_F(TileItemTest, FiguresAndChanceUpMarksFollowTheHeroesShown) {
  for (int id : {11, 12, 13, 14, 15}) Hero(id);
  GachaRow(120, {"40", "80", "120", "11_1", "12", "13_1", "14", "15"});
  const struct {
    std::vector<int> heroes;
    int shown;
    float figureCell, markCell;
    std::vector<bool> up;
  } cases[] = {
      {{11, 12, 13, 14}, 4, 180.0f, 180.0f, {true, false, true, false, false}},
      {{11, 12, 13, 14, 15}, 5, 140.0f, 140.0f, {true, false, true, false, false}},
      {{11, 99, 13}, 2, 140.0f, 140.0f, {true, false, true, false, false}},
  };
  for (const auto& c : cases) {
    GachaItemScript* tile = Tile(120, c.heroes);
    EXPECT_EQ(tile->shownFigures(), c.shown);
    EXPECT_FLOAT_EQ(tile->i_gridHeroes->cellWidth, c.figureCell);
    EXPECT_FLOAT_EQ(tile->i_gridChanceUp->cellWidth, c.markCell);
    for (std::size_t i = 0; i < c.up.size(); ++i) EXPECT_EQ(Shown(tile->i_spriteChanceUp[i]), c.up[i]) << i;
    EXPECT_EQ(Shown(tile->i_skeletonHeroes[1]), c.heroes[1] != 99);
    EXPECT_TRUE(Shown(tile->i_objHero));
    EXPECT_FALSE(Shown(tile->i_textureHero));
  }
}

// The sale mark shows the discount against the ten-draw price; no sale hides it.
TEST_F(TileItemTest, SaleMarkShowsTheDiscountOfTheTenDrawPrice) {
  Price("GACHA_P10", "G3000");
  GachaItemScript* tile = Tile(2, {}, 2400);
  EXPECT_TRUE(Shown(tile->i_objSale));
  EXPECT_EQ(tile->i_labelSalePrice->text(), "20%");
  EXPECT_EQ(tile->i_labelSaleInfo->text(), Format(Localization::Get("GACHA_SALE_INFO"), 20));
  EXPECT_TRUE(Shown(tile->i_objEventRibbon));
  tile->CheckSale(0);
  EXPECT_FALSE(Shown(tile->i_objSale));
  Price("GACHA_P10", "G0");
  tile->Refresh(2400);
  EXPECT_EQ(tile->i_labelSalePrice->text(), "0%");
  GachaItemScript* plain = Tile(2);
  EXPECT_FALSE(Shown(plain->i_objSale));
  EXPECT_FALSE(Shown(plain->i_objEventRibbon));
}

// One alert rule per tile, whether drawn or refreshed: a super-rare tile alerts while its
// ticket is owned, every other tile at 200 friendship points.
TEST_F(TileItemTest, AlertMarkKeepsOneRulePerKindAcrossRefreshes) {
  const struct {
    int id;
    int tickets, points;
    bool alert;
  } cases[] = {
      {455, 1, 0, true}, {455, 0, 250, false}, {2, 1, 250, true}, {2, 0, 199, false}, {120, 0, 200, true},
  };
  for (const auto& c : cases) {
    Items("P55", c.tickets);
    CUserData::Instance().userInfoData.nFriendshipPoint = c.points;
    GachaItemScript* tile = Tile(c.id);
    EXPECT_EQ(Shown(tile->i_objAlert), c.alert) << c.id << " after SetInfo";
    tile->RefreshPoint();
    EXPECT_EQ(Shown(tile->i_objAlert), c.alert) << c.id << " after RefreshPoint";
    tile->gameObject().SetActive(false);
    tile->gameObject().SetActive(true);  // enabling refreshes too
    EXPECT_EQ(Shown(tile->i_objAlert), c.alert) << c.id << " after enabling";
  }
}

// The free premium draw's mark: its notice follows the summon screen's rule when shown, and
// hiding the mark leaves the notice as it was.
TEST_F(TileItemTest, FreePremiumMarkAndItsNotice) {
  bool notify = true;
  GachaItemScript::FreePremiumNotifyRule() = [&notify] { return notify; };
  GachaItemScript* tile = Tile(2);
  EXPECT_FALSE(tile->PremiumGachaFree());  // SetInfo hides it; the summon screen sets it
  tile->SetPremiumGachaFree(true);
  EXPECT_TRUE(tile->PremiumGachaFree());
  EXPECT_TRUE(tile->PremiumGachaFreeNotifyVisible());
  tile->SetPremiumGachaFree(false);
  EXPECT_FALSE(tile->PremiumGachaFree());
  tile->SetPremiumGachaFree(true);
  notify = false;
  tile->SetPremiumGachaFree(true);
  EXPECT_FALSE(tile->PremiumGachaFreeNotifyVisible());
  GachaItemScript::FreePremiumNotifyRule() = nullptr;
  // A tile with no free mark reads false and ignores the setters.
  GachaItemScript* friendship = Tile(4);
  friendship->SetPremiumGachaFree(true);
  EXPECT_FALSE(friendship->PremiumGachaFree());
  EXPECT_FALSE(friendship->PremiumGachaFreeNotifyVisible());
}

// A box tile names its featured hero and takes the tint of the hero's element; the friendship
// group shows on the friendship event gacha only.
TEST_F(TileItemTest, BoxTileNamesItsHeroAndTakesItsElementsTint) {
  Hero(301, 5, Properties::W);
  GachaRow(238, {"10", "20", "255"});
  GachaRow(250, {"255", "0", "0", "301"});
  Events({Event(GameEventType::EVENT_GACHA, "5", "250")});
  GachaItemScript* box = Tile(250, {301});
  EXPECT_EQ(box->type(), GachaType::GACHA_BOX);
  const std::string desc = box->i_labelDesc[0]->text();
  EXPECT_EQ(desc.rfind(Format(Localization::Get("GACHA_IMAGE_DESC_BOX"), 5, CUtils::GetBasicHeroName(301)), 0), 0u)
      << desc;
  EXPECT_NE(desc.find(" ("), std::string::npos);
  EXPECT_FLOAT_EQ(box->tint().b, 1.0f);
  EXPECT_FLOAT_EQ(box->tint().r, 10.0f / 255.0f);
  EXPECT_EQ(box->i_spriteTitle->spriteName(), "gacha_title_tessarbox");  // no title picture of its own
  EXPECT_EQ(box->i_spriteSubTitle->spriteName(), "gacha_title_tessarbox");
  EXPECT_TRUE(Shown(box->i_objRibbon));
  EXPECT_FALSE(Shown(box->i_objChoiceButton));

  GachaRow(120, {"0", "255", "0"});
  GachaItemScript* event = Tile(120);
  EXPECT_FLOAT_EQ(event->tint().g, 1.0f);  // any other tile: its own row's tint
  EXPECT_FALSE(Shown(event->i_objFriendshipPoint));
  CUserData::Instance().userInfoData.nFriendshipPoint = 321;
  GachaItemScript* friendship = Tile(116);
  EXPECT_TRUE(Shown(friendship->i_objFriendshipPoint));
  EXPECT_EQ(friendship->i_labelFridnshipPoint->text(), "x321");
}

// A box-event tile shows how many of the event's own currency (item 33) the player holds.
TEST_F(TileItemTest, ABoxEventTileCountsTheEventCurrency) {
  CUserData::Instance().userInfoData.itemList.Set("P32", 7);
  CUserData::Instance().userInfoData.itemList.Set("P33", 120);
  GachaItemScript* boxEvent = Tile(310);
  EXPECT_EQ(boxEvent->type(), GachaType::GACHA_BOX_EVENT);
  EXPECT_TRUE(Shown(boxEvent->i_objBoxEvent));
  EXPECT_EQ(boxEvent->i_labelEventPoint->text(), "x120");
  EXPECT_FALSE(Shown(Tile(120)->i_objBoxEvent));  // any other tile: no currency
}

// A tap on a listed tile reaches the summon screen's "OnClickMainButton" with the tile, through
// the input path; the detail page's header (no receiver) calls nothing.
TEST_F(TileItemTest, TapOnTileCallsTheReceiverWithTheTile) {
  GachaItemScript* tile = Tile(2);
  client_.Frames(2);
  ASSERT_TRUE(client_.Tap(tile->i_spriteBG->gameObject()));
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"OnClickMainButton 9989.Gacha_2"});
  tile->gameObject().SetActive(false);

  GachaItemScript* header = Tile(4, {}, 0, false);
  client_.Frames(2);
  ASSERT_TRUE(client_.Tap(header->i_spriteBG->gameObject()));
  EXPECT_EQ(receiver_->calls.size(), 1u);
  EXPECT_EQ(header->receiver(), nullptr);
}

// The help button opens the hero card of the gacha's first hero; a first hero with no row is
// logged and opens nothing.
TEST_F(TileItemTest, HelpButtonOpensTheFirstHerosCard) {
  GachaItemScript* tile = Tile(120);
  client_.Frames(2);
  {
    testsupport::LogCapture log;
    ASSERT_TRUE(client_.Tap(*tile->i_objHelpButton));
    EXPECT_TRUE(log.Has("gacha 120: its first hero 1 has no design row")) << log.Text();
    EXPECT_FALSE(heroes::HeroDetailUI::IsVisible());
  }
  Hero(11, 4);
  GachaRow(120, {"0", "0", "0", "11"});
  ASSERT_TRUE(client_.Tap(*tile->i_objHelpButton, 5));
  EXPECT_TRUE(heroes::HeroDetailUI::IsVisible());
  EXPECT_TRUE(receiver_->calls.empty());  // the help button is not the tile's tap
}

// The choice box's page, as its screen registers it: it hears the request and answers OK.
class ChoicePage : public engine::Component, public popupmenu::IChoiceTessarBoxPanel {
  ENGINE_COMPONENT(ChoicePage, engine::Component)
 public:
  int shown = 0;
  void ShowChoiceBox() override { ++shown; }
};

// The choice button asks through the common popup (logged while no page is registered); its OK
// comes back to the tile, which hands the box to its receiver.
TEST_F(TileItemTest, ChoiceButtonAsksAndItsOkOpensTheBoxThroughTheReceiver) {
  Items("P34", 2);
  GachaItemScript* tile = Tile(250, {}, 0, true, 1, true, 0);
  tile->SetChoiceBoxList();
  EXPECT_TRUE(Shown(tile->i_objChoiceButton));
  EXPECT_FALSE(Shown(tile->i_objRibbon));
  EXPECT_EQ(tile->i_labelChoiceRemainCount->text(), "x2");
  EXPECT_EQ(tile->i_spriteSubTitle->spriteName(), "gacha_title_1000");
  client_.Frames(2);
  {
    testsupport::LogCapture log;
    ASSERT_TRUE(client_.Tap(*tile->i_objChoiceButton));
    EXPECT_TRUE(log.Has("CHOICE_TESSAR_BOX is not registered")) << log.Text();
    EXPECT_FALSE(PopupUI::IsVisible());
  }
  PopupUI::RegisterMenu(PopupUI::PopupMenu::CHOICE_TESSAR_BOX,
                        PopupUI::PageBuilder<ChoicePage>(PopupUI::PopupMenu::CHOICE_TESSAR_BOX));
  ASSERT_TRUE(client_.Tap(*tile->i_objChoiceButton));
  ASSERT_TRUE(PopupUI::IsVisible());
  PopupUI& popup = PopupUI::Instance();
  EXPECT_EQ(popup.MenuPanel(PopupUI::PopupMenu::CHOICE_TESSAR_BOX)->GetComponent<ChoicePage>()->shown, 1);
  EXPECT_EQ(popup.receiver(), &tile->gameObject());
  EXPECT_EQ(popup.okFunction(), "BoxOpen");
  EXPECT_EQ(popup.cancelFunction(), "");
  popup.OnPressOk();
  client_.Frames(3);
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"BoxOpen 9989.Gacha_250"});
  PopupUI::UnregisterMenu(PopupUI::PopupMenu::CHOICE_TESSAR_BOX);
}

}  // namespace
}  // namespace tiletest
