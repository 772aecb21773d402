// The option-card popup and the recommendation strip on the real hero card over the TEAM
// menu, against the sandbox with scripted answers: what each mode shows, the release price and
// its event markers, the release and equip requests tapped on screen, the upgraded card's
// refused replace, the quest save before the equip, and the recommended cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/QuestInfo.h"
#include "data/tables/TableLoaders.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "heroes/card/HeroCardParts.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroOptionSlots.h"
#include "inventory/items/ItemDetailUI.h"
#include "inventory/items/ItemsSetup.h"
#include "inventory/optioncards/OptionCardInfoScript.h"
#include "inventory/optioncards/OptionCardRecInfoUI.h"
#include "inventory/optioncards/SlotsSetup.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"
#include "teams/TeamFixture.h"

namespace {

using engine::ui::Format;
using engine::ui::Localization;
using heroes::HeroDetailUI;
using inventory::OptionCardInfoScript;
using inventory::OptionCardRecInfoUI;

class OptionSlotPopupTest : public teamtest::TeamTest {
 protected:
  OptionSlotPopupTest()
      : TeamTest(true, [] {
          inventory::InstallItemPages();
          heroes::InstallHeroCardParts();
          inventory::InstallOptionCardSlots();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    // A red level-20 row (with its upgrade steps to 26), a gold one and a red level-1 card.
    EXPECT_TRUE(tables::OptionDataLoad(CGameManager::Instance().GameData(),
                                       "12320\t4\t20\t0.1\t0.02\t\t\t\t\t2\n"
                                       "20120\t4\t20\t0.1\t0.02\t\t\t\t\t2\n"
                                       "10101\t2\t1\t0.01\t0\t\t\t\t\t1"));
    Price(OptionCardInfoScript::kReleaseRow, "G300");
    Design(671, 671, 10);
    MyHeroInfo mine;
    mine.nId = 11004;
    mine.nHeroId = 671;
    mine.nOption1 = 12320;
    mine.nOption2 = 20126;
    CUserData::Instance().userInfoData.heroList.Set(11004, mine);
    CUserData::Instance().userInfoData.optionList.Set(10101, 2);
    CUserData::Instance().userInfoData.nGems = 1000;
  }
  ~OptionSlotPopupTest() override {
    HeroDetailUI::Reset();
    HeroDetailUI::Panels() = {};
    heroes::OptionCardScreens::Current() = {};
  }
  static void Price(const std::string& id, const std::string& price) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = id;
    row->strPrice = price;
    CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
  }
  static void ReleaseEvent(const std::string& value, bool running = true) {
    EventInfo e;
    e.nId = static_cast<int>(CUserData::Instance().userInfoData.eventList.size()) + 1;
    e.nEventType = GameEventType::OPTION_UNSET;
    e.nSDate = running ? 2000010100 : 2090010100;
    e.nEDate = 2100010100;
    e.nDays = 7;
    e.strValue2 = value;
    CUserData::Instance().userInfoData.eventList.push_back(e);
  }
  // The hero card on hero 11004 over the TEAM menu, opened the TEAM menu's way (cards may change).
  HeroDetailUI& Card() {
    Open();
    const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(11004);
    HeroDetailUI::Instance().ShowTeamPanelMode(CGameManager::Instance().GenerateHeroInfoData(*mine), nullptr, true);
    Frames(40);
    return HeroDetailUI::Instance();
  }
  static heroes::HeroOptionSlots& Slots() { return *heroes::HeroCardParts::Of(HeroDetailUI::Instance()).slots; }
  static OptionCardInfoScript& Popup() { return OptionCardInfoScript::Of(HeroDetailUI::Instance()); }
  // Taps a slot of the card as a finger would and lets the popup open.
  void TapSlot(int i) {
    ASSERT_TRUE(client_.Tap(Slots().slot(i)->transform().Find("Frame")->gameObject()));
    Frames(10);
  }
  // Taps a button of the popup; settle runs on a while (frames against the sandbox run much
  // faster than the clock, so a toast the tap shows is looked at without it).
  void TapButton(const char* name, bool settle = true) {
    GameObject* b = Popup().button(name);
    ASSERT_TRUE(b) << name;
    ASSERT_TRUE(client_.Tap(*b)) << name;
    if (settle) Frames(5);
  }
  static bool On(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  // The arrivals' paths in order, among the ones given.
  std::vector<std::string> Paths(const std::vector<std::string>& of) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (std::find(of.begin(), of.end(), a.path) != of.end()) out.push_back(a.path);
    return out;
  }
  static bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }
  using GameObject = engine::GameObject;
};

