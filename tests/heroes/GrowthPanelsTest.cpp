// The potential panel (step looks, the next step's costs, the refusals and the purchase) and
// the skin panel (discounts, preview, buy, change and OK), on a fake card.
#include "HeroPanelsFixture.h"
#include "core/ui/PopupUI.h"
#include "heroes/potential/HeroPotentialDetail.h"
#include "heroes/potential/HeroSkinDetail.h"

using heroes::HeroPotentialDetail;
using heroes::HeroSkinDetail;

namespace herotest {

namespace {

// The key joins base and step, as in 671_1, so a second call with the same pair replaces the
// earlier row. The cost test relies on this to change step 1. A cost such as J671_10 names the
// item and the amount needed.
void PotentialRow(int base, int step, std::array<std::string, 3> costs) {
  auto p = std::make_shared<HeroPotentialInfo>();
  p->nHeroId = base;
  p->nStep = step;
  p->strPieceList = std::move(costs);
  p->nPotentialKey = step;
  p->nPotentialValue = 10 * step;
  CGameManager::Instance().GameData().dicHeroPotentialData.Set(std::to_string(base) + "_" + std::to_string(step), p);
}

// Marks the hero's own row as having skins only if that row exists, so Design must run first. The
// returned reference points into the record shared with the table and lasts as long as the table
// holds it.
HeroSkinInfo& SkinRow(int heroId, int skin, int price, bool owned = false) {
  auto s = std::make_shared<HeroSkinInfo>();
  s->nHeroId = heroId;
  s->nSkinId = skin;
  s->nPrice = price;
  s->nBuffType = 1;
  s->strBuffData = "10_20_30";
  s->isGet = owned;
  if (auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId)) (*row)->isSkin = true;
  CGameManager::Instance().GameData().dicHeroSkinData.Set(std::to_string(heroId) + "_" + std::to_string(skin), s);
  return *s;
}

// For a single skin's discount v1 is hero and skin, as in 671_2; for the discount on all skins it
// is empty. In both, v2 is the percentage as text.
EventInfo Event(GameEventType type, std::string v1, std::string v2) {
  EventInfo e;
  e.nSDate = 2020010100;
  e.nEDate = 2099010100;
  e.nDays = 7;
  e.nEventType = type;
  e.strValue1 = std::move(v1);
  e.strValue2 = std::move(v2);
  return e;
}

// Each call makes a new object under root, so a panel built inside a loop starts without state
// from the previous case.
template <class T>
T& Panel(engine::GameObject* root, const char* name) {
  return *engine::GameObject::Create(name, root)->AddComponent<T>();
}

// Gives the hero three potential steps with equal costs and a fake card that records the panels'
// calls. Tests change card_.hero before handing it to a panel.
class GrowthTest : public HeroPanelsTest {
 protected:
  explicit GrowthTest(bool server = false) : HeroPanelsTest(server) {
    Design(671);
    for (int s = 1; s <= 3; ++s) PotentialRow(671, s, {"J671_10", "P25_5", "P13_1"});
    card_.hero.nId = 11004;
    card_.hero.nHeroId = 671;
    card_.hero.nBaseHeroId = 671;
    card_.hero.nType = 1;
  }
  FakeCard card_;
};

TEST_F(GrowthTest, WithNothingOpenedStepOneIsLiveAndTheRestLocked) {
  auto& panel = Panel<HeroPotentialDetail>(root_, "Potential");
  panel.SetHeroInfo(card_.hero, &card_);
  // Panel steps count from 0 while the records' nStep counts from 1, so step(0) shows record 1.
  EXPECT_TRUE(panel.step(0)->button()->isEnabled());
  EXPECT_FALSE(panel.step(0)->locked());
  EXPECT_EQ(panel.step(0)->icon()->spriteName(), "picto_01_on");
  for (int k : {1, 2}) {
    EXPECT_FALSE(panel.step(k)->button()->isEnabled()) << k;
    EXPECT_TRUE(panel.step(k)->locked()) << k;
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // title begins with the grey colour tag.
    EXPECT_EQ(panel.step(k)->title()->text().rfind("[D3D3D3]", 0), 0u) << k;
  }
  EXPECT_FALSE(panel.step(3)->gameObject().activeSelf());  // no fourth record

  // One opened step is recorded on the hero, and the panel is given the hero again to redraw: step
  // 1 becomes completed and the live button moves to step 2.
  card_.hero.nSubStat1 = 1;
  panel.SetHeroInfo(card_.hero, &card_);
  EXPECT_TRUE(panel.step(0)->completed());
  EXPECT_FALSE(panel.step(0)->button()->isEnabled());
  EXPECT_TRUE(panel.step(1)->button()->isEnabled());
}

TEST_F(GrowthTest, ACostShortOrMalformedBlocksWithErrorItem) {
  Items("P25", 5);
  Items("P13", 1);
  // Only the first cost varies. One piece short gives a red 9/10, while an empty cost, one without
  // a separator and one whose amount isn't a number all leave the label empty and block the step.
  const struct {
    int pieces;
    std::array<std::string, 3> costs;
    bool possible;
    const char* first;
  } cases[] = {
      {10, {"J671_10", "P25_5", "P13_1"}, true, "10/10"},
      {9, {"J671_10", "P25_5", "P13_1"}, false, "[FF0000]9/10"},
      {10, {"", "P25_5", "P13_1"}, false, ""},
      {10, {"C1000", "P25_5", "P13_1"}, false, ""},
      {10, {"J671_x", "P25_5", "P13_1"}, false, ""},
  };
  for (const auto& c : cases) {
    Items("J671", c.pieces);
    // Replaced before the panel is built, so SetHeroInfo reads this case's costs.
    PotentialRow(671, 1, c.costs);
    auto& panel = Panel<HeroPotentialDetail>(root_, "Potential");
    panel.SetHeroInfo(card_.hero, &card_);
    EXPECT_EQ(panel.isPossible(), c.possible) << c.costs[0];
    EXPECT_EQ(panel.costLabel(0)->text(), c.first) << c.costs[0];
    // A bad first cost doesn't stop the second from being drawn.
    EXPECT_EQ(panel.costLabel(1)->text(), "5/5");
    panel.OnClickPotential();
    if (c.possible) {
      EXPECT_TRUE(PopupUI::IsVisible());
      EXPECT_EQ(PopupUI::Instance().okFunction(), "BuyPotential");
      // Closed before the next case, so a popup left open here can't make a later visibility check
      // pass.
      PopupUI::Instance().Hide();
    } else {
      EXPECT_EQ(Toast(), "ERROR_ITEM") << c.costs[0];
      ToastUI::Instance().Hide();
    }
    client_.Frames(2);
  }
}

TEST_F(GrowthTest, DiscountsRoundUpAndTheFirstMatchingEventWins) {
  // It is the discount that rounds up, not the price: 15% of 299 is 44.85, taken as 45, which
  // leaves 254. For 300 it is exactly 45, leaving 255.
  const struct { int price, percent, paid; } prices[] = {{300, 15, 255}, {299, 15, 254}, {300, 0, 300}, {100, 100, 0}};
  for (const auto& p : prices) EXPECT_EQ(HeroSkinDetail::DiscountedPrice(p.price, p.percent), p.paid) << p.price;

  using T = GameEventType;
  // A discount for skin 3 gives skin 2 nothing.
  EXPECT_EQ(HeroSkinDetail::DiscountPercent({Event(T::EVENT_IMAGE_HERO_DISCOUNT, "671_3", "40")}, 671, 2), 0);
  EXPECT_EQ(HeroSkinDetail::DiscountPercent({Event(T::EVENT_IMAGE_HERO_DISCOUNT, "671_2", "40")}, 671, 2), 40);
  // List order decides, not size: the 15% for all skins comes first and beats the 40% for this
  // very skin.
  EXPECT_EQ(HeroSkinDetail::DiscountPercent({Event(T::EVENT_IMAGE_ALL_DISCOUNT, "", "15"),
                                             Event(T::EVENT_IMAGE_HERO_DISCOUNT, "671_2", "40")},
                                            671, 2),
            15);
}

TEST_F(GrowthTest, SelectingPreviewsAndOkRestoresTheWornLook) {
  SkinRow(671, 2, 300);
  SkinRow(671, 3, 299, true);
  CUserData::Instance().userInfoData.eventList = {Event(GameEventType::EVENT_IMAGE_ALL_DISCOUNT, "", "15")};
  auto& panel = Panel<HeroSkinDetail>(root_, "Skins");
  panel.SetSkinInfo(card_.hero, &card_);
  EXPECT_TRUE(panel.okShown());
  EXPECT_FALSE(panel.buyShown());
  // The worn look sits in the first slot and needs no skin record; only skins 2 and 3 have one
  // here.
  EXPECT_TRUE(panel.skin(0)->selectedFrame());
  EXPECT_TRUE(panel.skin(0)->statusShown()) << "an owned hero's skins show their status";
  EXPECT_EQ(panel.skin(1)->status()->text(), "HERO_SKIN_STATUS_3");
  EXPECT_FALSE(panel.skin(3)->gameObject().activeSelf());

  panel.OnSelectSkin(2);  // not owned: the discounted price
  EXPECT_TRUE(panel.buyShown());
  // 15% of 300 is 45, so 255 is left to pay.
  EXPECT_EQ(panel.price(), 255);
  EXPECT_EQ(panel.gemsLabel()->text(), "x 255");
  EXPECT_EQ(panel.eventLabel()->text(), "15%");
  panel.OnSelectSkin(3);  // owned
  EXPECT_TRUE(panel.okShown());
  EXPECT_EQ(panel.skin(2)->status()->text(), "HERO_SKIN_STATUS_2");
  panel.OnSelectSkin(1);
  panel.OnClickOk();  // the worn look: restore and close, nothing sent
  // SetHero 1 appears twice: once from selecting skin 1 and once from OK, which restores the worn
  // look even when it is already previewed.
  EXPECT_EQ(card_.calls, (std::vector<std::string>{"SetHero 2", "SetHero 3", "SetHero 1", "SetHero 1", "CloseSkin"}));
}

TEST_F(GrowthTest, AHeroThatIsNotOwnedPreviewsEverySkinWithoutABuyButton) {
  SkinRow(671, 2, 300);
  // An inventory id of 0 marks a hero the user doesn't own.
  card_.hero.nId = 0;
  auto& panel = Panel<HeroSkinDetail>(root_, "Skins");
  panel.SetSkinInfo(card_.hero, &card_);
  EXPECT_FALSE(panel.skin(0)->statusShown());
  panel.OnSelectSkin(2);
  EXPECT_FALSE(panel.buyShown());
  // Skin 2 is still previewed here, so OK has to put look 1 back before it closes.
  panel.OnClickOk();
  EXPECT_EQ(card_.calls, (std::vector<std::string>{"SetHero 2", "SetHero 1", "CloseSkin"}));
}

class GrowthServerTest : public GrowthTest {
 protected:
  GrowthServerTest() : GrowthTest(true) {}
};

// Runs three purchases and changes in a row and then reads what the server received. The skin
// bought is whichever was selected last, so the order of the selections matters.
TEST_F(GrowthServerTest, TheStepBuyAndChangeCommands) {
  Items("J671", 10);
  Items("P25", 5);
  Items("P13", 1);
  SkinRow(671, 2, 300);
  SkinRow(671, 3, 299, true);
  CUserData::Instance().userInfoData.nGems = 1000;
  CUserData::Instance().userInfoData.eventList = {Event(GameEventType::EVENT_IMAGE_ALL_DISCOUNT, "", "15")};
  auto& potential = Panel<HeroPotentialDetail>(root_, "Potential");
  potential.SetHeroInfo(card_.hero, &card_);
  // Called directly, without the confirmation popup that names it as its OK function.
  potential.BuyPotential();
  auto& skins = Panel<HeroSkinDetail>(root_, "Skins");
  skins.SetSkinInfo(card_.hero, &card_);
  skins.OnSelectSkin(3);
  skins.OnSelectSkin(2);
  skins.BuySkin();
  // Skin 3 is owned and not worn, so OK sends a change instead of only closing.
  skins.OnSelectSkin(3);
  skins.OnClickOk();
  // Waits for the command issued last. The checks below use at(0), which throws if an earlier
  // command never arrived.
  EXPECT_TRUE(Until([&] { return !Sent("inven.change.image.php").empty(); }));
  EXPECT_EQ(Sent("story.potential.php").at(0).rfind("inven_id=11004&potential=1", 0), 0u);
  // The price sent is the discounted 255, not the row's 300. Only the start of the body is
  // compared, so further fields may follow.
  EXPECT_EQ(Sent("inven.buy.image.php").at(0).rfind("inven_id=11004&image=2&price=255", 0), 0u);
  EXPECT_EQ(Sent("inven.change.image.php").at(0).rfind("inven_id=11004&image=3", 0), 0u);
}

}  // namespace
}  // namespace herotest
