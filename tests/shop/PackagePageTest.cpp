// The package page: the command text of a position or key, the "-1" list or the four sections
// with their titles and marks, templates that do not exist left out, the double-reward badges,
// the scroll to a section by the window's height, the failure that closes the shop; against
// the sandbox, its list through the route's frame and a package bought through the tap path.
#include "shop/PackageFixture.h"

#include "core/ui/ToastUI.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Panel.h"
#include "lobby/neighbours/RecordingNeighbours.h"
#include "shop/packages/PackagePreviewHost.h"
#include "shop/packages/PackageShopDetail.h"
#include "support/LogCapture.h"

namespace packagetest {
namespace {

using shop::PackageShopDetail;

// Builds one list entry by joining text, without escaping, so the arguments must be plain. Each
// entry has a limit of 5 and the number 301; a purchase recorded with that number and the same
// ekey counts against it.
std::string Entry(const std::string& pkey, const std::string& ekey = "", const std::string& etime = "") {
  return R"({"pkey":")" + pkey + R"(","ekey":")" + ekey + R"(","etime":")" + etime +
         R"(","limit":5,"timeout":0,"no":301})";
}
// The first five arguments are the insides of the lists, entries joined by commas or nothing at
// all, and the brackets are added here. noDouble is different: it brings its own brackets.
std::string Answer(const std::string& unsectioned, const std::string& s1, const std::string& s2, const std::string& s3,
                   const std::string& s4, const std::string& noDouble = "[]") {
  return R"({"result":1,"epurchase_list":{"-1":[)" + unsectioned + R"(],"1":[)" + s1 + R"(],"2":[)" + s2 +
         R"(],"3":[)" + s3 + R"(],"4":[)" + s4 + R"(]},"edouble_List":)" + noDouble + "}";
}

class PackagePageTest : public PackageTest {
 protected:
  explicit PackagePageTest(bool withServer = false) : PackageTest(withServer) {}
  // Makes a new page on each call. The position is set by hand because these tests pass their
  // answer straight to SetItemList and do not ask a server, and the page reads the position to
  // choose its sections and its scroll.
  PackageShopDetail& Page(int position) {
    page_ = PackageShopDetail::Make(*parent_);
    page_->gameObject().SetActive(true);
    page_->m_nPosition = position;
    return *page_;
  }
  static float Y(const engine::GameObject& o) { return o.transform().localPosition().y; }
  // The window runs from 2024060100 to 2024070100. The fixture's clock stands at 21:00 on 1 June
  // on the event clock, so the event is running.
  void DoubleEvent() {
    EventInfo e;
    e.nId = 40;
    e.nEventType = GameEventType::PURCHASE_DOUBLE;
    e.nSDate = 2024060100;
    e.nEDate = 2024070100;
    e.nDays = 7;
    U().eventList.push_back(e);
  }
  PackageShopDetail* page_ = nullptr;
};

// Positions 1 and 5 ask for the same list, and 10 adds drop_mark. A key is encoded before it is
// joined on, so the "&" and "=" inside "A&drop_mark=1" stay part of the key and do not become a
// second parameter.
TEST_F(PackagePageTest, TheCommandTextOfAPositionOrAKey) {
  EXPECT_EQ(net::packages::EPurchaseText(1), "shop.get.epurchase.php?&ekey=");
  EXPECT_EQ(net::packages::EPurchaseText(5), "shop.get.epurchase.php?&ekey=");
  EXPECT_EQ(net::packages::EPurchaseText(10), "shop.get.epurchase.php?&ekey=&drop_mark=1");
  EXPECT_EQ(net::packages::EPurchaseText(std::string("GEM_14")), "shop.get.epurchase.php?&ekey=GEM_14");
  EXPECT_EQ(net::packages::EPurchaseText(std::string("A&drop_mark=1")),
            "shop.get.epurchase.php?&ekey=A%26drop_mark%3D1");
}