// What each opening shows: the height, the buttons and the texts, by worn flag, change
// permission and level.
TEST_F(OptionSlotPopupTest, EachOpeningShowsItsHeightAndButtons) {
  Card();
  OptionCardInfoScript& p = Popup();
  const struct {
    int card;
    bool worn, change;
    int height;
    bool row, ok, replace, upgrade, gain, replaceText;
  } cases[] = {
      {12320, true, true, 732, true, false, true, true, false, true},
      {12320, false, true, 782, true, true, false, false, true, false},
      {12325, true, true, 732, true, false, true, true, false, true},
      {12326, true, true, 732, true, false, true, false, false, true},
      {10101, true, true, 732, true, false, true, false, false, true},
      {12320, true, false, 600, false, false, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.card) + (c.worn ? " worn" : " picked") + (c.change ? "" : " locked"));
    p.Show(c.card, c.worn, c.change);
    Frames(2);
    EXPECT_EQ(p.i_spritePopupBG->height(), c.height);
    EXPECT_EQ(On(p.i_objButtons), c.row);
    EXPECT_EQ(On(p.i_btnOK), c.ok);
    EXPECT_EQ(On(p.i_btnReplace), c.replace);
    EXPECT_EQ(On(p.i_btnUpgrade), c.upgrade);
    EXPECT_EQ(On(&p.i_labelDescGain->gameObject()), c.gain);
    EXPECT_EQ(On(&p.i_labelDescReplace->gameObject()), c.replaceText);
    EXPECT_FALSE(On(p.i_objReleaseInfoPopup));
  }
  // A card picked for a slot that holds one shows both texts; for an empty slot the gain only.
  p.ShowReplace("10101_2", false);
  EXPECT_TRUE(On(&p.i_labelDescGain->gameObject()));
  EXPECT_TRUE(On(&p.i_labelDescReplace->gameObject()));
  EXPECT_EQ(p.option(), 10101);
  p.ShowReplace("10101_2", true);
  EXPECT_FALSE(On(&p.i_labelDescReplace->gameObject()));
}

// The release price: the row's, or the last running release event's; the markers show the
// discount whenever the price differs from the row's.
TEST_F(OptionSlotPopupTest, TheLastRunningReleaseEventSetsThePrice) {
  Card();
  const struct {
    std::vector<std::pair<std::string, bool>> events;
    std::string price;
    const char* marker;  // null: no markers
  } cases[] = {
      {{}, "G300", nullptr},
      {{{"150", true}}, "G150", "50%"},
      {{{"200", true}, {"100", true}}, "G100", "66%"},
      {{{"100", true}, {"200", true}}, "G200", "33%"},
      {{{"300", true}}, "G300", nullptr},
      {{{"150", false}}, "G300", nullptr},
      {{{"150", true}, {"lots", true}}, "G150", "50%"},  // a value that is no gem amount is skipped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    CUserData::Instance().userInfoData.eventList.clear();
    for (const auto& [value, running] : c.events) ReleaseEvent(value, running);
    EXPECT_EQ(OptionCardInfoScript::ReleasePrice(), c.price);
    OptionCardInfoScript& p = Popup();
    p.Show(12320, true, true);
    EXPECT_EQ(On(p.i_objReleaseEvent), c.marker != nullptr);
    if (c.marker) {
      EXPECT_EQ(p.i_labelReleaseEventLabel->text(), c.marker);
      EXPECT_EQ(p.i_labelPopupReleaseEventLabel->text(), c.marker);
    }
  }
  EXPECT_EQ(OptionCardInfoScript::DiscountPercent("G0", "G10"), 0);
  EXPECT_EQ(OptionCardInfoScript::DiscountPercent("G300", "G450"), -50);
}

