// The pickup event popup: the total bar towards 60 picks, the step cells greyed once reached,
// the reward cells of each kind of code, the board on a refresh only (longer lists cut to the
// cells, shorter ones hiding the rest), the popup closing itself without a running event, a
// broken or refused answer toasted with the page kept, the board the sandbox serves, and the
// close button tapped through the input path.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "WorldCommands.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "gacha/side/GachaPickupEventPopupUi.h"
#include "net/CWWWConnect.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/StandInCells.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

using nlohmann::json;
using tavrik::GachaPickupEventPopupUi;

constexpr double kTickerPickupPopupFrame = 1.0 / 60.0;

// The tests drive one shared popup by handing it server answers as text. Board and Steps build the
// JSON, Answer makes the request and then feeds the reply in directly, and SpriteOf and LabelOf
// read back what a cell shows. Only the last test lets a sandbox server do the answering.
class TickerPickupPopup : public ::testing::Test {
 protected:
  TickerPickupPopup() : client_({.seed = 5, .silentClips = true}) {
    // Labels are compared word for word, so these rows fix the expected texts. The timer row has a
    // blank on either side, yet the label is expected as "New board in 2h", so the blanks must be
    // gone by the time it is shown.
    engine::ui::Localization::LoadCsv("en",
                                      "PICKUP_EVENT_PRICE,One pick\n"
                                      "PICKUP_EVENT_COIN,Pickup coins\n"
                                      "PICKUP_EVENT_TIMER_DESC, New board in {0} \n"
                                      "PICKUP_EVENT_TOTAL_DESC,Total picks: {0}\n"
                                      "PICKUP_EVENT_TOTAL_COUNT,{0} picks\n"
                                      "PICKUP_EVENT_CLOSED,The pickup event has ended.\n"
                                      "SERVERERROR_UNKNOWN,Something went wrong.\n"
                                      "PICKUP_EVENT_TITLE,Pickup Event\n"
                                      "PICKUP_EVENT_GETINFO,How to Get\n"
                                      "PICKUP_EVENT_DETAIL,Prizes\n"
                                      "HOUR2,h\n");
    engine::ui::Localization::SetLocale("en");
    testsupport::InstallStandInCells();
    OpenEvent();
    // These 120 are the coins the info label shows beside the price of a pick.
    CUserData::Instance().userInfoData.itemList.Set("P33", 120);
  }
  // The wide span from 2020 to 2099 keeps the event running for the tests. Each call appends
  // another event and replaces none.
  static void OpenEvent() {
    EventInfo e;
    e.nId = 7801;
    e.nEventType = GameEventType::OPEN_PICKUP;
    e.nSDate = 2020010100;
    e.nEDate = 2099010100;
    e.nDays = 7;
    CUserData::Instance().userInfoData.eventList.push_back(e);
  }
  // The fixed values come back in the checks: cost 10 is the price shown, and etime 7200 s is 2 h
  // on the timer. The default for picks is an empty array and not null, because the popup refuses
  // a pick that is no array.
  static std::string Board(int rcnt, json steps, json picks = json::array()) {
    return json{{"result", 1}, {"cost", 10}, {"etime", 7200}, {"rcnt", rcnt}, {"step", steps}, {"pick", picks}}.dump();
  }
  static json Steps(std::initializer_list<int> totals) {
    json out = json::array();
    // The two key-value pairs make one JSON object per step, so Steps({10, 40}) gives two objects
    // with rkey 10 and 40 and the same reward.
    for (int t : totals) out.push_back({{"rkey", t}, {"rval", "C1000"}});
    return out;
  }
  GachaPickupEventPopupUi& Popup() { return GachaPickupEventPopupUi::Shared(); }
  // The popup's page as a refresh answered with this board.
  void Answer(const std::string& board, bool refresh = true) {
    // The request comes first because its flag decides whether the answer that follows redraws the
    // board cells.
    Popup().GetPickupInfo(refresh);
    Popup().ShowPickupInfo(board);
    client_.Frames(2);
  }
  // Reads the cell's BG sprite itself or that of a direct child of BG. The lookups are not checked
  // for null, so the cell must have a BG and a child of the given name.
  static engine::ui::Sprite* SpriteOf(engine::GameObject& cell, const char* child) {
    engine::Transform* bg = cell.transform().Find("BG");
    if (std::string(child) == "BG") return bg->gameObject().GetComponent<engine::ui::Sprite>();
    return bg->Find(child)->gameObject().GetComponent<engine::ui::Sprite>();
  }
  static std::string LabelOf(engine::GameObject& cell) {
    return cell.transform().Find("BG")->Find("Label")->gameObject().GetComponent<engine::ui::Label>()->text();
  }

