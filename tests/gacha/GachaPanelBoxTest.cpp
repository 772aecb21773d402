// The summon screen's box, infinity and ticket-event draws against scripted sandbox answers:
// the price each box checks and whether it confirms, the box id a collab gacha hands its page,
// the infinity roll and take, the option texts of a box draw, the change-box questions, a
// refused or broken answer, a double tap, and the ticket gauge's wrap.
#include <map>
#include <nlohmann/json.hpp>

#include "GachaPanelFixture.h"
#include "engine/ui/Localization.h"
#include "gacha/summon/GachaBoxGacha.h"
#include "support/SampleTexts.h"

namespace gachatest {
namespace {

using gacha::GachaPanel;
using gacha::GachaPopupUI;
using nlohmann::json;

// The stage text is pasted in unquoted, so a caller can break its type while the JSON stays valid:
// "\"two\"" makes GSTAGE a string. The zero-item row's MAX_CNT of 4 is the sum of the two hero
// rows, 1 + 3, and equals TCNT. Parsing runs with exceptions off, so unparsable text gives a
// discarded value instead of a throw.
json BoxAnswer(int price, int isMain, const std::string& stage = "1") {
  return json::parse(
      R"({"result":1,"box_udata":{"LAST_STAGE":3,"GSTAGE":)" + stage +
          R"(,"GLEVEL":1,"PREMIUM_CNT":0,)"
          R"("NORMAL_CNT":1,"PRICE":)" +
          std::to_string(price) + R"(,"TCNT":4,"IS_MAIN":)" + std::to_string(isMain) +
          R"(,"NEXT_CNT":0,"GCNT":0},)"
          R"("box_stagelist":[{"ITEM":201,"MAX_CNT":1,"CNT":0,"TYPE":"H"},{"ITEM":101,"MAX_CNT":3,"CNT":0,"TYPE":"H"},)"
          R"({"ITEM":0,"MAX_CNT":4,"CNT":0,"TYPE":""}],"box_itemlist":[{"ITEM":201,"TYPE":"H","CNT":1}]})",
      nullptr, false);
}

class GachaPanelBoxTest : public GachaPanelServerTest {
 protected:
  // The box answers name heroes 101 and 201, so both need a row in the game data. The sample texts
  // are loaded here because several tests compare popups and toasts with their English wording.
  GachaPanelBoxTest() {
    testsupport::LoadSampleTexts();
    for (int id : {101, 201}) {
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = row->nDesignId = row->nBaseHeroId = id;
      row->nRarity = 4;
      row->strName = "Hero " + std::to_string(id);
      CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
    }
  }
  // Answers every later request of the path with this body (a new reply replaces the last).
  void Reply(const std::string& path, const std::string& body, double delay = 0) {
    // The script is cleared and rebuilt from the map, so one path never keeps two answers.
    // Clearing also drops what the fixture scripted: the event answer is put back below, but the
    // plain draw answer is not, so a test that calls Reply and needs it must script it itself.
    replies_[path] = {body, delay};
    world_->server().ClearScript();
    world_->server().ScriptReply("gacha.get.event.php", {.body = R"({"result":1,"gfree_cnt":0})", .times = 0});
    for (const auto& [k, v] : replies_)
      world_->server().ScriptReply(k, {.body = v.first, .delaySeconds = v.second, .times = 0});
  }
  // Holds body and delay per path, so replacing one path's answer keeps the others.
  std::map<std::string, std::pair<std::string, double>> replies_;
  // Copies the queries in the order the server lists them. Tests take the size before an action
  // and wait for it to grow, so earlier requests to the same path cannot end the wait; back() is
  // then the newest one.
  std::vector<std::string> Sent(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // whatever follows the head in the query is ignored.
  static bool Starts(const std::string& query, const std::string& head) { return query.rfind(head, 0) == 0; }
  // Opens a box gacha's page and waits for its box answer.
  void OpenBox(GachaPanel& p, int id) {
    // Counted before the page opens, because a test may open boxes several times and an older
    // request must not satisfy the wait.
    const std::size_t before = Sent("item.get.box.php").size();
    Detail(p, id);
    ASSERT_TRUE(Until([&] { return Sent("item.get.box.php").size() > before; }));
    // The wait ends when the request arrives, not when its answer is applied. Twenty frames, a
    // third of a second, let an undelayed answer reach the page.
    Frames(20);
  }
};

TEST_F(GachaPanelBoxTest, EachBoxChecksItsPriceAndSendsItsDraw) {
  GachaPanel& p = Open();
  // 5000 gems and five of item 33 cover both cases, so neither draw is stopped by the purse.
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGems = 5000;
  Items("P33", 5);
  Reply("item.buy.box.php", R"({"result":1,"gacha_list":[],"item_list":[]})");
  const struct {
    const char* name;
    int id;
    int price;
    const char* confirm;  // null: drawn without a question
  } kCases[] = {
      {"a box event priced 3 pays with three of item 33", 301, 3, nullptr},
      {"a gem box priced 500 asks first", 205, 500, "Spend 500 gems?"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Reply("item.get.box.php", BoxAnswer(c.price, 1).dump());
    OpenBox(p, c.id);
    // The page's price must come from PRICE in the scripted answer, which differs per case.
    EXPECT_EQ(p.boxGachaGems(), c.price);
    const std::size_t before = Sent("item.buy.box.php").size();
    // The featured prize's popup closes first, as a player closes it.
    if (p.boxPage()->i_objDetailPopup->activeSelf()) {
      ASSERT_TRUE(client_.Tap(p.boxPage()->i_objDetailPopup->transform().Find("DetailClose")->gameObject()));
    }
    ASSERT_TRUE(client_.Tap(*p.boxPage()->i_objGacha));
    if (c.confirm) {
      // A gem box must stop at its question; the draw goes out only after OK. The item-paid box
      // must send with no popup at all.
      ASSERT_TRUE(PopupUI::IsVisible());
      EXPECT_EQ(PopupUI::Instance().descLabel()->text(), c.confirm);
      PopupUI::Instance().OnPressOk();
    } else {
      EXPECT_FALSE(PopupUI::IsVisible());
    }
    ASSERT_TRUE(Until([&] { return Sent("item.buy.box.php").size() > before; }));
    EXPECT_TRUE(Starts(Sent("item.buy.box.php").back(), "event_no=" + std::to_string(c.id)))
        << Sent("item.buy.box.php").back();
    // Lets the draw's answer arrive and its result show, so that Hide closes it before the next
    // case opens its box.
    Frames(30);
    GachaPopupUI::Instance().Hide();
  }
  // Without the items the box event's check stops the draw.
  Items("P33", 2);
  // Two items against a price of 3. The box is loaded again first, so the check runs on a page
  // that holds this price.
  Reply("item.get.box.php", BoxAnswer(3, 1).dump());
  OpenBox(p, 301);
  const std::size_t before = Sent("item.buy.box.php").size();
  p.OnClickBoxGacha();
  // Nothing is expected to happen, so there is no event to wait for; half a second gives a wrongly
  // sent draw time to arrive and be counted.
  Frames(30);
  EXPECT_EQ(Sent("item.buy.box.php").size(), before);
}

// Two ids are in play: the server is asked with the gacha's own id, 600, while the page holds box
// id 6001. Mixing them up would break one of the two checks.
TEST_F(GachaPanelBoxTest, ACollabGachaLoadsByItsIdAndHandsItsFirstBox) {
  GachaPanel& p = Open();
  Reply("item.get.box.php", BoxAnswer(300, 1).dump());
  OpenBox(p, 600);
  EXPECT_TRUE(Starts(Sent("item.get.box.php").back(), "event_no=600")) << Sent("item.get.box.php").back();
  EXPECT_EQ(p.boxPage()->boxId(), 6001);
}

TEST_F(GachaPanelBoxTest, TheInfinityRollAndTakeSendItsNumberAndTheTakeClosesThePage) {
  GachaPanel& p = Open();
  CUserData::Instance().userInfoData.nGems = 5000;
  // Ten hero ids, matching the ten results expected below. They are ids from the game data, 101
  // and 201, not ids of heroes the player owns.
  Reply("itemshop.get.ngacha.php", R"({"result":1,"gacha_list":[101,101,201,101,101,101,101,101,101,101],"is_get":0})");
  Reply("itemshop.buy.ngacha.php", R"({"result":1,"gacha_list":[]})");
  Detail(p, 999991);
  ASSERT_TRUE(p.i_objInfinityGachaDetail->activeSelf());
  ASSERT_TRUE(client_.Tap(p.i_objInfinityGachaDetail->transform().Find("InfinityMulti")->gameObject()));
  ASSERT_TRUE(Until([&] { return !Sent("itemshop.get.ngacha.php").empty(); }));
  EXPECT_TRUE(Starts(Sent("itemshop.get.ngacha.php").back(), "no=1"));
  // The roll is complete once the result popup shows; its contents are read only after that.
  ASSERT_TRUE(Until([] { return GachaPopupUI::IsVisible(); }));
  EXPECT_EQ(GachaPopupUI::Instance().MessageType(), -1) << "an infinity roll";
  // The rolled heroes come as they are drawn: no skin.
  ASSERT_EQ(GachaPopupUI::Instance().heroInfos().size(), 10u);
  for (const HeroInfo& h : GachaPopupUI::Instance().heroInfos()) EXPECT_EQ(h.nSkinCount, 0);
  GachaPopupUI::Instance().Hide();
  // The roll only shows heroes; this separate call takes them and goes to a different path. The
  // popup is hidden first, as it would be when the player returns to the page.
  p.GetInfinityGacha();
  ASSERT_TRUE(Until([&] { return !Sent("itemshop.buy.ngacha.php").empty(); }));
  EXPECT_TRUE(Starts(Sent("itemshop.buy.ngacha.php").back(), "no=1"));
  // Both conditions are needed: the panel must count itself as on the list, and the detail page
  // must really be switched off.
  ASSERT_TRUE(Until([&] { return p.isMainPanel() && !p.detailPanel()->activeSelf(); }));
}

TEST_F(GachaPanelBoxTest, OptionTextsOfABoxDrawMakeItAnOptionBoxResult) {
  GachaPanel& p = Open();
  CUserData::Instance().userInfoData.nGems = 5000;
  Reply("item.get.box.php", BoxAnswer(500, 1).dump());
  OpenBox(p, 205);
  // The bodies go straight to the answer handler, without a request. They differ only in
  // option_list: one text gives type 4, an empty list gives type 1. The plain case runs second, so
  // a type left over from the first would fail it.
  for (const auto& [body, type] : std::vector<std::pair<std::string, int>>{
           {R"({"result":1,"gacha_list":[],"item_list":["J1003_10"],"option_list":["O10101"]})", 4},
           {R"({"result":1,"gacha_list":[],"item_list":["J1003_10"],"option_list":[]})", 1}}) {
    p.SuccessBoxGacha(body);
    EXPECT_EQ(GachaPopupUI::Instance().MessageType(), type) << body;
    GachaPopupUI::Instance().Hide();
    Frames(5);
  }
}

TEST_F(GachaPanelBoxTest, TheChangeOfBoxAsksTheMainOrTheSubBoxQuestion) {
  GachaPanel& p = Open();
  for (const auto& [isMain, key] :
       std::vector<std::pair<int, const char*>>{{1, "CONFIRM_BOXGACHA_RESET"}, {0, "CONFIRM_SUB_BOXGACHA_RESET"}}) {
    Reply("item.get.box.php", BoxAnswer(500, isMain).dump());
    OpenBox(p, 205);
    ASSERT_TRUE(p.boxPage()->i_objNextButton->activeSelf());
    // The featured prize's popup is closed first so that the tap reaches the button beneath it.
    p.boxPage()->HideDetail();
    ASSERT_TRUE(client_.Tap(*p.boxPage()->i_objNextButton));
    ASSERT_TRUE(PopupUI::IsVisible());
    EXPECT_EQ(PopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get(key));
    // Hidden rather than confirmed, so no reset is sent and the second case starts from a plain
    // page.
    PopupUI::Instance().Hide();
    Frames(5);
  }
}

TEST_F(GachaPanelBoxTest, ARefusalToastsItsReasonAndRedrawsTheBoxAndATapWaitsForTheAnswer) {
  GachaPanel& p = Open();
  CUserData::Instance().userInfoData.nGems = 5000;
  Reply("item.get.box.php", BoxAnswer(500, 1).dump());
  OpenBox(p, 205);
  // The delay of 0.3 seconds keeps the first draw unanswered while the second call is made.
  Reply("item.buy.box.php", R"({"result":2,"reason":"SERVERERROR_BOX_EMPTY"})", 0.3);
  const std::size_t loads = Sent("item.get.box.php").size();
  // Called directly, past the price question, so the two draws follow each other with no frame
  // between them.
  p.DoProcessBoxGacha();
  p.DoProcessBoxGacha();  // a second tap before the answer draws nothing more
  ASSERT_TRUE(Until([] { return ToastUI::IsVisible(); }));
  EXPECT_EQ(Toast(), "This box is empty.");
  ASSERT_TRUE(Until([&] { return Sent("item.get.box.php").size() > loads; }));
  Frames(30);
  // No draw came earlier in this test, so the total must be exactly one, even after the redraw and
  // half a second more.
  EXPECT_EQ(Sent("item.buy.box.php").size(), 1u);
}

TEST_F(GachaPanelBoxTest, ABrokenBoxAnswerShowsTheBoxEmptyWithItsButtonsOff) {
  GachaPanel& p = Open();
  // The first body is valid JSON whose GSTAGE is a string. The second lacks keys such as TCNT and
  // the prize's CNT, and its drawn item 101 is not in the stage list, which holds only 201.
  const std::string broken[] = {BoxAnswer(500, 1, "\"two\"").dump(),
                                R"({"result":1,"box_udata":{"LAST_STAGE":3,"GSTAGE":1,"GLEVEL":1,"PRICE":5},)"
                                R"("box_stagelist":[{"ITEM":201,"MAX_CNT":1,"TYPE":"H"}],)"
                                R"("box_itemlist":[{"ITEM":101,"TYPE":"H","CNT":1}]})"};
  for (const std::string& body : broken) {
    SCOPED_TRACE(body);
    // A good box is shown first, so the buttons are known to be on and their going off can only
    // come from the broken answer.
    Reply("item.get.box.php", BoxAnswer(500, 1).dump());
    OpenBox(p, 205);
    ASSERT_TRUE(p.boxPage()->i_objGacha->activeSelf());
    Reply("item.get.box.php", body);
    p.GetBoxGacha(false);
    ASSERT_TRUE(Until([&] { return !p.boxPage()->i_objGacha->activeSelf(); }));
    EXPECT_FALSE(p.boxPage()->i_objNextButton->activeSelf());
    for (auto* cell : p.boxPage()->cells()) EXPECT_FALSE(cell->gameObject().activeSelf());
    EXPECT_EQ(p.boxPage()->i_labelCount->text(), "0/0");
  }
}

TEST_F(GachaPanelBoxTest, TheTicketGaugeRunsOnPastARewardAndEndsAtZeroOnAWholeOne) {
  GachaPanel& p = Open();
  // A sum that falls means a reward was passed, so the target is one whole turn more: 80 to 20 of
  // 100 aims at 1 + 0.2 = 1.2 and rests at 0.2. Going from 50 to 100 aims at 1.0 and rests at 0,
  // although the label reads 100/100.
  const struct {
    const char* name;
    int from, to;
    float target, end;
  } kCases[] = {
      {"0.8 to 0.2", 80, 20, 1.2f, 0.2f},
      {"0.5 to 1.0", 50, 100, 1.0f, 0.0f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Reply("itemshop.get.egacha.php", json{{"result", 1}, {"sum", c.from}, {"reward", 100}, {"point", 10}}.dump());
    Detail(p, 504);
    // The label shows that the first sum has been applied. Without this wait the second answer
    // could replace the first, and the gauge would have no starting value to run from.
    ASSERT_TRUE(Until([&] { return p.i_labelRateInfo->text() == std::to_string(c.from) + "/100"; }));
    EXPECT_EQ(p.i_labelRatePoint->text(), "+10");
    Reply("itemshop.get.egacha.php", json{{"result", 1}, {"sum", c.to}, {"reward", 100}, {"point", 10}}.dump());
    p.GetTicketEvent(false);
    ASSERT_TRUE(Until([&] { return p.i_labelRateInfo->text() == std::to_string(c.to) + "/100"; }));
    EXPECT_FLOAT_EQ(p.rate(), c.target);
    // Ninety frames, one and a half seconds, let the slider finish; the target above is checked
    // before it gets there.
    Frames(90);
    EXPECT_NEAR(p.i_sliderRateInfo->value(), c.end, 0.001f);
  }
}

}  // namespace
}  // namespace gachatest

namespace gachatest {
namespace {

TEST_F(GachaPanelBoxTest, AChangeOfBoxSendsItsResetAndLoadsTheBoxAgainAndARefusalToastsItsReason) {
  GachaPanel& p = Open();
  Reply("item.get.box.php", BoxAnswer(500, 1).dump());
  // The accepted reset runs before the refused one, so no refusal toast can be left over when the
  // second case looks for its own.
  for (const auto& [reply, toast] : std::vector<std::pair<std::string, std::string>>{
           {R"({"result":1})", ""},
           {R"({"result":2,"reason":"SERVERERROR_BOX_LAST_STAGE"})", "This is the last box."}}) {
    SCOPED_TRACE(reply);
    Reply("item.reset.box.php", reply);
    OpenBox(p, 205);
    p.boxPage()->HideDetail();
    // Taken after OpenBox, whose own load must not count as the reload that follows the reset.
    const std::size_t loads = Sent("item.get.box.php").size();
    const std::size_t resets = Sent("item.reset.box.php").size();
    ASSERT_TRUE(client_.Tap(*p.boxPage()->i_objNextButton));
    ASSERT_TRUE(PopupUI::IsVisible());
    PopupUI::Instance().OnPressOk();
    ASSERT_TRUE(Until([&] { return Sent("item.reset.box.php").size() > resets; }));
    EXPECT_TRUE(Starts(Sent("item.reset.box.php").back(), "event_no=205"));
    // The reload is expected after a refusal as well as after a success, so the page shows the
    // server's box either way.
    ASSERT_TRUE(Until([&] { return Sent("item.get.box.php").size() > loads; })) << "the box is drawn again";
    if (!toast.empty()) {
      ASSERT_TRUE(Until([] { return ToastUI::IsVisible(); }));
      EXPECT_EQ(Toast(), toast);
    }
    Frames(30);
  }
}

}  // namespace
}  // namespace gachatest