// Tapped: the worn red card's slot opens the popup; Release, then the gem release's
// confirmation with the event price, and its OK sends the release at that price.
TEST_F(OptionSlotPopupTest, TheSlotOpensThePopupAndTheGemReleaseSendsTheEventPrice) {
  ReleaseEvent("150");
  Card();
  TapSlot(0);
  OptionCardInfoScript& p = Popup();
  ASSERT_TRUE(p.shown());
  EXPECT_EQ(p.option(), 12320);
  EXPECT_TRUE(p.isReplace());
  EXPECT_EQ(p.i_spritePopupBG->height(), 732);
  TapButton("Release");
  ASSERT_TRUE(On(p.i_objReleaseInfoPopup));
  EXPECT_EQ(p.i_labelReleasePrice->text(), "x150");
  world_->server().ScriptReply("inven.unset.op.php", {.body = R"({"result":1,"user_data":{}})", .times = 1});
  ASSERT_TRUE(client_.Tap("ReleaseGem"));
  Frames(10);
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Format(Localization::Get("OPTION_RELEASE_CONFIRM"), "150"));
  ASSERT_TRUE(client_.Tap("Ok"));
  ASSERT_TRUE(Until([&] { return !Arrivals("inven.unset.op.php").empty(); }));
  EXPECT_TRUE(StartsWith(Arrivals("inven.unset.op.php")[0],
                         "item_id=11004&op_type=1&price=150&hero_id=671&option_id=12320&"))
      << Arrivals("inven.unset.op.php")[0];
  EXPECT_TRUE(Until([&] { return !p.shown(); }));
}

// The item release: grey and refused without a release item, sent as "P48" with one; a
// refused release toasts its reason and the popup stays.
TEST_F(OptionSlotPopupTest, TheItemReleaseNeedsAReleaseItem) {
  Card();
  TapSlot(0);
  OptionCardInfoScript& p = Popup();
  TapButton("Release");
  EXPECT_FALSE(p.i_buttonReleaseItem->isEnabled());
  EXPECT_EQ(p.i_buttonReleaseItem->GetComponent<engine::ui::Sprite>()->spriteName(), "00_button_gold_gray_s");
  TapButton("Item");
  p.OnClickButton(p.button("Item"));  // the rule behind the button refuses as well
  Frames(30);
  EXPECT_TRUE(Arrivals("inven.unset.op.php").empty());
  ASSERT_TRUE(AwaitToastClosed());  // the missing release item's

  CUserData::Instance().userInfoData.itemList.Set("P48", 1);
  p.Hide();
  TapSlot(0);
  TapButton("Release");
  EXPECT_TRUE(p.i_buttonReleaseItem->isEnabled());
  EXPECT_EQ(p.i_buttonReleaseItem->GetComponent<engine::ui::Sprite>()->spriteName(), "00_button_gold_blue_s");
  world_->server().ScriptReply("inven.unset.op.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_OPTION_NOT_EQUIPPED"})", .times = 1});
  TapButton("Item", false);
  ASSERT_TRUE(Until([] { return ToastUI::IsVisible(); }));
  ASSERT_EQ(Arrivals("inven.unset.op.php").size(), 1u);
  EXPECT_TRUE(StartsWith(Arrivals("inven.unset.op.php")[0],
                         "item_id=11004&op_type=1&price=P48&hero_id=671&option_id=12320&"));
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), Localization::Get("SERVERERROR_OPTION_NOT_EQUIPPED"));
  EXPECT_TRUE(p.shown());
}

// Replace: a level-20 card opens the held-card list, an upgraded one is refused with a toast.
TEST_F(OptionSlotPopupTest, AnUpgradedCardCannotBeReplaced) {
  Card();
  TapSlot(1);  // gold 20126
  OptionCardInfoScript& p = Popup();
  ASSERT_TRUE(p.shown());
  EXPECT_FALSE(On(p.i_btnUpgrade));
  TapButton("Replace", false);
  ASSERT_TRUE(Until([] { return ToastUI::IsVisible(); }));
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), Localization::Get("OP_UPGRADE_REPLACE_ERROR"));
  EXPECT_TRUE(p.shown());
  EXPECT_FALSE(Slots().listShown());
  p.Hide();
  Frames(200);  // the toast goes
  TapSlot(0);   // red 12320
  TapButton("Replace");
  EXPECT_FALSE(p.shown());
  EXPECT_TRUE(Slots().listShown());
}