  testsupport::HeadlessClient client_;
};

// The bar is the picks divided by 60 and stops at full: 30 gives 0.5, while 60 and 75 both give 1.
// A step counts as reached at its own number, so 40 picks already grey the step at 40, while 30
// grey only the one at 10.
TEST_F(TickerPickupPopup, TheTotalBarFillsTowardsSixtyAndReachedStepsGoGrey) {
  const engine::Color grey = engine::Color::FromBytes(0x80, 0x80, 0x80);
  const struct {
    int rcnt;
    float bar;
    bool firstGrey, secondGrey;
  } cases[] = {{0, 0.0f, false, false},
               {30, 0.5f, true, false},
               {40, 40.0f / 60.0f, true, true},
               {60, 1.0f, true, true},
               {75, 1.0f, true, true}};
  for (const auto& c : cases) {
    Answer(Board(c.rcnt, Steps({10, 40})));
    EXPECT_FLOAT_EQ(Popup().totalSlider->value(), c.bar) << c.rcnt;
    EXPECT_EQ(Popup().totalInfoLabel->text(), "Total picks: " + std::to_string(c.rcnt));
    auto& steps = Popup().progressRewardObjects;
    EXPECT_EQ(SpriteOf(*steps[0], "Icon")->color(), c.firstGrey ? grey : engine::Color::White()) << c.rcnt;
    EXPECT_EQ(SpriteOf(*steps[1], "Icon")->color(), c.secondGrey ? grey : engine::Color::White()) << c.rcnt;
    // Two steps from the server: the other step cells are hidden.
    EXPECT_TRUE(steps[1]->activeSelf());
    EXPECT_FALSE(steps[2]->activeSelf());
  }
  // The Count label hangs on the cell itself and not under BG, so LabelOf cannot read it.
  EXPECT_EQ(Popup()
                .progressRewardObjects[0]
                ->transform()
                .Find("Count")
                ->gameObject()
                .GetComponent<engine::ui::Label>()
                ->text(),
            "10 picks");
  // The marks in brackets are part of the label's raw text: they colour the number and [-] ends
  // the colour.
  EXPECT_EQ(Popup().infoCoinLabel->text(), "One pick [00FFFF]10[-]\nPickup coins [00FFFF]120[-]");
  // 7200 s divided by 3600 is 2, followed by the HOUR2 text "h".
  EXPECT_EQ(Popup().resetTimeLabel->text(), "New board in 2h");
  EXPECT_EQ(Popup().pickupCost(), 10);
  EXPECT_TRUE(Popup().isTouch());
  EXPECT_TRUE(GachaPickupEventPopupUi::IsVisible());
}

// All codes are drawn into the same cell one after another, so each must also undo what the one
// before left. GACHA_35, for example, has to empty the label that EXP_500 set to "+500".
TEST_F(TickerPickupPopup, RewardCellsDrawEachKindOfCode) {
  Answer(Board(0, Steps({10})));
  engine::GameObject& cell = *Popup().progressRewardObjects[0];
  const struct {
    const char* code;
    const char* background;
    const char* icon;  // nullptr: any
    const char* label;
    bool cover;
  } cases[] = {
      {"C50000", "img_item_bg", "coin", "x50000", false},
      {"P13_10", "img_item_bg", "item_thumbnail_13", "x10", false},
      {"EBOX4_1", "img_item_bg_gold", "ebox4", "x1", false},
      {"P46_1", "img_item_bg_gold", "item_thumbnail_46", "x1", false},
      {"P45_2", "img_item_bg_gold", "item_thumbnail_45", "x2", false},
      {"G_100", "img_item_bg", "gem", "x100", false},
      {"F_20", "img_item_bg", "heart", "x20", false},
      {"EXP_500", "img_item_bg", "00_exp_icon", "+500", false},
      {"GACHA_35", "img_item_bg", "u2", "", false},
      {"GACHA_130", "img_item_bg", "00_col_gg", "", false},
      {"GACHA_999", "img_item_bg", "00_hero_icon", "", false},
      {"OP_2", "img_item_bg", "item_cardpack46", "", false},
      {"OP", "img_item_bg", "item_cardpack", "", false},
      {"O12320", "img_item_bg", nullptr, "", true},
  };
  for (const auto& c : cases) {
    GachaPickupEventPopupUi::SetReward(c.code, cell, "");
    EXPECT_EQ(SpriteOf(cell, "BG")->spriteName(), c.background) << c.code;
    if (c.icon) {
      EXPECT_EQ(SpriteOf(cell, "Icon")->spriteName(), c.icon) << c.code;
    }
    EXPECT_EQ(LabelOf(cell), c.label) << c.code;
    EXPECT_EQ(SpriteOf(cell, "OPCap")->gameObject().activeSelf(), c.cover) << c.code;
  }
  // The experience icon sits higher and narrower; the next code puts it back.
  GachaPickupEventPopupUi::SetReward("EXP_5", cell, "");
  // The raised icon is checked first, so that the 0 after the coin code proves a reset and not
  // just an untouched default.
  EXPECT_EQ(SpriteOf(cell, "Icon")->transform().localPosition().y, 6.0f);
  GachaPickupEventPopupUi::SetReward("C5", cell, "");
  EXPECT_EQ(SpriteOf(cell, "Icon")->transform().localPosition().y, 0.0f);
  // A code the popup does not know leaves the cell as it was.
  GachaPickupEventPopupUi::SetReward("Z9", cell, "");
  // "x5" is what C5 wrote, so the unknown code has not changed the label.
  EXPECT_EQ(LabelOf(cell), "x5");

  // The showcase, in its order.
  auto& showcase = Popup().gachaRewardObjects;
  // The answer above holds one step and no picks, so the showcase's rewards come from the popup
  // itself. The size is asserted because the checks below index up to 6.
  ASSERT_EQ(showcase.size(), 7u);
  EXPECT_EQ(SpriteOf(*showcase[0], "BG")->spriteName(), "img_item_bg_gold");
  EXPECT_EQ(LabelOf(*showcase[0]), "x1");
  EXPECT_EQ(LabelOf(*showcase[4]), "x10");
  EXPECT_EQ(SpriteOf(*showcase[4], "Icon")->spriteName(), "item_thumbnail_13");
  EXPECT_EQ(LabelOf(*showcase[6]), "x50000");
}

