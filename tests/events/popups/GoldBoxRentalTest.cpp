// The gold box and hero rental popups: the box price (0 means 1000) and the open button at
// exactly the price, the accumulation labels at and past a threshold, ranking names cleaned
// of quotes and escapes, an empty ranking keeping the page, a box without an item toasting
// and asking again, the box-open button and the rental buttons tapped against the sandbox
// (one command per double tap), and the rental missions' completion rule.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EventPopupFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "events/popups/GoldBoxPopupUI.h"
#include "events/popups/RentEventPopupUI.h"
#include "gameui/ranking/HuntRankContent.h"

using events::GoldBoxPopupUI;
using events::RentEventPopupUI;
using nlohmann::json;

namespace {

class GoldBoxTest : public eventpopuptest::EventPopupTest {
 protected:
  GoldBoxPopupUI& Popup() { return GoldBoxPopupUI::Instance(); }
  static std::string Box(int sum, int point, int boxPoint) {
    return json{
        {"result", 1},
        {"sum", sum},
        {"point", point},
        {"box_point", boxPoint},
        {"box_reward", json::array({{{"reward", "C_5000"}}, {{"reward", "JGACHA"}}})},
        {"acmlt_reward", json::array({{{"point", 1000}, {"reward", "G_50"}}, {{"point", 3000}, {"reward", "P13_5"}}})}}
        .dump();
  }
  std::string CellLabel(engine::GameObject& cell) {
    return cell.transform().Find("Label")->gameObject().GetComponent<engine::ui::Label>()->text();
  }
};

TEST_F(GoldBoxTest, ThePriceTheButtonAndTheThresholdLabels) {
  Enter();
  const engine::Color red = engine::Color::FromBytes(0xff, 0x50, 0x50),
                      yellow = engine::Color::FromBytes(0xff, 0xe0, 0x40);
  const struct {
    int point, boxPoint;
    bool enabled;
    const char* price;
  } cases[] = {{1000, 0, true, "1000"}, {999, 0, false, "1000"}, {500, 500, true, "500"}, {499, 500, false, "500"}};
  for (const auto& c : cases) {
    Popup().ShowGoldBoxInfo(Box(1000, c.point, c.boxPoint));
    EXPECT_EQ(Popup().pointButton()->isEnabled(), c.enabled) << c.point;
    EXPECT_EQ(Popup().pointButtonLabel()->color(), c.enabled ? yellow : red) << c.point;
    EXPECT_NE(Popup().pointButtonLabel()->text().find(c.price), std::string::npos) << c.point;
  }
  // A threshold equal to the event total is reached (grey); the next one is still ahead (white).
  EXPECT_NE(CellLabel(Popup().pointCell(0)).find("[808080]1000"), std::string::npos);
  EXPECT_NE(CellLabel(Popup().pointCell(1)).find("[FFFFFF]3000"), std::string::npos);
  EXPECT_FALSE(Popup().pointCell(2).activeSelf());
  // Box cells: coins count field 2, a piece draw no count.
  EXPECT_EQ(CellLabel(Popup().boxCell(0)), "x5000");
  EXPECT_EQ(CellLabel(Popup().boxCell(1)), "");
  // The six box cells stand in a row from the left.
  for (int i = 0; i < GoldBoxPopupUI::kBoxCells; ++i)
    EXPECT_FLOAT_EQ(Popup().boxCell(i).transform().localPosition().x, -250.0f + 100.0f * static_cast<float>(i)) << i;
  EXPECT_TRUE(Popup().boxPage()->activeSelf());
  EXPECT_TRUE(Popup().boxTabMarker()->activeSelf());
}

TEST_F(GoldBoxTest, RankingNamesAreCleanedAndAnEmptyRankingKeepsThePage) {
  Enter();
  Popup().ShowGoldBoxInfo(Box(0, 0, 0));
  Popup().ShowGoldBoxRankList(json{{"result", 1}, {"rank", 0}, {"score", 0}, {"eranking", json::array()}}.dump());
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("SANC_RANK_NODATA"));
  EXPECT_TRUE(Popup().boxPage()->activeSelf());
  EXPECT_FALSE(Popup().rankPage()->activeSelf());
  const json rows = json::array({{{"rank", 1},
                                  {"id", 7},
                                  {"score", 900},
                                  {"level", 30},
                                  {"name", "\"Sun\\u0020Fox\""},
                                  {"color", 0},
                                  {"hero", "429_0_1_1_1_0__0"}},
                                 {{"rank", 2},
                                  {"id", 8},
                                  {"score", 800},
                                  {"level", 20},
                                  {"name", "[ff0000]Red"},
                                  {"color", 0},
                                  {"hero", "664_0_1_1_1_0__0"}}});
  Popup().ShowGoldBoxRankList(json{{"result", 1}, {"rank", 5}, {"score", 120}, {"eranking", rows}}.dump());
  ASSERT_EQ(Popup().rows().size(), 2u);
  EXPECT_EQ(Popup().rows()[0].strUserName.find('"'), std::string::npos);
  EXPECT_NE(Popup().rows()[0].strUserName.find("Sun Fox"), std::string::npos);
  // A name's own colour marks are shown as text, not as colours.
  EXPECT_EQ(Popup().rows()[1].strUserName.find("[ff0000]Red"), std::string::npos);
  EXPECT_TRUE(Popup().rankPage()->activeSelf());
  EXPECT_TRUE(Popup().rankTabMarker()->activeSelf());
  const RaidUserRankInfo own = GoldBoxPopupUI::OwnRow(5, 120);
  EXPECT_EQ(own.nUserId, kAccount);
  EXPECT_EQ(own.nScore, 120);
}

