// The temple list's filter and order, the summon's powder check, command and answer, the
// holdings page's 64-bit split and the alternating mark's cycle.
#include <nlohmann/json.hpp>

#include "HeroPanelsFixture.h"
#include "core/ui/PopupUI.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "heroes/temple/PropertyInfoPopup.h"
#include "heroes/temple/StrengthUIInfo.h"
#include "heroes/temple/TempleHeroes.h"
#include "heroes/temple/TemplePanel.h"

using heroes::TempleHeroes;
using heroes::TemplePanel;

namespace herotest {
namespace {

// Tests the temple from the sort rule up to the summon request, on design rows and item counts
// placed in the shared data. The panel holds the hero list: the list picks and orders the rows and
// asks for confirmation, and the panel checks the powder, sends the request and handles the
// answer. Most tests call these steps directly without a server; the last one uses the server
// fixture to read what was sent. The holdings page and the alternating mark are tested on their
// own.
class TempleTest : public HeroPanelsTest {
 protected:
  // Gives a design the three values the temple reads: its powder price, its place in the
  // collection order and the product to buy. A mileage of 0 means no price.
  static void Temple(int heroId, int mileage, int collection, int product = 0) {
    HeroBaseInfo& row = Design(heroId);
    row.nMileage = mileage;
    row.nCollectionId = collection;
    row.nProductId = product;
  }
};

TEST_F(TempleTest, SortTextsPutFeaturedHeroesFirstThenCollectionOrder) {
  Temple(101, 10, 100);
  Temple(102, 10, 12);
  Temple(103, 10, 500);
  HeroInfo a, b, c;
  a.nHeroId = 101;
  b.nHeroId = 102;
  c.nHeroId = 103;
  const struct {
    const HeroInfo* hero;
    std::vector<int> featured;
    // The texts order the heroes, so the collection id is padded to six digits: 9_000012 comes
    // before 9_000100, whereas unpadded 9_100 would come before 9_12. The leading 1 puts a
    // featured hero ahead of the 9s.
    const char* text;
  } cases[] = {
      {&a, {}, "9_000100"},
      {&b, {}, "9_000012"},
      {&c, {7, 103}, "1_000500"},
      {nullptr, {}, "999999"},
  };
  for (const auto& k : cases) EXPECT_EQ(TempleHeroes::SetSortValue(k.hero, k.featured), k.text);

  std::vector<const HeroInfo*> order = {&a, &b, &c};
  TempleHeroes::SortByUser(order, {103});
  EXPECT_EQ(order, (std::vector<const HeroInfo*>{&c, &b, &a}));
}

TEST_F(TempleTest, TheListHoldsOnlyHeroesWithAPowderPrice) {
  Temple(101, 10, 100);
  Temple(102, 10, 12);
  Temple(104, 0, 1);  // no price: never listed
  auto* panel = TemplePanel::Make(*root_);
  client_.Frames(2);
  // Hero 104 has the lowest collection id and would lead the list if its missing price did not
  // keep it out.
  EXPECT_EQ(panel->heroes()->listedHeroIds(), (std::vector<int>{102, 101}));
}

TEST_F(TempleTest, ThePowderCountAndTheSummonCheck) {
  Temple(101, 30, 1, 9001);
  Items("P25", 29);
  auto* panel = TemplePanel::Make(*root_);
  client_.Frames(1);
  EXPECT_EQ(panel->powderLabel()->text(), " x 29");
  // The price is 30 and 29 are held, so the check fails by one and ends in the toast.
  panel->AskHeroSummon(engine::Value(101));
  EXPECT_EQ(Toast(), "SERVERERROR_PRODUCT_PRICE");
}

// The list's summon asks first, for the hero of its row, and the OK goes to the panel's check;
// a row without a hero asks nothing.
TEST_F(TempleTest, TheSummonAsksForTheRowsHeroFirst) {
  engine::ui::Localization::LoadCsv("EN", "TEMPLE_SUMMON_DESC,Summon {0}?\n");
  engine::ui::Localization::SetLocale("EN");
  Temple(101, 30, 1, 9001);
  auto* panel = TemplePanel::Make(*root_);
  client_.Frames(1);
  ASSERT_NE(panel->heroes(), nullptr);
  panel->heroes()->OnClickHeroSummon(engine::Value(0));
  // HasInstance is asked first because a popup that was never needed may not exist; a hidden one
  // is fine too.
  EXPECT_FALSE(PopupUI::HasInstance() && PopupUI::Instance().gameObject().activeInHierarchy());
  panel->heroes()->OnClickHeroSummon(engine::Value(101));
  ASSERT_TRUE(PopupUI::HasInstance());
  EXPECT_TRUE(PopupUI::Instance().gameObject().activeInHierarchy());
  // The OK button carries the name of the panel's method, so the powder check runs after the
  // player agrees.
  EXPECT_EQ(PopupUI::Instance().okFunction(), "AskHeroSummon");
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "Summon HERO_NAME_101?");
}

TEST_F(TempleTest, TheSummonAnswerShowsTheNewHeroOnTheCard) {
  Design(101);
  MyHeroInfo mine;
  mine.nId = 77;
  mine.nHeroId = 101;
  // The answer names the new hero just by INVEN_ID 77; the remaining details come from this entry.
  CUserData::Instance().userInfoData.heroList.Set(77, mine);
  std::vector<int> shown;
  heroes::TempleCardHooks::Current().showEvolutionResult = [&](const HeroInfo& h) { shown.push_back(h.nId); };
  auto* panel = TemplePanel::Make(*root_);
  client_.Frames(1);
  panel->HeroSummon(R"({"result":1,"user_data":{"invenList":[{"INVEN_ID":77}]}})");
  panel->HeroSummon("not json");  // logged, nothing shown
  panel->ErrorHeroSummon(R"({"result":2})");
  // The hook refers to the local list, so it must be removed before the test returns.
  heroes::TempleCardHooks::Current().showEvolutionResult = nullptr;
  EXPECT_EQ(shown, std::vector<int>{77});
  EXPECT_EQ(Toast(), "SERVERERROR_UNKNOWN");
}

TEST_F(TempleTest, HoldingsSplitPaidAndFreeOn64BitAmounts) {
  UserInfo& u = CUserData::Instance().userInfoData;
  // More than a signed 32-bit number can hold (2,147,483,647). The total includes the paid part,
  // so the free part is 3,000,000,000 - 1,000 = 2,999,999,000.
  u.nCoins = 3000000000LL;
  u.nPaidCoins = 1000;
  u.nGems = 1500;
  u.nPaidGems = 200;
  auto* obj = engine::GameObject::Create("Holdings", root_);
  auto* page = obj->AddComponent<heroes::PropertyInfoPopup>();
  client_.Frames(1);
  EXPECT_EQ(page->freeCoin()->text(), "2,999,999,000");
  EXPECT_EQ(page->paidCoin()->text(), "1,000");
  EXPECT_EQ(page->freeGem()->text(), "1,300");
  EXPECT_EQ(page->paidGem()->text(), "200");
}

TEST_F(TempleTest, TheMarkAlternatesOnlyAboveVersion131) {
  // The two versions sit on either side of the limit: 131 must keep the first mark, 132 must swap
  // it.
  for (const int version : {131, 132}) {
    CUserData::Instance().m_nHeroVersion = version;
    auto* obj = engine::GameObject::Create("Mark", root_);
    auto* mark = obj->AddComponent<heroes::StrengthUIInfo>();
    client_.Frames(1);
    const auto name = [&] { return mark->sprite()->spriteName(); };
    EXPECT_EQ(name(), heroes::StrengthUIInfo::kAttribute);
    Seconds(2.65);  // the hold and the fade out: swapped, fading in
    EXPECT_EQ(name(), version > 131 ? heroes::StrengthUIInfo::kJob : heroes::StrengthUIInfo::kAttribute) << version;
    // Now 5.35 s in, a whole cycle has passed and version 132 is back on the first mark.
    Seconds(2.7);
    EXPECT_EQ(name(), heroes::StrengthUIInfo::kAttribute) << version;
    Seconds(0.1);  // the fade in has ended
    EXPECT_FLOAT_EQ(mark->sprite()->alpha(), 1.0f) << version;
    engine::GameObject::Destroy(obj);
    // The frame lets the destruction take effect before the next version builds its mark.
    client_.Frames(1);
  }
}

class TempleServerTest : public HeroPanelsServerTest {};

TEST_F(TempleServerTest, ExactPowderPassesAndSendsTheProduct) {
  HeroBaseInfo& row = Design(101);
  row.nMileage = 30;
  row.nProductId = 9001;
  Items("P25", 30);
  auto* panel = TemplePanel::Make(*root_);
  Until([] { return true; });
  panel->AskHeroSummon(engine::Value(101));
  EXPECT_TRUE(Until([&] { return !Sent("mileageshop.buy.item.php").empty(); }));
  // Holding exactly the price, 30 of 30, is enough, and one call must send one request.
  ASSERT_EQ(Sent("mileageshop.buy.item.php").size(), 1u);
  EXPECT_NE(Sent("mileageshop.buy.item.php")[0].find("product_id=9001&hero_no=101"), std::string::npos);
}

}  // namespace
}  // namespace herotest