TEST_F(PackagePageTest, SectionsGetTitlesAndMarksAndMissingTemplatesAreLeftOut) {
  PackageShopDetail& page = Page(3);
  testsupport::LogCapture log;
  // Section 1 has two tiles, section 2 none, section 3 one missing template and one tile, and
  // section 4 one tile. The sums below take 130 for a title and 390 for a tile.
  page.SetItemList(Answer("", Entry("GEM_07") + "," + Entry("GEM_28"), "",
                          Entry("GEM_abc") + "," + Entry("GEM_14", "BATTLE"), Entry("GEM_46")));
  EXPECT_TRUE(log.Has("UI/GuerillaEvent/GEM_abc")) << log.Text();
  const auto marks = page.scrollMarks();
  EXPECT_EQ(marks[0], 0);
  EXPECT_EQ(marks[1], 0) << "a section without entries keeps mark 0";
  // Section 3 starts where section 1 ends, at -(130 + 780) = -910, since the empty section 2 takes
  // no room. Section 4 follows at -910 - 520 = -1430, and the last mark is the end of the list at
  // -1950.
  EXPECT_EQ(marks[2], -(130 + 2 * 390));
  EXPECT_EQ(marks[3], -(130 + 2 * 390 + 130 + 390));
  EXPECT_EQ(marks[4], -(3 * 130 + 4 * 390));
  const auto titles = page.Titles();
  ASSERT_EQ(titles.size(), 3u) << "sections 1, 3 and 4; the missing template keeps section 3's title";
  EXPECT_EQ(titles[1]->name(), "SectionTitle3");
  const auto tiles = page.Tiles();
  ASSERT_EQ(tiles.size(), 4u);
  // The tiles' own positions lie one title below their section's mark: -130 and -520 in section 1,
  // then -1040 and -1560. The missing template leaves no gap before GEM_14.
  const float expected[] = {-130, -520, -(130 + 780 + 130), -(130 + 780 + 130 + 390 + 130)};
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Y(tiles[i]->gameObject()), expected[i]);
    EXPECT_EQ(tiles[i]->m_nIdx, static_cast<int>(i)) << "the index skips the missing template";
  }
  EXPECT_EQ(tiles[2]->key(), "GEM_14");
  EXPECT_EQ(tiles[2]->m_strEKey, "BATTLE");
}

// Entries under "-1" win over the sections in the same answer, so GEM_07 and GEM_08 do not appear.
TEST_F(PackagePageTest, TheUnsectionedListShowsAloneAndPositionTenKeepsTheFirstSection) {
  PackageShopDetail& page = Page(2);
  page.SetItemList(Answer(Entry("GEM_14") + "," + Entry("GEM_12"), Entry("GEM_07"), Entry("GEM_08"), "", ""));
  EXPECT_TRUE(page.Titles().empty());
  ASSERT_EQ(page.Tiles().size(), 2u);
  // Two tiles without a title end at 2 * 390 = 780, and the four section marks stay 0.
  const std::array<int, 5> unsectioned{0, 0, 0, 0, -780};
  EXPECT_EQ(page.scrollMarks(), unsectioned);

  // Four sections arrive, but position 10 shows the first one alone, with its title.
  PackageShopDetail& ten = Page(10);
  ten.SetItemList(Answer("", Entry("GEM_07"), Entry("GEM_08"), Entry("GEM_14"), Entry("GEM_46")));
  ASSERT_EQ(ten.Tiles().size(), 1u);
  EXPECT_EQ(ten.Tiles()[0]->key(), "GEM_07");
  EXPECT_EQ(ten.Titles().size(), 1u);

  PackageShopDetail& broken = Page(1);
  testsupport::LogCapture log;
  broken.SetItemList("<html>busy</html>");
  EXPECT_TRUE(broken.Tiles().empty());
  EXPECT_TRUE(log.Has("a package list that cannot be read")) << log.Text();
  PackageShopDetail& bad = Page(1);
  // One entry has no "pkey" and the next is a bare number. Both are passed over and logged, and
  // the good entry after them still gets its tile.
  bad.SetItemList(Answer("", R"({"ekey":"BATTLE"},7,)" + Entry("GEM_07"), "", "", ""));
  EXPECT_EQ(bad.Tiles().size(), 1u);
  EXPECT_TRUE(log.Has("has no \"pkey\" text")) << log.Text();
}

// A badge needs three things at once: a running double event, an ekey that counts as a double key,
// and no mention of that ekey in the answer's edouble_List. The three cases take these as granted,
// barred by the list, and without an event.
TEST_F(PackagePageTest, DoubleBadgesWhileADoubleEventRunsBarTheListedKeys) {
  struct Case {
    bool doubleEvent;
    const char* noDouble;
    bool battleBadge;
  };
  const Case cases[] = {{true, "[]", true}, {true, R"(["BATTLE"])", false}, {false, "[]", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.doubleEvent << " " << c.noDouble);
    U().eventList.clear();
    if (c.doubleEvent) DoubleEvent();
    PackageShopDetail& page = Page(1);
    page.SetItemList(Answer("", Entry("GEM_14", "BATTLE") + "," + Entry("GEM_13", "OPTION"), "", "", "", c.noDouble));
    ASSERT_EQ(page.Tiles().size(), 2u);
    EXPECT_EQ(page.Tiles()[0]->hasDoubleBadge(), c.battleBadge);
    EXPECT_FALSE(page.Tiles()[1]->hasDoubleBadge()) << "OPTION is no double key";
    if (c.doubleEvent) {
      // Barring BATTLE does not empty the double list: RHEA is in it in both cases with an event.
      EXPECT_NE(std::find(page.doubleList().begin(), page.doubleList().end(), "RHEA"), page.doubleList().end());
    }
  }
  // The fixture clears the purchase records when it starts but not the events, so they are removed
  // here.
  U().eventList.clear();
}