TEST_F(GoldBoxTest, TheOpenButtonSpendsPointsAndABoxWithoutAnItemRefreshesInPlace) {
  Enter();
  const std::size_t mains = Count("ebox.main.php");
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::GoldBox, nullptr, "");
  Await("ebox.main.php", mains);
  ASSERT_TRUE(Popup().pointButton()->isEnabled());
  const std::size_t opens = Count("ebox.reward.php"), after = Count("ebox.main.php");
  ASSERT_TRUE(client_.Tap(Popup().pointButton()->gameObject()));
  ASSERT_TRUE(AwaitToast());
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("SUCCESS_BUY"));
  Await("ebox.main.php", after);
  EXPECT_EQ(Count("ebox.reward.php"), opens + 1);
  EXPECT_TRUE(GoldBoxPopupUI::IsVisible());
  EXPECT_NE(Popup().pointLabel()->text().find("1400"), std::string::npos);
  // Without a running gold box event the popup closes with its toast.
  CUserData::Instance().userInfoData.eventList.clear();
  Popup().ShowGoldBoxInfo(Box(0, 0, 0));
  EXPECT_FALSE(GoldBoxPopupUI::IsVisible());
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("SERVERERROR_HUNT_TIMEOUT"));
}

// An opened box's item goes to the result page that shows its kind, by the key's prefix.
TEST_F(GoldBoxTest, AnOpenedItemGoesToTheResultOfItsKind) {
  Enter();
  const struct {
    const char* key;
    const char* kind;  // the kind of draw handed to the result page
  } cases[] = {{"GACHA_1", "heroes"},  {"OP_3", "cards"}, {"JGACHA_2", "J-pieces"}, {"RGACHA", "R-pieces"},
               {"EGACHA", "E-pieces"}, {"C100", "none"},  {"XGACHA", "none"}};
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  for (const auto& c : cases) {
    calls.clear();
    Popup().SuccessOpenItem(json{{"result", 1}, {"box_item", {{"REWARD_KEY", c.key}, {"REWARD_VALUE", 2}}}}.dump());
    ASSERT_FALSE(calls.empty()) << c.key;
    EXPECT_EQ(calls.back(), std::string("GachaPopupUI.ShowItemBoxGachaResult ") + c.key + " 2 " + c.kind);
  }
}