// The equip from the held-card list, tapped: a running option-card quest is saved first and
// the equip follows its answer; the next equip goes at once.
TEST_F(OptionSlotPopupTest, TheEquipFollowsTheQuestSave) {
  auto row = std::make_shared<QuestInfo>();
  row->strId = "M7";
  row->nQuestType = QuestType::USE_OPTIONCARD;
  row->nMissionGoal = 1;
  UserQuest q;
  q.questInfo = row;
  q.nStatus = QuestStatus::PROGRESS;
  CUserData::Instance().userInfoData.questList.push_back(q);
  Card();
  world_->server().ScriptReply("profile.update.quest.php", {.body = R"({"result":1})", .times = 0});
  world_->server().ScriptReply("inven.use.option.php", {.body = R"({"result":1,"user_data":{}})", .times = 0});
  // The held-card list of the empty rainbow slot, and its pick.
  Slots().OnClickOptionCard(Slots().slot(3));
  Popup().ShowReplace("10101_2", true);
  Frames(5);
  ASSERT_TRUE(AwaitAnswers());
  TapButton("OK");
  ASSERT_TRUE(Until([&] { return !Arrivals("inven.use.option.php").empty(); }));
  EXPECT_EQ(Paths({"profile.update.quest.php", "inven.use.option.php"}),
            (std::vector<std::string>{"profile.update.quest.php", "inven.use.option.php"}));
  EXPECT_TRUE(StartsWith(Arrivals("inven.use.option.php")[0], "optoin_id=10101&inven_id=11004&position=4&hero_id=671&"))
      << Arrivals("inven.use.option.php")[0];
  EXPECT_TRUE(Until([] { return !Popup().shown(); }));

  Slots().OnClickOptionCard(Slots().slot(3));
  Popup().ShowReplace("10101_1", true);
  Frames(5);
  ASSERT_TRUE(AwaitAnswers());
  TapButton("OK");
  ASSERT_TRUE(Until([&] { return Arrivals("inven.use.option.php").size() == 2; }));
  EXPECT_EQ(Arrivals("profile.update.quest.php").size(), 1u);
  EXPECT_TRUE(StartsWith(Arrivals("inven.use.option.php")[1],
                         "optoin_id=10101&inven_id=11004&position=4&hero_id=671&"));
}

// The recommendation: the held-card list of an empty slot asks for its kinds; [123, 245] shows
// cards 12320 and 24520 and hides the other cells, a tap opens the card's page; an empty list
// shows the no-recommendation step, a broken answer neither.
TEST_F(OptionSlotPopupTest, TheRecommendedCardsOfASlot) {
  Card();
  world_->server().ScriptReply("option.rank.php", {.body = R"({"result":1,"olist":[123,245]})", .times = 1});
  TapSlot(2);
  ASSERT_TRUE(Slots().listShown());
  OptionCardRecInfoUI& rec = OptionCardRecInfoUI::Of(HeroDetailUI::Instance());
  ASSERT_TRUE(Until([&] { return On(rec.i_objStep2); }));
  EXPECT_TRUE(StartsWith(Arrivals("option.rank.php")[0], "hero=671&slot=3&"));
  std::vector<std::string> shown;
  for (GameObject* cell : rec.i_objOptionCards)
    if (On(cell)) shown.push_back(cell->name());
  EXPECT_EQ(shown, (std::vector<std::string>{"12320", "24520"}));
  EXPECT_FALSE(On(rec.i_objStep1));
  ASSERT_TRUE(client_.Tap("12320"));
  Frames(10);
  EXPECT_TRUE(ItemDetailUI::IsVisible());
  ItemDetailUI::Instance().Hide();

  rec.ShowResult(R"({"result":1,"olist":[]})");
  EXPECT_TRUE(On(rec.i_objStep1));
  rec.SetInfo(671, 3);
  testsupport::LogCapture log;
  rec.ShowResult(R"({"result":1,"olist":"123"})");
  EXPECT_FALSE(On(rec.i_objStep1));
  EXPECT_FALSE(On(rec.i_objStep2));
  EXPECT_TRUE(log.Has("olist"));

  // A refusal toasts its reason and shows neither step.
  world_->server().ScriptReply("option.rank.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_REDIS_CONNECT"})", .times = 1});
  rec.SetInfo(671, 3);
  const std::string reason = engine::ui::Localization::Get("SERVERERROR_REDIS_CONNECT");
  EXPECT_TRUE(Until([&] { return ToastUI::IsVisible() && ToastUI::Instance().descLabel()->text() == reason; }));
  EXPECT_FALSE(On(rec.i_objStep1));
  EXPECT_FALSE(On(rec.i_objStep2));
}

}  // namespace

