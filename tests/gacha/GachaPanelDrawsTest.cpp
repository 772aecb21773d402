// The summon screen's draws: each button's price check, its confirmation and the exact draw the
// sandbox receives; the free premium draw; the result page's retry; and the draw answers, good,
// broken and refused.
#include "GachaPanelFixture.h"

#include "net/CWWWConnect.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

namespace gachatest {
namespace {

using gacha::GachaPanel;

// A plain substring test: a part that spans several keys matches only when they are sent side by
// side in that order.
bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(GachaPanelServerTest, EachDrawButtonSendsItsDraw) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  GachaPanel& p = Open();
  UserInfo& u = CUserData::Instance().userInfoData;
  // One ticket pays for the super-rare case, which runs with no gems and no points and must send
  // ticket=55.
  Items("P55", 1);
  // The price sent differs by kind: premium ten sends the whole 3000, while friendship ten sends
  // the single price of 10 with a count of 10. With 120 points twelve draws could be paid, yet ten
  // are sent.
  const struct {
    const char* name;
    int id;
    int gems, points;
    void (GachaPanel::*button)();
    const char* confirm;  // the confirmation's text, or null when the button sends at once
    const char* sent;
    bool gold;
  } kCases[] = {
      {"premium ten", 2, 3000, 250, &GachaPanel::OnClickPremiumMulti, "Spend 3000 gems?",
       "gacha_type=itemShopPremiumGacha_10&gacha_count=10&gacha_price=3000", true},
      {"premium one", 2, 3000, 250, &GachaPanel::OnClickPremiumSingle, "Spend 300 gems?",
       "gacha_type=itemShopPremiumGacha&gacha_count=1&gacha_price=300", true},
      {"friendship ten at 120 points", 4, 0, 120, &GachaPanel::OnClickFriendShipMulti, nullptr,
       "gacha_type=itemShopFriendshipGacha&gacha_count=10&gacha_price=10", false},
      {"friendship one", 4, 0, 10, &GachaPanel::OnClickFriendShipSingle, nullptr,
       "gacha_type=itemShopFriendshipGacha&gacha_count=1&gacha_price=10", false},
      {"event friendship one", 116, 0, 10, &GachaPanel::OnClickEventFriendshipSingle, nullptr,
       "gacha_type=itemShopFriendshipGacha&event_no=116&gacha_count=1", false},
      {"event ten", 120, 3000, 0, &GachaPanel::OnClickEventGachaMulti, "Spend 3000 gems?",
       "gacha_type=itemShopPremiumGacha_10&event_no=120&gacha_count=10", true},
      {"super-rare ticket", 455, 0, 0, &GachaPanel::OnClickSuperRareGachaA, nullptr,
       "gacha_type=itemShopPremiumGacha_10&event_no=0&gacha_count=10&ticket=55", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The purse is set anew for each case before its page opens, so what an earlier case left
    // behind has no effect.
    u.nGems = c.gems;
    u.nFriendshipPoint = c.points;
    Detail(p, c.id);
    // Refreshes the page after the purse has changed, before the button is pressed.
    p.OnRefresh();
    const std::size_t before = Draws().size();
    (p.*c.button)();
    // Only gem draws ask first. For the others the request must leave on the button press alone,
    // since nothing here presses OK.
    if (c.confirm) {
      ASSERT_TRUE(PopupUI::IsVisible());
      EXPECT_EQ(PopupUI::Instance().descLabel()->text(), c.confirm);
      PopupUI::Instance().OnPressOk();
    }
    ASSERT_TRUE(Until([&] { return Draws().size() > before; }));
    EXPECT_TRUE(Holds(Draws().back(), c.sent)) << Draws().back();
    EXPECT_EQ(p.isGoldGacha(), c.gold);
    // The result is not checked; this only gives an open popup up to two seconds to close before
    // the next case.
    Until([&] { return !PopupUI::IsVisible(); }, 2.0);
    Frames(10);
  }
}

// A draw answered with result 0 ends in the log-out its popup asks for, and no answer will
// reach the panel: the panel does not go on waiting for it, so a later draw is queued, and a
// draw on its way still holds a second tap back.
TEST_F(GachaPanelServerTest, ADrawAnsweredWithResultZeroLeavesNoDrawWaiting) {
  GachaPanel& p = Open();
  Detail(p, 4);
  p.OnRefresh();
  // Removes the fixture's good draw answer, so the one below with result 0 is what the first draw
  // receives. The event answer is scripted again because the clear dropped it too.
  world_->server().ClearScript();
  world_->server().ScriptReply("gacha.get.event.php", {.body = R"({"result":1,"gfree_cnt":0})", .times = 0});
  world_->server().ScriptReply("itemshop.buy.gacha.php",
                               {.body = R"({"result":0,"reason":"SERVERERROR_UNKNOWN"})", .times = 1});
  CWWWConnect& queue = CWWWConnect::Instance();
  p.OnClickFriendShipSingle();
  // Taken with the first draw already queued, so it is the mark for both later taps: the same size
  // means held back, one more means accepted.
  const std::size_t queued = queue.QueueSize();
  p.OnClickFriendShipSingle();  // on its way: held back
  EXPECT_EQ(queue.QueueSize(), queued);
  // The popup shows that the answer with result 0 has been handled; tapping before it would still
  // find the first draw on its way.
  ASSERT_TRUE(Until([] { return ErrorPopupUI::IsVisible(); }));
  EXPECT_EQ(Draws().size(), 1u);
  p.OnClickFriendShipSingle();
  EXPECT_EQ(queue.QueueSize(), queued + 1) << "the tap was dropped";
}

TEST_F(GachaPanelServerTest, AShortPurseShowsItsShopAndSendsNothing) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  GachaPanel& p = Open();
  UserInfo& u = CUserData::Instance().userInfoData;
  // Enough for a single draw at 300 but not for ten at 3000, so the button must show the shop
  // instead of the price question.
  u.nGems = 2500;
  Detail(p, 2);
  p.OnClickPremiumMulti();
  EXPECT_TRUE(ErrorPopupUI::IsVisible() && ErrorPopupUI::Instance().MiniShopShown());
  EXPECT_FALSE(PopupUI::IsVisible());
  ErrorPopupUI::Instance().Hide();
  // Friendship ten at 10 points each needs 100 points: with 99 the toast says so.
  u.nFriendshipPoint = 99;
  Price("GACHA_F", "F10", "itemShopFriendshipGacha");
  Detail(p, 4);
  p.OnRefresh();
  // 99 points at 10 each pay for nine draws, so the multi button now offers nine rather than ten.
  EXPECT_EQ(p.friendshipMultiCount(), 9);
  // The points drop after the refresh, so the offer stays at nine draws costing 90 while the purse
  // holds 80. That is where the toast's "80 of 90" comes from.
  u.nFriendshipPoint = 80;
  p.OnClickFriendShipMulti();
  EXPECT_EQ(Toast(), "Not enough friend points (80 of 90).");
  // One second in which a wrongly sent draw could arrive; the list must stay empty for both the
  // gem and the friendship attempt.
  Frames(60);
  EXPECT_TRUE(Draws().empty());
}

TEST_F(GachaPanelServerTest, TheFreeDrawIsSentOnceFreeThenThePageShowsThePaidDraw) {
  GachaPanel& p = Open();
  Detail(p, 2);
  p.OnClickPremiumSingle();  // prepares the one-draw (the list's stand-in tile carries no free mark)
  // Hiding the question without OK sends no paid draw but leaves the single draw prepared, which
  // the free draw then uses.
  PopupUI::Instance().Hide();
  p.OnFreePremiumAdsFinished();
  ASSERT_TRUE(Until([&] { return !Draws().empty(); }));
  // The free draw still carries its normal count and price; is_free=1 alone marks it.
  EXPECT_TRUE(Holds(Draws().back(), "gacha_type=itemShopPremiumGacha&gacha_count=1&gacha_price=300&is_free=1"))
      << Draws().back();
  EXPECT_TRUE(p.premiumGemObject->activeSelf());
  EXPECT_FALSE(p.premiumAdsObject->activeSelf());
  EXPECT_FALSE(p.premiumNoticeObject->activeSelf());
  // The repeat of that draw is a paid one.
  Frames(30);
  EXPECT_EQ(p.RetryPriceText(), "G300");
  // The repeat goes out without the flag, so it is paid from the fixture's 5000 gems. A flag left
  // set after the free draw would show up here.
  ASSERT_TRUE(p.RetryGacha());
  ASSERT_TRUE(Until([&] { return Draws().size() == 2; }));
  EXPECT_TRUE(Holds(Draws().back(), "gacha_count=1&gacha_price=300")) << Draws().back();
  EXPECT_FALSE(Holds(Draws().back(), "is_free")) << Draws().back();
}

TEST_F(GachaPanelTest, TheRetryRepeatsTheLastPreparedDrawAtThatDrawsPrice) {
  GachaPanel& p = Open();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGems = 5000;
  // The expected text is the price of the whole draw: ten friendship draws at F10 give F100. The
  // sale case follows the full-price cases of gacha 2 because nothing here takes the sale price
  // back.
  const struct {
    const char* name;
    int id;
    int sale;
    void (GachaPanel::*button)();
    const char* price;
  } kCases[] = {
      {"one premium draw", 2, 0, &GachaPanel::OnClickPremiumSingle, "G300"},
      {"ten premium draws", 2, 0, &GachaPanel::OnClickPremiumMulti, "G3000"},
      {"ten premium draws on sale", 2, 2400, &GachaPanel::OnClickPremiumMulti, "G2400"},
      {"one event draw", 120, 0, &GachaPanel::OnClickEventGachaSingle, "G300"},
      {"friendship ten", 4, 0, &GachaPanel::OnClickFriendShipMulti, "F100"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.sale) p.SetSalePrice(c.id, c.sale);
    Detail(p, c.id);
    (p.*c.button)();
    // The draw counts as prepared once its button is pressed; closing the question must not make
    // the retry forget it.
    PopupUI::Instance().Hide();
    Frames(30);
    EXPECT_EQ(p.RetryPriceText(), c.price);
  }
  // A retry the purse cannot pay shows the shop and repeats nothing.
  Detail(p, 2);
  p.OnClickPremiumMulti();
  PopupUI::Instance().Hide();
  Frames(30);
  // The draw was prepared while 5000 gems covered it, so the retry has to check the purse again at
  // the moment it is pressed.
  u.nGems = 100;
  EXPECT_FALSE(p.RetryGacha());
  EXPECT_TRUE(ErrorPopupUI::IsVisible() && ErrorPopupUI::Instance().MiniShopShown());
}

TEST_F(GachaPanelTest, AGoodDrawAnswerShowsTheDrawnHeroes) {
  GachaPanel& p = Open();
  auto row = std::make_shared<HeroBaseInfo>();
  row->nHeroId = 1234;
  row->nBaseHeroId = 1234;
  CGameManager::Instance().GameData().dicHeroDesc.Set(1234, row);
  // The answer lists ids of owned heroes, not hero kinds: 501 and 502 are two separate heroes of
  // kind 1234. Both must be in the player's list before the answer is handled.
  for (int id : {501, 502}) {
    MyHeroInfo mine;
    mine.nId = id;
    mine.nHeroId = 1234;
    CUserData::Instance().userInfoData.heroList.Set(id, mine);
  }
  p.SuccessGacha(R"({"result":1,"gacha_list":[501,502],"item_list":[],"is_get":0})");
  ASSERT_EQ(gacha::GachaPopupUI::Instance().heroInfos().size(), 2u);
  // The second entry must be 502, so the results keep the order of the answer.
  EXPECT_EQ(gacha::GachaPopupUI::Instance().heroInfos()[1].nId, 502);
}

TEST_F(GachaPanelTest, ABrokenDrawAnswerShowsNoResultAndSaysWhy) {
  GachaPanel& p = Open();
  MyHeroInfo mine;
  mine.nId = 501;
  mine.nHeroId = 1234;
  // Hero 501 is owned, so in the last case only 999 is unknown. The result must still stay empty:
  // one bad id drops the whole answer, not just its own entry.
  CUserData::Instance().userInfoData.heroList.Set(501, mine);
  const struct {
    const char* answer;
    const char* logged;
  } kCases[] = {
      {"<html>busy</html>", "the answer is no JSON object"},
      {R"({"result":1,"item_list":[]})", "missing key \"gacha_list\""},
      {R"({"result":1,"gacha_list":[501,999]})", "names hero 999"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    gacha::GachaPopupUI::Instance().Hide();
    // A new capture per case, so a line logged by an earlier case cannot satisfy this one.
    testsupport::LogCapture log;
    p.SuccessGacha(c.answer);
    EXPECT_TRUE(gacha::GachaPopupUI::Instance().heroInfos().empty());
    EXPECT_TRUE(log.Has(c.logged)) << log.Text();
  }
}

TEST_F(GachaPanelTest, ARefusedDrawToastsItsReason) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  GachaPanel& p = Open();
  const int gems = CUserData::Instance().userInfoData.nGems;
  p.FailGacha(R"({"result":2,"reason":"SERVERERROR_UNKNOWN"})");
  EXPECT_EQ(Toast(), "Something went wrong. Please try again.");
  // With no reason in the refusal, the handler falls back to the general text, the same one the
  // first refusal shows.
  p.FailGacha(R"({"result":2})");
  EXPECT_EQ(Toast(), "Something went wrong. Please try again.");
  // A refusal costs nothing and opens no result.
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, gems);
  EXPECT_TRUE(gacha::GachaPopupUI::Instance().heroInfos().empty());
}