// The first opening puts three kinds of state on the BATTLE tile: a badge from the event, an off
// button from the purchase record and a time text from an end two days ahead. The second opening
// shows the same keys with those causes gone, so anything left over from the old tile would be
// seen.
TEST_F(PackagePageTest, ANewOpeningShowsOnlyTheNewListWithoutTheOldTilesState) {
  DoubleEvent();
  // The key matches the entry's ekey and 301 its number, which is what turns the buy button off.
  Bought("BATTLE", 301, 0);
  PackageShopDetail& page = Page(1);
  page.SetItemList(Answer("", Entry("GEM_14", "BATTLE", "202406031200"), "", "", Entry("GEM_46")));
  ASSERT_EQ(page.Tiles().size(), 2u);
  ASSERT_TRUE(page.Tiles()[0]->hasDoubleBadge());
  ASSERT_FALSE(Enabled(*page.Tiles()[0]));
  ASSERT_NE(page.Tiles()[0]->i_labelLimitTime->text(), "");

  // Closed and opened again: no double event, no record, an undated entry.
  U().eventList.clear();
  U().eventPurchasedList.clear();
  page.gameObject().SetActive(false);
  // An end of 210001010000 is treated as no end at all, so the time text has to be blank.
  page.SetItemList(Answer("", Entry("GEM_14", "BATTLE", "210001010000"), "", "", ""));
  const auto tiles = page.Tiles();
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(page.Titles().size(), 1u);
  EXPECT_FALSE(tiles[0]->hasDoubleBadge());
  EXPECT_TRUE(Enabled(*tiles[0]));
  // With the record gone, the full limit of 5 from the entry is left.
  EXPECT_EQ(tiles[0]->m_nRemainCount, 5);
  EXPECT_EQ(tiles[0]->i_labelLimitTime->text(), "");
  EXPECT_EQ(Y(tiles[0]->gameObject()), -130);
}

// The offset depends on the window's height: 0 at 1300, -50 at 1250, and -100 at 1199 and 1000.
// Positions -1 and 10 have no section to go to and reset the scroll instead.
TEST_F(PackagePageTest, ThePageSpringsToItsSectionBelowTheWindowHeights) {
  struct Case {
    int position;
    float height;
    float offset;  // NAN: the scroll is reset
  };
  const Case cases[] = {{2, 1250, -50}, {2, 1199, -100}, {3, 1300, 0},   {5, 1000, -100},
                        {1, 1250, -50}, {-1, 1250, NAN}, {10, 1250, NAN}};
  const std::string answer = Answer("", Entry("GEM_07"), Entry("GEM_08") + "," + Entry("GEM_22"), Entry("GEM_14"), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " height " << c.height);
    PackageShopDetail& page = Page(c.position);
    // The height is set before the list, because the target is worked out from it once the list
    // has been laid out.
    page.i_scroll->panel()->SetClipRegion(0, 0, 680, c.height);
    page.SetItemList(answer);
    client_.Steps(2, 1.0 / 60.0);
    ASSERT_TRUE(page.i_objBody->activeSelf());
    // NAN is unequal even to itself, so it has to be found with isnan and not by comparison.
    if (std::isnan(c.offset)) {
      EXPECT_TRUE(page.scrollReset());
    } else {
      EXPECT_FALSE(page.scrollReset());
      // Marks are negative and the list moves up, so the mark is subtracted. Position 2 at height
      // 1250 gives -50 + 520 = 470.
      EXPECT_EQ(page.lastSpringTarget().y, c.offset - static_cast<float>(page.scrollMarks()[c.position - 1]));
    }
  }
  PackageShopDetail& page = Page(2);
  page.i_scroll->panel()->SetClipRegion(0, 0, 680, 1250);
  page.SetItemList(answer);
  EXPECT_EQ(page.scrollMarks()[1], -(130 + 390));
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_TRUE(page.i_scroll->isSpringing());
  // The spring moves over many frames, so the final position is read once it has come to rest,
  // with a bound of 600 so that a spring that never stops fails the test.
  EXPECT_TRUE(client_.FramesUntil([&] { return !page.i_scroll->isSpringing(); }, 600));
  EXPECT_NEAR(Y(page.i_scroll->gameObject()), -50.0f + 520.0f, 1.0f) << "the list moved up to section 2";
}