namespace {

// The card opened from the TEAM menu with a top-level card worn: the slot's "Lv.MAX" and the
// training button's caption fit their boxes.
TEST_F(OptionSlotPopupTest, TheTopLevelSlotTextAndTheTrainingCaptionFit) {
  HeroDetailUI& card = Card();
  engine::ui::Label* level =
      Slots().slot(1)->transform().Find("OptionItem")->Find("Label")->gameObject().GetComponent<engine::ui::Label>();
  EXPECT_NE(level->text().find("MAX"), std::string::npos) << level->text();
  EXPECT_FALSE(level->overflowsBox());
  engine::GameObject* training = card.button("Button_T");
  ASSERT_TRUE(training);
  EXPECT_FALSE(training->transform().Find("Caption")->gameObject().GetComponent<engine::ui::Label>()->overflowsBox());
}

}  // namespace

namespace {

// Close and Cancel hide the popup; Upgrade hides it and the card and hands the worn card, the
// hero and the slot to the upgrade popup.
TEST_F(OptionSlotPopupTest, CloseCancelAndUpgrade) {
  std::vector<std::string> upgrades;
  inventory::OptionCardSlotScreens::Current().showUpgrade = [&](engine::GameObject* receiver, int card, int hero,
                                                                int slot) {
    upgrades.push_back(Format("{0} {1} {2} {3}", receiver ? "popup" : "none", card, hero, slot));
  };
  Card();
  OptionCardInfoScript& p = Popup();
  TapSlot(0);
  TapButton("Close");
  EXPECT_FALSE(p.shown());
  p.ShowReplace("10101_2", true);
  Frames(2);
  TapButton("Cancel");
  EXPECT_FALSE(p.shown());
  TapSlot(0);
  TapButton("Upgrade");
  EXPECT_FALSE(p.shown());
  EXPECT_FALSE(HeroDetailUI::IsVisible());
  EXPECT_EQ(upgrades, std::vector<std::string>{"popup 12320 11004 1"});
  inventory::OptionCardSlotScreens::Current() = {};
}

}  // namespace

namespace {

// The held-card list covers the card: a touch where the card's training button lies under it
// reaches the list, not the button.
TEST_F(OptionSlotPopupTest, TheHeldCardListTakesTheTouchesOverTheCard) {
  HeroDetailUI& card = Card();
  TapSlot(2);
  ASSERT_TRUE(Slots().listShown());
  const auto training = engine::ui::FindOnScreen(*card.button("Button_T"));
  ASSERT_TRUE(training);
  const engine::ui::UICamera::Hit hit = engine::ui::UICamera::Raycast(training->centre());
  ASSERT_TRUE(hit.widget);
  EXPECT_NE(hit.widget->gameObject().name(), "Button_T");
  engine::Transform* list = card.body()->transform().Find("OptionCardInven");
  ASSERT_TRUE(list);
  EXPECT_TRUE(hit.widget->gameObject().transform().IsChildOf(*list));
}

}  // namespace

namespace {

// The back key closes the popup (a tenth of a second later) and leaves the card open; again,
// the card.
TEST_F(OptionSlotPopupTest, TheBackKeyClosesThePopupFirst) {
  Card();
  TapSlot(0);
  ASSERT_TRUE(Popup().shown());
  client_.driver().BackKey();
  Frames(12);
  EXPECT_FALSE(Popup().shown());
  EXPECT_TRUE(HeroDetailUI::IsVisible());
  client_.driver().BackKey();
  Frames(12);
  EXPECT_FALSE(HeroDetailUI::IsVisible());
}

}  // namespace
