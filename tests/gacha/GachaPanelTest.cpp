// The summon screen: its list from the player's gacha records, the price and count labels, the
// sale mark, the infinity tile, the page each gacha id opens, the rate information, and the list
// and detail page through a finger's taps.
#include "GachaPanelFixture.h"

#include <SDL.h>

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/render/Art.h"
#include "engine/render/Canvas.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gacha/side/GachaPickupEventPopupUi.h"
#include "gacha/summon/GachaSpTessarBoxScript.h"
#include "lobby/LobbyHooks.h"
#include "net/services/ServiceLog.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"
#include "support/Taps.h"

namespace gachatest {
namespace {

using gacha::GachaPanel;

// The list's board under a tile, which takes the tile's tap.
// The tile's background, which takes its taps.
const engine::GameObject& Board(engine::GameObject* tile) { return tile->transform().Find("BG")->gameObject(); }

TEST_F(GachaPanelTest, TheListStandsTheTilesByTheirRecordsOrder) {
  Offer(4, "10");
  Offer(2, "900");
  Offer(120, "50");
  Offer(120, "70");
  GachaPanel& p = Open();
  EXPECT_TRUE(p.isDataDone());
  EXPECT_EQ(Tiles(p), (std::vector<std::string>{"9099.Gacha_2", "9949.Gacha_120", "9989.Gacha_4"}));
  // The table stands them top down in that order.
  EXPECT_GT(Tile(p, "9099.Gacha_2")->transform().localPosition().y,
            Tile(p, "9949.Gacha_120")->transform().localPosition().y);
}

TEST_F(GachaPanelTest, APickupRecordPutsItsHeroFirstInThePremiumList) {
  Offer(2, "900");
  Offer(1234, "3");
  GachaPanel& p = Open();
  EXPECT_EQ(Tiles(p), (std::vector<std::string>{"9099.Gacha_3"}));
  ASSERT_FALSE(p.premiumHeroes().empty());
  EXPECT_EQ(p.premiumHeroes().front(), 1234);
}

TEST_F(GachaPanelTest, TheInfinityTileStandsOnTopAndASecondAnswerKeepsIt) {
  Offer(2, "900");
  GachaPanel& p = Open();
  const std::string answer = R"({"result":1,"gfree_cnt":0,"ngacha_info":{"GACHA_TYPE":1,"END_TIME":3600,"STATUS":0}})";
  p.SucceedGetGachaEvent(answer);
  p.SucceedGetGachaEvent(answer);
  Frames(12);
  EXPECT_EQ(Tiles(p), (std::vector<std::string>{"!!!_999991", "9099.Gacha_2"}));
  EXPECT_EQ(GachaPanel::lastRecvGetGachaEventRaw(), answer);
  // In the tutorial the infinity gacha is not offered.
  CUserData::Instance().userInfoData.isTutorial = true;
  p.GetGachaEvent(false);
  p.SucceedGetGachaEvent(answer);
  Frames(2);
  EXPECT_EQ(Tiles(p), std::vector<std::string>{"0000.Gacha_2"});
}

TEST_F(GachaPanelTest, TheEventsAnswerGivesTheSpecialBoxTileItsLineUps) {
  Offer(262, "10");
  GachaPanel& p = Open();
  p.SucceedGetGachaEvent(
      R"({"result":1,"gfree_cnt":0,"standing_list":[{"stype":"H","sval":[[101,102],[103,201],[202]]}]})");
  Frames(2);
  using Box = tavrik::GachaSpTessarBoxScript;
  EXPECT_EQ(Box::currentHeroes, (std::vector<int>{101, 102}));
  EXPECT_EQ(Box::nextHeroes, (std::vector<int>{103, 201}));
  EXPECT_EQ(Box::laterHeroes, (std::vector<int>{202}));
}

TEST_F(GachaPanelTest, TheFriendshipMultiDrawCountsWhatThePointsPay) {
  GachaPanel& p = Open();
  const struct {
    int points;
    const char* price;
    int count;
    const char* label;
  } kCases[] = {
      {250, "F10", 10, "x 100"},
      {15, "F10", 2, "x 20"},
      {55, "F10", 5, "x 50"},
      {250, "F0", 2, "x 0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.points);
    Price("GACHA_F", c.price, "itemShopFriendshipGacha");
    CUserData::Instance().userInfoData.nFriendshipPoint = c.points;
    p.OnRefresh();
    EXPECT_EQ(p.friendshipMultiCount(), c.count);
    EXPECT_EQ(p.i_labelFriendshipMulti->text(), c.label);
    EXPECT_EQ(p.i_labelEventFriendshipMulti->text(), c.label);
  }
  EXPECT_EQ(p.i_labelPremiumMultiGem->text(), "x 3000");
  EXPECT_EQ(p.i_labelPremiumSingleGem->text(), "x 300");
}

TEST_F(GachaPanelTest, ASaleShowsOnThePremiumAndEventTenDrawsOnly) {
  GachaPanel& p = Open();
  const struct {
    int id;
    bool shown;
  } kCases[] = {{2, true}, {120, true}, {116, false}, {4, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    p.SetSalePrice(c.id, 2400);
    Detail(p, c.id);
    EXPECT_EQ(p.i_objSale->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(p.i_labelSale->text(), "20%");
      EXPECT_EQ((c.id == 2 ? p.i_labelPremiumMultiGem : p.i_labelEventMultiGem)->text(), "x 2400");
    }
  }
}

// The sale mark, drawn with the shipped art as the player sees it, is a red badge under its
// white percentage: its middle is bright and mostly red, not a dark blot.
TEST_F(GachaPanelTest, TheSaleMarkDrawsARedBadge) {
  GachaPanel& p = Open();
  p.SetSalePrice(2, 2400);
  Detail(p, 2);
  ASSERT_TRUE(p.i_objSale->activeSelf());
  const auto* mark = p.i_objSale->transform().Find("Mark")->gameObject().GetComponent<engine::ui::Sprite>();
  ASSERT_NE(mark, nullptr);
  const bool artLoaded = engine::render::Art::Loaded();
  ASSERT_TRUE(artLoaded || engine::render::Art::LoadDefault());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  const engine::render::VirtualScreen screen = engine::render::VirtualScreen::For(720, 1280);
  {
    engine::render::Canvas canvas(renderer, screen, surface);
    // Centred on the screen, away from the rounded corners and the edge.
    const engine::render::Rect r{-mark->width() / 2.0f, -mark->height() / 2.0f, static_cast<float>(mark->width()),
                                 static_cast<float>(mark->height())};
    EXPECT_TRUE(engine::render::Art::Draw(canvas, mark->spriteName(), r, mark->color(), false));
  }
  const auto* px = static_cast<const std::uint32_t*>(surface->pixels);
  const std::uint32_t mid = px[640 * surface->pitch / 4 + 360];
  const int red = (mid >> 16) & 0xff, green = (mid >> 8) & 0xff, blue = mid & 0xff;
  EXPECT_GE(red, 150) << std::hex << mid;
  EXPECT_GT(red, green + 60) << std::hex << mid;
  EXPECT_GT(red, blue + 60) << std::hex << mid;
  engine::render::Canvas::ForgetRenderer(renderer);
  engine::render::Art::ForgetRenderer(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  if (!artLoaded) engine::render::Art::Reset();
}

TEST_F(GachaPanelTest, EachGachaIdOpensItsPage) {
  GachaPanel& p = Open();
  Items("P55", 1);
  const struct {
    int id;
    std::vector<engine::GameObject*> shown;
    std::vector<engine::GameObject*> hidden;
  } kCases[] = {
      {2, {p.i_objRegularGachaDetail, p.i_objPremiumDetail, p.premiumGemObject}, {p.i_objFriendshipDetail}},
      {4, {p.i_objRegularGachaDetail, p.i_objFriendshipDetail}, {p.i_objPremiumDetail}},
      {116, {p.i_objRegularGachaDetail, p.i_objEventFriendshipDetail}, {p.i_objEventGachaDetail}},
      {120, {p.i_objRegularGachaDetail, p.i_objEventGachaDetail}, {p.i_objEventFriendshipDetail}},
      {0, {p.i_objTempleDetail}, {p.i_objRegularGachaDetail}},
      {455, {p.i_objSuperRareGachaDetail, p.i_objSuperRareButtonA}, {p.i_objSuperRareButtonB}},
      {501, {p.i_objRateGachaDetail}, {p.i_objBoxGachaDetail}},
      {999991, {p.i_objInfinityGachaDetail}, {p.i_objBoxGachaDetail}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    Detail(p, c.id);
    EXPECT_EQ(p.GachaIndex(), c.id);
    EXPECT_TRUE(p.detailPanel()->activeSelf());
    EXPECT_FALSE(p.mainPanel()->activeSelf());
    for (engine::GameObject* o : c.shown) EXPECT_TRUE(o->activeInHierarchy()) << o->name();
    for (engine::GameObject* o : c.hidden) EXPECT_FALSE(o->activeInHierarchy()) << o->name();
  }
  // The rate page carries its own gacha's title.
  Detail(p, 501);
  EXPECT_FALSE(p.i_labelRateGachaTitle->text().empty());
  EXPECT_EQ(p.i_labelRateGachaTitle->text(), engine::ui::Localization::Get("GACHA_TITLE_501"));
  // Without a ticket the super-rare page offers to buy some.
  Items("P55", 0);
  Detail(p, 455);
  EXPECT_FALSE(p.i_objSuperRareButtonA->activeSelf());
  EXPECT_TRUE(p.i_objSuperRareButtonB->activeSelf());
}

engine::Routine RebuildHeader(gacha::GachaPanel& p, int& shown) {
  co_await engine::NextFrame();
  p.SetDetailTitle();
  shown = 0;
  for (engine::GameObject* c : p.detailTitle()->transform().children()) shown += c->activeSelf() ? 1 : 0;
}

// The temple's page is the temple's own panel (its title, powder and list): the tile header and
// the page title the other pages carry would lie over its list.
TEST_F(GachaPanelTest, TheTemplePageShowsNoHeaderOverItsPanel) {
  GachaPanel& p = Open();
  Detail(p, 2);
  EXPECT_FALSE(p.detailTitle()->transform().children().empty()) << "the premium page keeps its tile header";
  EXPECT_FALSE(p.i_labelDetailTitle->text().empty());
  // The header built anew inside a frame (as an answer redraws the page): the old one, destroyed
  // at the frame's end, is out of sight at once, so one header shows (two drew over each other).
  int shown = -1;
  p.StartRoutine(RebuildHeader(p, shown));
  Frames(2);
  EXPECT_EQ(shown, 1);
  Frames(10);
  Detail(p, 0);
  EXPECT_TRUE(p.i_objTempleDetail->activeInHierarchy());
  EXPECT_TRUE(p.detailTitle()->transform().children().empty());
  EXPECT_EQ(p.i_labelDetailTitle->text(), "");
}

TEST_F(GachaPanelServerTest, Gacha400LoadsABoxAnd500ATicketEventBothOnTheBoxPage) {
  GachaPanel& p = Open();
  const struct {
    int id;
    const char* load;
  } kCases[] = {{400, "item.get.box.php"}, {500, "itemshop.get.egacha.php"}, {250, "item.get.box.php"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    Detail(p, c.id);
    EXPECT_TRUE(p.i_objBoxGachaDetail->activeSelf());
    EXPECT_TRUE(Until([&] {
      for (const auto& a : world_->server().WorldArrivals())
        if (a.path == c.load && a.query.rfind("event_no=" + std::to_string(c.id), 0) == 0) return true;
      return false;
    }));
  }
}

TEST_F(GachaPanelTest, OpeningThePremiumPageMarksTheFreeDrawSeen) {
  Offer(2, "900");
  GachaPanel::SetPremiumFreeCount(1);
  GachaPanel& p = Open();
  EXPECT_TRUE(GachaPanel::IsShowFreePremiumGachaNotify());
  ASSERT_TRUE(LobbyHooks::Current().freePremiumGachaNotify);
  EXPECT_TRUE(LobbyHooks::Current().freePremiumGachaNotify());
  Detail(p, 2);
  EXPECT_TRUE(engine::StoredSettings::Current().HasKey(GachaPanel::kPKEY_CHECKED_FREE_PREMIUM_GACHA));
  EXPECT_FALSE(GachaPanel::IsShowFreePremiumGachaNotify());
}

TEST_F(GachaPanelTest, EventGachas125To130ShareOneDescription) {
  GachaPanel& p = Open();
  for (int id = 125; id <= 130; ++id) EXPECT_EQ(p.GetDetailDesc(id), "EVENT_GACHA_DESC_125") << id;
  EXPECT_EQ(p.GetDetailDesc(131), "EVENT_GACHA_DESC_131");
  EXPECT_EQ(p.GetDetailDesc(124), "EVENT_GACHA_DESC_124");
}

TEST_F(GachaPanelTest, RateInformationOpensOnlyAnHttpsAddress) {
  GachaPanel& p = Open();
  const struct {
    const char* text;
    bool opens;
  } kCases[] = {
      {"https://tessar.example.com/rates/2", true},
      {"Rates: see http://tessar.example.com", false},
      {"javascript:alert(1) https://x", false},
      {"http://tessar.example.com/rates", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    engine::ui::Localization::LoadCsv("EN_US", std::string("KEY,EN_US\nGACHA_RATE_INFO_2,\"") + c.text + "\"\n");
    engine::ui::Localization::SetLocale("EN_US");
    Detail(p, 2);
    services::ServiceLog::Current().Clear();
    testsupport::LogCapture log;
    p.OnClickGachaRateInfo();
    bool opened = false;
    for (const std::string& t : services::ServiceLog::Current().Texts())
      if (t.find("webview.") == 0 && t.find("Refused") == std::string::npos) opened = true;
    EXPECT_EQ(opened, c.opens);
    if (!c.opens) {
      EXPECT_TRUE(log.Has("no rate information address for gacha 2")) << log.Text();
    }
  }
}

TEST_F(GachaPanelTest, TheBackKeyLeavesTheDetailPageButNotInTheTutorial) {
  GachaPanel& p = Open();
  Detail(p, 4);
  CUserData::Instance().userInfoData.isTutorial = true;
  client_.driver().BackKey();
  Frames(5);
  EXPECT_TRUE(p.detailPanel()->activeSelf());
  CUserData::Instance().userInfoData.isTutorial = false;
  client_.driver().BackKey();
  Frames(10);
  EXPECT_TRUE(p.mainPanel()->activeSelf());
  EXPECT_FALSE(p.detailPanel()->activeSelf());
}

// --- Through a finger's taps ---

TEST_F(GachaPanelTest, ATileTapOpensItsPageADrawButtonAsksAndTheCloseGoesBack) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  Offer(2, "900");
  Offer(4, "10");
  GachaPanel& p = Open();
  engine::GameObject* tile = Tile(p, "9989.Gacha_4");
  ASSERT_NE(tile, nullptr);
  ASSERT_TRUE(client_.Tap(Board(tile)));
  Frames(10);
  EXPECT_EQ(p.GachaIndex(), 4);
  EXPECT_TRUE(p.i_objFriendshipDetail->activeInHierarchy());
  EXPECT_FALSE(p.mainPanel()->activeSelf());
  ASSERT_TRUE(client_.Tap("DetailClose"));
  Frames(10);
  EXPECT_TRUE(p.mainPanel()->activeSelf());
  EXPECT_FALSE(p.detailPanel()->activeSelf());

  // The premium tile, then its ten-draw: the confirmation asks for the gems.
  ASSERT_TRUE(client_.Tap(Board(Tile(p, "9099.Gacha_2"))));
  Frames(10);
  ASSERT_TRUE(client_.Tap("PremiumMulti"));
  Frames(5);
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "Spend 3000 gems?");
}

// The header tile of a page keeps its alert mark in sight: the close button stands clear of it
// (it was drawn over the mark), and the close still goes back by a tap.
TEST_F(GachaPanelTest, ThePagesCloseButtonLeavesTheHeadersAlertInSight) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  CUserData::Instance().userInfoData.nFriendshipPoint = 250;
  Offer(2, "900");
  Offer(4, "10");
  GachaPanel& p = Open();
  for (const char* name : {"9099.Gacha_2", "9989.Gacha_4"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(client_.Tap(Board(Tile(p, name))));
    Frames(10);
    engine::ui::Sprite* alert = nullptr;
    for (engine::ui::Sprite* s : p.detailTitle()->GetComponentsInChildren<engine::ui::Sprite>(true))
      if (s->gameObject().name() == "Alert") alert = s;
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->gameObject().activeInHierarchy()) << "250 friendship points show the mark";
    engine::Transform* close = p.detailPanel()->transform().Find("DetailClose");
    ASSERT_NE(close, nullptr);
    const engine::render::Rect both = alert->WorldRect().Intersect(
        close->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect());
    EXPECT_TRUE(both.w <= 0 || both.h <= 0) << "the close button covers the alert mark";
    ASSERT_TRUE(client_.Tap("DetailClose"));
    Frames(10);
    EXPECT_TRUE(p.mainPanel()->activeSelf());
  }
}

TEST_F(GachaPanelTest, TheListsBackButtonLeavesTheScreen) {
  GachaPanel& p = Open();
  (void)p;
  ASSERT_TRUE(client_.Tap("Back"));
  EXPECT_TRUE(Until([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }));
  EXPECT_NE(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::GACHA);
}

// The list offers the pickup event's board while the event runs; its button, tapped, opens the
// summon side's pickup popup with the board the server sends.
TEST_F(GachaPanelServerTest, ThePickupButtonShowsWhileTheEventRunsAndOpensItsBoard) {
  GachaPanel& first = Open();
  EXPECT_FALSE(first.mainPanel()->transform().Find("PickupButton")->gameObject().activeSelf());
  RunPickupEvent();
  GachaPanel& p = Open();
  engine::GameObject& button = p.mainPanel()->transform().Find("PickupButton")->gameObject();
  ASSERT_TRUE(button.activeInHierarchy());
  ASSERT_TRUE(client_.Tap(button));
  EXPECT_TRUE(Until([] { return tavrik::GachaPickupEventPopupUi::IsVisible(); }));
}

}  // namespace
}  // namespace gachatest

namespace gachatest {
namespace {

TEST_F(GachaPanelTest, TheRouteOpensThePremiumPageFromTheMainScreen) {
  Enter();
  LobbyHooks::Current().routes.at("gacha:2")(CLobbyUIManager::Find()->gameObject());
  Settle();
  Frames(60);
  gacha::GachaPanel& p = *Panel();
  EXPECT_EQ(p.GachaIndex(), 2);
  EXPECT_TRUE(p.detailPanel()->activeInHierarchy());
  EXPECT_TRUE(p.i_objPremiumDetail->activeInHierarchy());
  EXPECT_FALSE(p.mainPanel()->activeSelf());
}

}  // namespace
}  // namespace gachatest

namespace gachatest {
namespace {

// The temple button of the list stands where a player sees and taps it, over no tile, and its
// tap opens the temple's page.
TEST_F(GachaPanelTest, TheListsTempleButtonIsTappedWhereItStandsAndOpensTheTemple) {
  Offer(2, "900");
  Offer(4, "10");
  Offer(0, "80");
  GachaPanel& p = Open();
  ASSERT_TRUE(p.i_objTempleButton->activeInHierarchy());
  ASSERT_TRUE(client_.Tap(*p.i_objTempleButton));
  Frames(10);
  EXPECT_TRUE(p.i_objTempleDetail->activeInHierarchy());
}

}  // namespace
}  // namespace gachatest

namespace gachatest {
namespace {

// While the pickup event runs and the list holds its tiles, the pickup button stands where a
// player sees and taps it, over no tile; the temple button and the title stay clear of it.
TEST_F(GachaPanelServerTest, TheListsPickupButtonIsTappedOverTheTilesAndOpensItsBoard) {
  Offer(2, "900");
  Offer(4, "10");
  Offer(0, "80");
  RunPickupEvent();
  GachaPanel& p = Open();
  ASSERT_TRUE(p.i_objPickupButton->activeInHierarchy());
  ASSERT_TRUE(p.i_objTempleButton->activeInHierarchy());
  // The temple button and the title still take their own taps (a test failure otherwise).
  EXPECT_TRUE(testsupport::PlaceOfTap(*p.i_objTempleButton).value_or(testsupport::TapPlace{}).onMeant);
  ASSERT_TRUE(client_.Tap(*p.i_objPickupButton));
  EXPECT_TRUE(Until([] { return tavrik::GachaPickupEventPopupUi::IsVisible(); }));
}

}  // namespace
}  // namespace gachatest
