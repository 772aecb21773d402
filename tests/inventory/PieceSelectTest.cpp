// The hero-piece changer over the TEAM menu: the offer's cells (bought heroes dimmed, heroes
// without a collectable design row left out), the buy panel through taps, buying at once for an
// owned hero and after a question for another, the purchase against the sandbox and its result
// page, the filter, the ticket checks and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/SortingFilter.h"
#include "engine/ui/Localization.h"
#include "heroes/cell/HeroButtonScript.h"
#include "inventory/items/ItemsSetup.h"
#include "inventory/items/PieceSelectUI.h"
#include "inventory/items/PieceSetup.h"
#include "lobby/LobbyHooks.h"
#include "teams/TeamFixture.h"

namespace {

using engine::ui::Localization;
using Offers = std::vector<std::pair<int, int>>;

class PieceSelectTest : public teamtest::TeamTest {
 protected:
  PieceSelectTest()
      : TeamTest(true, [] {
          inventory::InstallItemPages();
          inventory::InstallPieceChanger();
        }) {
    Localization::LoadCsv("en",
                          "PIECE_SELECT_CHECK_BUY,Buy pieces of a hero you do not own?\n"
                          "PIECE_DETAIL_COUNT_ERROR,No ticket.\nITEM_TITLE_J,{0} Piece\n");
    Localization::SetLocale("en");
    for (int id : {429, 531, 664, 700}) Collectable(id);
    Design(900, 900, 10);  // not collectable
    Design(4291, 429, 10);
  }
  static void Collectable(int id) {
    Design(id, id, 10);
    CGameManager::Instance().GameData().dicHeroDesc.Find(id)->get()->isCollection = true;
  }
  static void Tickets(int n) { CUserData::Instance().userInfoData.itemList.Set("P49", n); }
  // The changer as the items tab's ticket cell opens it, on the sandbox's scripted offer.
  PieceSelectUI& ShowOffer(const std::string& answer) {
    world_->server().ScriptReply("itemshop.get.piece.php", {.body = answer, .times = 0});
    TeamPanel& panel = Open();
    LobbyHooks::Current().neighbours.HeroCellScreens().PieceSelectShow(&panel.gameObject());
    PieceSelectUI& p = PieceSelectUI::Instance();
    EXPECT_TRUE(Until([&] { return !Arrivals("itemshop.get.piece.php").empty() && !p.items().empty(); }));
    Frames(3);
    return p;
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  static Offers Shown(const PieceSelectUI& p) {
    Offers out;
    for (const auto& o : p.shownRows()) out.emplace_back(o.nHeroId, o.nCount);
    return out;
  }
  // The grid's cell drawing that hero.
  static heroes::HeroButtonScript* Cell(PieceSelectUI& p, int id) {
    for (auto* c : p.i_objPieceInvenGrid->gameObject().GetComponentsInChildren<heroes::HeroButtonScript>())
      if (c->gameObject().activeInHierarchy() && c->pieceId() == id) return c;
    return nullptr;
  }
  std::vector<std::string>& Recorded() { return LobbyHooks::Current().neighbours.standIn->calls; }
};

// Heroes without a design row or not collectable get no cell; bought ones show 0 and are
// dimmed; the rest 10; highest id first. A dimmed cell's tap does nothing, another opens the
// buy panel.
TEST_F(PieceSelectTest, TheOfferAndItsCells) {
  PieceSelectUI& p = ShowOffer(R"({"result":1,"piece_list":[429,12345,664,900,531],"user_piece":[664]})");
  EXPECT_EQ(Shown(p), (Offers{{664, 0}, {531, 10}, {429, 10}}));
  EXPECT_FALSE(p.i_objPieceInvenEmpty->activeSelf());
  heroes::HeroButtonScript* bought = Cell(p, 664);
  heroes::HeroButtonScript* open = Cell(p, 531);
  ASSERT_TRUE(bought && open);
  EXPECT_TRUE(bought->isDim());
  EXPECT_FALSE(open->isDim());

  ASSERT_TRUE(client_.Tap(bought->gameObject()));
  EXPECT_FALSE(p.isDetailShown());
  ASSERT_TRUE(client_.Tap(open->gameObject()));
  EXPECT_TRUE(p.isDetailShown());
  EXPECT_EQ(p.selectedHeroId(), 531);

  // An answer that is no offer keeps the rows.
  p.SetPieceInfo(R"({"result":1,"piece_list":[429,"x"]})");
  EXPECT_EQ(Shown(p).size(), 3u);
}

// An owned hero of the line buys at once; another asks first; no ticket toasts.
TEST_F(PieceSelectTest, BuyingOwnedAndOtherHeroes) {
  Tickets(2);
  Own(501, 4291);  // a hero of line 429
  world_->server().ScriptReply("itemshop.buy.piece.php", {.body = R"({"result":1,"user_piece":[429]})", .times = 1});
  PieceSelectUI& p = ShowOffer(R"({"result":1,"piece_list":[429,531],"user_piece":[]})");
  ASSERT_TRUE(client_.Tap(Cell(p, 429)->gameObject()));
  ASSERT_TRUE(client_.Tap("Buy"));
  ASSERT_TRUE(Until([&] { return !p.isDetailShown(); }));
  const std::vector<std::string> buys = Arrivals("itemshop.buy.piece.php");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].rfind("base_no=429&item_code=P49&", 0), 0u) << buys[0];
  EXPECT_NE(std::find(Recorded().begin(), Recorded().end(), "GachaPopupUI.ShowJGachaResult 429 10 0"),
            Recorded().end());
  EXPECT_EQ(Shown(p), (Offers{{531, 10}, {429, 0}}));