TEST_F(TickerPickupPopup, TheBoardIsDrawnOnARefreshOnly) {
  json picks = json::array();
  // Twelve picks are sent for nine cells, with keys 100 to 111. Only the second has a reward code;
  // an empty rval means a pick that is still covered.
  for (int i = 0; i < 12; ++i) picks.push_back({{"rkey", 100 + i}, {"rval", i == 1 ? "P44_1" : ""}});
  Answer(Board(3, Steps({10}), picks));
  const auto& cells = Popup().gachaObjects();
  ASSERT_EQ(cells.size(), 9u);
  auto* covered = dynamic_cast<testsupport::StandInPickupItem*>(cells[0].get());
  auto* open = dynamic_cast<testsupport::StandInPickupItem*>(cells[1].get());
  ASSERT_TRUE(covered && open);
  EXPECT_TRUE(covered->isCovered());
  EXPECT_EQ(covered->index(), 100);
  EXPECT_FALSE(open->isCovered());
  EXPECT_EQ(open->reward(), "P44_1");
  for (const auto& c : cells) EXPECT_TRUE(c->gameObject().activeSelf());

  // Without a refresh the board stays as drawn.
  Answer(Board(4, Steps({10}), json::array({{{"rkey", 0}, {"rval", "C1"}}})), false);
  // The answer without a refresh carried C1 for the first cell only, but the total below still
  // moves to 4: the flag holds back the board and not the rest of the page.
  EXPECT_EQ(open->reward(), "P44_1");
  EXPECT_EQ(Popup().totalInfoLabel->text(), "Total picks: 4");
  // A shorter board hides the cells it does not fill.
  Answer(Board(4, Steps({10}), json::array({{{"rkey", 0}, {"rval", ""}}, {{"rkey", 1}, {"rval", "C1"}}})));
  EXPECT_TRUE(cells[1]->gameObject().activeSelf());
  EXPECT_FALSE(cells[2]->gameObject().activeSelf());
  // The pointer taken from the first board is still used here, so the test relies on cells being
  // filled anew and not replaced.
  EXPECT_EQ(open->reward(), "C1");
}

TEST_F(TickerPickupPopup, WithoutARunningEventThePopupCloses) {
  Answer(Board(3, Steps({10})));
  ASSERT_TRUE(GachaPickupEventPopupUi::IsVisible());
  // The answer sent next is the same as the one before, so the empty event list alone makes the
  // popup close.
  CUserData::Instance().userInfoData.eventList.clear();
  Answer(Board(3, Steps({10})));
  EXPECT_FALSE(GachaPickupEventPopupUi::IsVisible());
}