// The player sees the general "not ready" text and not the server's own reason. The error is
// handed to the page directly, so no server is needed to bring it about.
TEST_F(PackagePageTest, AFailedListToastsAndClosesTheShop) {
  // The page's shop is the frame that hosts it; its "Hide" closes it.
  shop::PackagePreviewHost& host = shop::PackagePreviewHost::Open(1);
  ASSERT_TRUE(host.gameObject().activeSelf());
  host.page().ServerError(R"({"result":2,"reason":"SERVERERROR_REDIS_CONNECT"})");
  EXPECT_FALSE(host.gameObject().activeSelf());
  ASSERT_TRUE(ToastUI::IsVisible());
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), L("ERROR_NOT_READY"));
}

TEST_F(PackagePageTest, ATapOnAnOffBuyButtonSaysWhyAndBuysNothing) {
  // Two days and ten seconds are left, and a started day counts as a whole one, which makes the 3
  // in the expected text. A card still running is what turns GEM_07's button off.
  U().nMonthlyCardTime = kNow + 2 * 86400 + 10;  // three days left
  shop::PackagePreviewHost& host = shop::PackagePreviewHost::Open(1);
  host.page().SetItemList(Answer("", Entry("GEM_07"), "", "", ""));
  client_.Steps(3, 1.0 / 60.0);
  ASSERT_EQ(host.page().Tiles().size(), 1u);
  shop::ShopPackageItem& card = *host.page().Tiles()[0];
  ASSERT_FALSE(Enabled(card));
  // Held by reference, so a call recorded after the tap would show in its size.
  const auto& recorded = LobbyHooks::Current().neighbours.standIn->calls;
  const std::size_t before = recorded.size();
  testsupport::LogCapture log;
  ASSERT_TRUE(client_.Tap(card.i_buttonBuy->gameObject(), 0));
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_TRUE(log.Has("package GEM_07 cannot be bought now: " + Format(L("MONTHRLY_CARD_REMAIN_DAY"), 3)))
      << log.Text();
  EXPECT_EQ(recorded.size(), before);
  // The fixture does not reset this time, and a card left running would turn the button off in
  // later tests too.
  U().nMonthlyCardTime = 0;
}

class PackagePageServerTest : public PackagePageTest {
 protected:
  PackagePageServerTest() : PackagePageTest(true) {}
  // The queries that reached one path, in order of arrival and without the path itself.
  std::vector<std::string> Sent(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
};

TEST_F(PackagePageServerTest, TheRouteShowsTheSandboxListAndATapBuysThroughTheGemShop) {
  // The lobby has to be up before the page opens, and the wait ends when its manager can be found.
  client_.engine().scenes().LoadScene("LobbyScene");
  ASSERT_TRUE(RunUntil([] { return CLobbyUIManager::Find() != nullptr; }));
  // A running card would turn the first tile's button off, and the tap below would then buy
  // nothing.
  U().nWeeklyCardTime = 0;
  U().nMonthlyCardTime = 0;
  U().nMonthlyPlusCardTime = 0;
  shop::PackagePreviewHost& host = shop::PackagePreviewHost::Open(10);
  PackageShopDetail& page = host.page();
  ASSERT_TRUE(RunUntil([&] { return page.i_objBody->activeSelf(); }));
  ASSERT_EQ(Sent("shop.get.epurchase.php").size(), 1u);
  // The query must begin with the empty key and the drop mark of position 10; what the client adds
  // after them is left open.
  EXPECT_EQ(Sent("shop.get.epurchase.php")[0].rfind("ekey=&drop_mark=1&", 0), 0u) << Sent("shop.get.epurchase.php")[0];
  const auto tiles = page.Tiles();
  ASSERT_EQ(tiles.size(), 3u) << "the sandbox's first section only";
  EXPECT_EQ(tiles[0]->key(), "GEM_07");
  // The condition is never true, so this is a plain wait of half a second before the tap.
  RunUntil([] { return false; }, 0.5);
  auto& recorded = LobbyHooks::Current().neighbours.standIn->calls;
  const std::size_t before = recorded.size();
  ASSERT_TRUE(client_.Tap(tiles[0]->i_buttonBuy->gameObject(), 0));
  RunUntil([] { return false; }, 0.1);
  // The list must have grown before its last entry is read, or an older call could be taken for
  // the purchase.
  ASSERT_GT(recorded.size(), before);
  EXPECT_EQ(recorded.back(), "GemShopUI.BuyItem GEM_07");

  // A refused key: the sandbox answers result 2 and the frame closes with the toast.
  page.GetServerData(std::string("GEM_123"));
  EXPECT_TRUE(RunUntil([&] { return !host.gameObject().activeSelf(); }));
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), L("ERROR_NOT_READY"));
}

}  // namespace
}  // namespace packagetest