  // Hero 531 is not owned: the question comes, nothing is sent.
  Frames(3);
  ASSERT_TRUE(client_.Tap(Cell(p, 531)->gameObject()));
  ASSERT_TRUE(client_.Tap("Buy"));
  Frames(3);
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "Buy pieces of a hero you do not own?");
  EXPECT_EQ(Arrivals("itemshop.buy.piece.php").size(), 1u);
  PopupUI::Instance().Hide();

  // Without a ticket: a toast, nothing asked or sent.
  Tickets(0);
  Frames(3);
  ASSERT_TRUE(client_.Tap("Buy"));
  Frames(2);
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "No ticket.");
  EXPECT_EQ(Arrivals("itemshop.buy.piece.php").size(), 1u);
}

// A refused purchase shows the reason and leaves the buy panel open.
TEST_F(PieceSelectTest, ARefusalShowsItsReason) {
  Tickets(1);
  Own(501, 4291);
  Localization::LoadCsv("en", "PIECE_SELECT_ALREADY_BOUGHT,Already taken.\n");
  world_->server().ScriptReply("itemshop.buy.piece.php",
                               {.body = R"({"result":2,"reason":"PIECE_SELECT_ALREADY_BOUGHT"})", .times = 1});
  PieceSelectUI& p = ShowOffer(R"({"result":1,"piece_list":[429],"user_piece":[]})");
  p.ShowPieceDetail(429);
  p.OnClickPieceBuy();
  ASSERT_TRUE(Until([] { return PopupUI::IsVisible(); }));
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "Already taken.");
  EXPECT_TRUE(p.isDetailShown());
  EXPECT_EQ(Shown(p), (Offers{{429, 10}}));
}

// The ticket count, and the time left of the first running piece-coupon package (by name or
// number); other packages, or none running, leave the label empty.
TEST_F(PieceSelectTest, TicketsAndTimeLeft) {
  Localization::LoadCsv("en", "PIECE_SELECT_REMAIN_TIME,{0} left\n");
  Tickets(3);
  auto pack = [](const char* kind, int endDate) {
    EventInfo e;
    e.nEventType = GameEventType::PURCHASE_PACK;
    e.nSDate = 2020010100;
    e.nEDate = endDate;
    e.nDays = 7;
    e.strValue1 = kind;
    return e;
  };
  const struct {
    std::vector<EventInfo> events;
    bool shown;
  } cases[] = {
      {{}, false},
      {{pack("MONTHLY", 2099010100)}, false},
      {{pack("PIECE_COUPON", 2021010100)}, false},
      {{pack("NOT_A_KIND", 2099010100), pack("PIECE_COUPON", 2099010100)}, true},
      {{pack("64", 2099010100)}, true},
  };
  PieceSelectUI* p = nullptr;
  for (const auto& c : cases) {
    CUserData::Instance().userInfoData.eventList = c.events;
    if (p) {
      p->Hide();
      LobbyHooks::Current().neighbours.HeroCellScreens().PieceSelectShow(&Panel()->gameObject());
      Frames(2);
    } else {
      p = &ShowOffer(R"({"result":1,"piece_list":[429]})");
    }
    EXPECT_EQ(p->i_labelItemCount->text(), "x3");
    const std::string left = p->i_labelRemainTime->text();
    EXPECT_EQ(!left.empty(), c.shown) << left;
    if (c.shown) {
      EXPECT_EQ(left.substr(left.size() - 5), " left") << left;
      EXPECT_NE(left[0], ' ') << left;
    }
  }
}

// A filter that hides every hero empties the grid but not the marker; the back key closes the
// buy panel first, then the changer.
TEST_F(PieceSelectTest, TheFilterAndTheBackKey) {
  PieceSelectUI& p = ShowOffer(R"({"result":1,"piece_list":[429,531]})");
  p.OnChangedSortFilter(SortingFilter{});
  EXPECT_EQ(Shown(p), (Offers{{531, 10}, {429, 10}}));
  SortingFilter oneStar;
  oneStar.starFlag = STAR_1;  // the offered heroes are of three stars
  p.OnChangedSortFilter(oneStar);
  EXPECT_TRUE(Shown(p).empty());
  EXPECT_FALSE(p.i_objPieceInvenEmpty->activeSelf()) << "the server offered heroes";
  // Every filter applies to the whole offer.
  p.OnChangedSortFilter(SortingFilter{});
  EXPECT_EQ(Shown(p).size(), 2u);

  // The filter button opens the filter-only sort page.
  ASSERT_TRUE(client_.Tap("Filter"));
  Frames(5);
  EXPECT_TRUE(PopupUI::IsVisible());
  PopupUI::Instance().Hide();
  Frames(5);

  p.ShowPieceDetail(531);
  ASSERT_TRUE(p.isDetailShown());
  client_.driver().BackKey();
  Frames(12);
  EXPECT_FALSE(p.isDetailShown());
  EXPECT_TRUE(PieceSelectUI::IsVisible());
  client_.driver().BackKey();
  Frames(12);
  EXPECT_FALSE(PieceSelectUI::IsVisible());

  // Opened again, its close button closes it.
  LobbyHooks::Current().neighbours.HeroCellScreens().PieceSelectShow(&Panel()->gameObject());
  ASSERT_TRUE(Until([&] { return Arrivals("itemshop.get.piece.php").size() == 2; }));
  Frames(3);
  ASSERT_TRUE(client_.Tap("Close"));
  EXPECT_FALSE(PieceSelectUI::IsVisible());
}

}  // namespace