TEST_F(TickerPickupPopup, ABrokenAnswerIsToastedAndTheShownPageKept) {
  Answer(Board(30, Steps({10})));
  testsupport::LogCapture log;
  // The cases are text that is no JSON, a missing rcnt, a cost that is a string, a step without
  // rkey, and a pick that is an object. Three of them carry a valid rcnt of 1, yet the total stays
  // at 30, so an answer has to be checked whole before any of it is drawn.
  for (const char* broken : {"not json", R"({"result":1,"cost":10,"etime":5,"step":[],"pick":[]})",
                             R"({"result":1,"cost":"ten","etime":5,"rcnt":1,"step":[],"pick":[]})",
                             R"({"result":1,"cost":10,"etime":5,"rcnt":1,"step":[{"rval":"C1"}],"pick":[]})",
                             R"({"result":1,"cost":10,"etime":5,"rcnt":1,"step":[],"pick":{}})"}) {
    Popup().GetPickupInfo(false);
    Popup().ShowPickupInfo(broken);
    EXPECT_FALSE(Popup().isTouch()) << broken;
    EXPECT_EQ(Popup().totalInfoLabel->text(), "Total picks: 30") << broken;
    EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "Something went wrong.") << broken;
  }
  // The log names the field that was missing, which the player's toast does not.
  EXPECT_TRUE(log.Has("rcnt")) << log.Text();
  // The reason is used as a localization key. Without one, as in the next call, the toast falls
  // back to the general error text.
  Popup().ErrorInfo(R"({"result":2,"reason":"PICKUP_EVENT_CLOSED"})");
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "The pickup event has ended.");
  Popup().ErrorInfo(R"({"result":2})");
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "Something went wrong.");
}

TEST_F(TickerPickupPopup, TheCloseButtonTappedGivesTheScreensBackTheirInput) {
  auto* under = engine::GameObject::Create("Lobby")->AddComponent<engine::ui::UICamera>();
  under->SetDepth(1.0f);
  Answer(Board(3, Steps({10})));
  ASSERT_TRUE(GachaPickupEventPopupUi::IsVisible());
  // The lobby camera at depth 1 loses its input while the popup is open and must have it again
  // after the close.
  EXPECT_FALSE(under->TakesInput());
  client_.Frames(20);  // the opening zoom
  // The help buttons have no page here yet: a tap says so in the log and the popup stays.
  {
    // This capture lives only in the inner block, and each of the two taps must add one line to
    // it.
    testsupport::LogCapture log;
    ASSERT_TRUE(client_.Tap("How to Get"));
    ASSERT_TRUE(client_.Tap("Prizes"));
    EXPECT_EQ(log.Count("pickup popup"), 2) << log.Text();
    EXPECT_TRUE(GachaPickupEventPopupUi::IsVisible());
  }
  ASSERT_TRUE(client_.Tap("CloseButton"));
  EXPECT_FALSE(GachaPickupEventPopupUi::IsVisible());
  EXPECT_TRUE(under->TakesInput());
}

// Here the test calls only GetPickupInfo, and the reply comes over the sandbox's connection.
// isTouch turning true is the sign that it was taken in.
TEST_F(TickerPickupPopup, TheSandboxServesTheBoardOfTheRunningEvent) {
  testsupport::SandboxWorld world;
  ASSERT_TRUE(world.Start()) << world.server().error();
  world.SignIn();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = 1301;
  u.strLoginToken = "sandbox-token-1301";
  Popup().GetPickupInfo(true);
  ASSERT_TRUE(world.RunUntil(
      client_.engine(), [&] { return Popup().isTouch(); }, 10.0));
  EXPECT_FLOAT_EQ(Popup().totalSlider->value(), 0.5f);
  EXPECT_EQ(Popup().totalInfoLabel->text(), "Total picks: 30");
  auto* open = dynamic_cast<testsupport::StandInPickupItem*>(Popup().gachaObjects()[1].get());
  ASSERT_TRUE(open);
  EXPECT_EQ(open->reward(), "P44_1");
  bool asked = false;
  // Looks through the requests that reached the world server, to show that the board was really
  // asked for there.
  for (const auto& a : world.server().WorldArrivals()) asked = asked || a.path == "pickup.main.php";
  EXPECT_TRUE(asked);

  // An account without the event is refused; the toast says why.
  u.nUserId = testsupport::kMember;
  u.strLoginToken = testsupport::kToken;
  Popup().GetPickupInfo(true);
  ASSERT_TRUE(world.RunUntil(
      client_.engine(),
      [&] {
        // HasInstance is asked first, so polling does not reach for the toast before there is one.
        return ToastUI::HasInstance() && ToastUI::Instance().descLabel()->text() == "The pickup event has ended.";
      },
      10.0));
  EXPECT_FALSE(Popup().isTouch());
}

}  // namespace