class RentalTest : public eventpopuptest::EventPopupTest {
 protected:
  RentEventPopupUI& Popup() { return RentEventPopupUI::Instance(); }
  static std::string Info(int rent, int reward, std::array<int, 3> goal, std::array<int, 3> progress) {
    json j = {{"result", 1}, {"rhero", json::array({671})}, {"rent", rent}, {"reward", reward}};
    for (int k = 0; k < 3; ++k) {
      j["mslot_" + std::to_string(k + 1)] = goal[static_cast<std::size_t>(k)];
      j["cslot_" + std::to_string(k + 1)] = progress[static_cast<std::size_t>(k)];
    }
    return j.dump();
  }
};

TEST_F(RentalTest, TheKeepButtonNeedsAllThreeMissionsAndNoKeepYet) {
  Enter();
  const struct {
    int rent, reward;
    std::array<int, 3> progress;
    bool rentOn, getOn;
  } cases[] = {
      {0, 0, {3, 5, 1}, true, true},    // at every goal
      {1, 0, {9, 9, 9}, false, true},   // above every goal
      {1, 0, {3, 5, 0}, false, false},  // two of three
      {1, 1, {3, 5, 1}, false, false},  // kept already
  };
  for (const auto& c : cases) {
    Popup().ShowRentInfo(Info(c.rent, c.reward, {3, 5, 1}, c.progress));
    EXPECT_EQ(Popup().rentButton()->isEnabled(), c.rentOn);
    EXPECT_EQ(Popup().rentMark()->activeSelf(), c.rentOn);
    EXPECT_EQ(Popup().getButton()->isEnabled(), c.getOn) << c.progress[2];
    EXPECT_EQ(Popup().getMark()->activeSelf(), c.getOn);
  }
  EXPECT_FLOAT_EQ(Popup().missionBar(0)->value(), 1.0f);
  EXPECT_EQ(Popup().missionCount(1)->text(), "5 / 5");
  EXPECT_FLOAT_EQ(RentEventPopupUI::MissionBar(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(RentEventPopupUI::MissionBar(2, 0), 1.0f);
  EXPECT_FLOAT_EQ(RentEventPopupUI::MissionBar(1, 4), 0.25f);
}

TEST_F(RentalTest, ADoubleTapOnRentSendsOneCommandAndTheHeroArrives) {
  Enter();
  const std::size_t mains = Count("rental.main.php");
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::RentEvent, nullptr, "");
  Await("rental.main.php", mains);
  ASSERT_TRUE(Popup().rentButton()->isEnabled());
  EXPECT_FALSE(Popup().getButton()->isEnabled());  // two of the sample's three missions
  const std::size_t rents = Count("rental.rent.hero.php"), after = Count("rental.main.php");
  ASSERT_TRUE(client_.Tap(Popup().rentButton()->gameObject()));
  ASSERT_TRUE(AwaitToast());
  EXPECT_NE(Toast().find("Doran"), std::string::npos);
  Await("rental.main.php", after);
  EXPECT_EQ(Count("rental.rent.hero.php"), rents + 1);
  EXPECT_FALSE(Popup().rentButton()->isEnabled());
  // Without a running rental event the popup closes.
  CUserData::Instance().userInfoData.eventList.clear();
  Popup().ShowRentInfo(Info(1, 0, {1, 1, 1}, {0, 0, 0}));
  EXPECT_FALSE(RentEventPopupUI::IsVisible());
}

TEST_F(RentalTest, ARefusedKeepIsToastedAndTheButtonsComeBack) {
  Enter();
  const std::size_t mains = Count("rental.main.php");
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::RentEvent, nullptr, "");
  Await("rental.main.php", mains);
  // The keep button is off (two of three missions); its command is refused all the same.
  const std::size_t after = Count("rental.main.php");
  Popup().OnClickGet();
  ASSERT_TRUE(AwaitToast());
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("RENT_EVENT_NOT_CLEAR"));
  Await("rental.main.php", after);
  EXPECT_TRUE(Popup().rentButton()->isEnabled());
  EXPECT_FALSE(Popup().getButton()->isEnabled());
}

}  // namespace