TEST_F(GachaPanelTest, TheSuperRareTicketShopWithoutItsPromotionSaysSo) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  GachaPanel& p = Open();
  Detail(p, 455);
  // No event was put in the player's list, so the button finds no promotion and says so instead of
  // opening a shop.
  p.OnClickSuperRareGachaB();
  EXPECT_EQ(Toast(), "This item is not on sale right now.");
}

// While the ticket's promotion runs, the tapped buy button opens the gem shop's limited-time
// package page of it, whose OK redraws the summon page.
TEST_F(GachaPanelTest, TheSuperRareTicketShopOpensItsPromotionsPackagePage) {
  EventInfo offer;
  offer.nSDate = 2020010100;
  offer.nEDate = 2099010100;
  offer.nDays = 7;
  offer.nEventType = GameEventType::PURCHASE_PACK;
  // Names the ticket the package belongs to: 55, the one held as item P55 and used on gacha page
  // 455.
  offer.strValue1 = "SUPER_RARE_55";
  // Replaces the whole event list before the lobby loads, so this offer is the only event.
  CUserData::Instance().userInfoData.eventList = {offer};
  GachaPanel& p = Open();
  // With no ticket left, the page shows the buy button B in place of the draw button A, and B must
  // be active to be tapped.
  Items("P55", 0);
  Detail(p, 455);
  ASSERT_TRUE(p.i_objSuperRareButtonB->activeInHierarchy());
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  // Drops the calls recorded while the lobby opened, so a match can only come from the tap.
  calls.clear();
  ASSERT_TRUE(client_.Tap(*p.i_objSuperRareButtonB));
  Frames(2);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "GemShopUI.ShowEventPopup 89 SetInfoGacha"), calls.end());
}

}  // namespace
}  // namespace gachatest

namespace gachatest {
namespace {

TEST_F(GachaPanelTest, TheHeadersGachaMarkShowsAnUnseenFreePremiumDraw) {
  CUserData::Instance().userInfoData.nFriendshipPoint = 10;
  Open();
  const struct {
    int free;
    bool seen;
    bool mark;
  } kCases[] = {{0, false, false}, {1, false, true}, {1, true, false}};
  // The case with the draw already seen has to come last: it stores the checked mark, and nothing
  // in the loop clears it again.
  for (const auto& c : kCases) {
    // Packs both inputs into one number for the failure text: 10 is a free draw not yet seen, 11
    // one already seen.
    SCOPED_TRACE(c.free * 10 + c.seen);
    gacha::GachaPanel::SetPremiumFreeCount(c.free);
    if (c.seen) engine::StoredSettings::Current().SetInt(gacha::GachaPanel::kPKEY_CHECKED_FREE_PREMIUM_GACHA, 1);
    // The count and the stored mark are changed behind the header's back, so it is told to work
    // out its alert again before each check.
    Header().SetMainButtonAlert();
    EXPECT_EQ(Header().marks().gacha->activeSelf(), c.mark);
  }
}

TEST_F(GachaPanelServerTest, TheTutorialsDrawIsTheFreeTutorialForm) {
  GachaPanel& p = Open();
  CUserData::Instance().userInfoData.isTutorial = true;
  p.TutorialGacha();
  ASSERT_TRUE(Until([&] { return !Draws().empty(); }));
  const std::string sent = Draws().back();
  EXPECT_TRUE(Holds(sent, "gacha_type=itemShopTutorialGacha&use_coins=0&use_gems=0&use_point=0&first_time=")) << sent;
  EXPECT_TRUE(Holds(sent, "&gacha_count=1&is_new=1")) << sent;
  // The value may be 2, 6 or 10, which is why the form is checked in pieces around it. The closing
  // & keeps first_time=2 from matching a longer number such as 20.
  EXPECT_TRUE(Holds(sent, "first_time=2&") || Holds(sent, "first_time=6&") || Holds(sent, "first_time=10&")) << sent;
  EXPECT_TRUE(p.isGoldGacha());
}

// The tutorial's summon step (action 18) reaches the summon screen, which sends the tutorial's
// free draw.
TEST_F(GachaPanelServerTest, TheTutorialsSummonStepSendsTheTutorialDraw) {
  Open();
  // Set once the summon screen stands, so the lobby has loaded and switched panels before the
  // tutorial flag is on.
  CUserData::Instance().userInfoData.isTutorial = true;
  CLobbyUIManager::Find()->ClickTutorialNext(18);
  ASSERT_TRUE(Until([&] { return !Draws().empty(); }));
  EXPECT_TRUE(Holds(Draws().back(), "gacha_type=itemShopTutorialGacha")) << Draws().back();
}

TEST_F(GachaPanelServerTest, TheResultsCloseReloadsWhatThePageShows) {
  GachaPanel& p = Open();
  Items("P55", 1);
  Detail(p, 455);
  ASSERT_TRUE(p.i_objSuperRareButtonA->activeSelf());
  // Changing the count alone does not redraw the page; the buttons change only when FinishedGacha
  // reloads it.
  Items("P55", 0);  // the ticket was spent by the draw
  p.FinishedGacha();
  EXPECT_FALSE(p.i_objSuperRareButtonA->activeSelf());
  EXPECT_TRUE(p.i_objSuperRareButtonB->activeSelf());
  Detail(p, 250);
  // Counts requests, not answers: this test scripts no reply for the path. The ticket page asks
  // for no box, so opening gacha 250 makes the first load and closing the result the second.
  auto loads = [&] {
    int n = 0;
    for (const auto& a : world_->server().WorldArrivals()) n += a.path == "item.get.box.php" ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(Until([&] { return loads() == 1; }));
  p.FinishedGacha();
  EXPECT_TRUE(Until([&] { return loads() == 2; }));
}

}  // namespace
}  // namespace gachatest
