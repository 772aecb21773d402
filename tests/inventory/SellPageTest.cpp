// The hero sale pages of the common popup over the TEAM menu, reached by taps: the multi-sale's
// warning with its notable heroes (slots, overflow, OK and close), the one-hero confirmation
// (coins, mileage with the sale events, OK, the back key in and out of the tutorial, the hero
// card's sale through it) and the result page (coin line, VIP marks, the reveal and its spring,
// OK); and the multi-sale answers against the sandbox (ids the account lacked, a refusal).
#include <gtest/gtest.h>

#include "core/base/CoreHooks.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/PopupRules.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroThumbScript.h"
#include "inventory/sell/ConfirmSellHeroPopup.h"
#include "inventory/sell/HeroSellButtonScript.h"
#include "inventory/sell/HeroSellDetail.h"
#include "inventory/sell/HeroSellResultDetail.h"
#include "inventory/sell/SellSetup.h"
#include "inventory/sell/TeamSellMode.h"
#include "lobby/neighbours/HeroCellOwner.h"
#include "support/LogCapture.h"
#include "teams/TeamFixture.h"

namespace {

using namespace inventory;

// Counts the methods the popup's answers send it.
class AnswerRecorder : public engine::Component {
  ENGINE_COMPONENT(AnswerRecorder, engine::Component)
 public:
  // The popup calls its receiver by method name, so "Sell" and "Done" must be bound here under
  // exactly the names the tests pass to it.
  static void Bind(engine::ClassBinder<AnswerRecorder>& b) {
    b.Method("Sell", &AnswerRecorder::Sell);
    b.Method("Done", &AnswerRecorder::Done);
  }
  void Sell() { ++sold; }
  void Done() { ++done; }
  int sold = 0;
  int done = 0;
};

class SellPageTest : public teamtest::TeamTest {
 protected:
  SellPageTest() : TeamTest(false, [] { inventory::InstallSell(); }) { CUserData::Instance().userInfoData.nLevel = 10; }
  static UserInfo& U() { return CUserData::Instance().userInfoData; }
  // Finds the page component on the panel of a popup menu, or returns null when the popup has no
  // panel for that menu or the panel lacks the component. Callers check for null before they tap.
  template <class Page>
  static Page* PageOf(PopupUI::PopupMenu menu) {
    engine::GameObject* panel = PopupUI::Instance().MenuPanel(menu);
    return panel ? panel->GetComponent<Page>() : nullptr;
  }
  // The object named `name` under a page.
  static engine::GameObject& Child(engine::Component& page, std::string_view name) {
    // On a missing name the test is marked as failed and the page's own object is returned, so the
    // caller still has a valid reference to work with.
    engine::Transform* t = page.transform().Find(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? t->gameObject() : page.gameObject();
  }
  // The recorder is made on first use and then shared by the whole test, so its counts add up over
  // all the popups a test opens.
  AnswerRecorder& Receiver() {
    if (!receiver_) receiver_ = engine::GameObject::Create("SaleReceiver")->AddComponent<AnswerRecorder>();
    return *receiver_;
  }
  // Rarity 3, level 1 and property F are all unremarkable, so fusion alone decides: the default of
  // 2 makes the hero notable, and 1 makes it plain.
  static HeroInfo Notable(int id, int fusion = 2) {
    HeroInfo h;
    h.nId = id;
    h.nRarity = 3;
    h.nLevel = 1;
    h.nFusionCount = fusion;
    h.nProperty = Properties::F;
    return h;
  }
  AnswerRecorder* receiver_ = nullptr;
};

TEST_F(SellPageTest, TheWarningFillsItsSlotsAndCountsTheRestOnItsLastSlot) {
  const int S = ConfirmSellHeroPopup::kSlots;
  HeroInfo fresh = Notable(90, 1);  // rarity 3, level 1, fusion 1, skin 0
  HeroInfo z = Notable(91);
  z.nProperty = Properties::Z;
  // Five heroes fill the five slots exactly. With six, the last slot gives up its hero to show the
  // count, so four are drawn and 6 - 4 = 2 remain as "+2". In the third case the plain hero and
  // the Z hero are dropped before anything is counted.
  const struct {
    std::vector<HeroInfo> heroes;
    std::vector<int> drawn;
    std::string more;
  } cases[] = {
      {{Notable(1), Notable(2), Notable(3), Notable(4), Notable(5)}, {1, 2, 3, 4, 5}, ""},
      {{Notable(1), Notable(2), Notable(3), Notable(4), Notable(5), Notable(6)}, {1, 2, 3, 4}, "+2"},
      {{fresh, Notable(1), z, Notable(2)}, {1, 2}, ""},
  };
  // The table above is written for five slots, so a different slot count stops the test here and
  // does not produce misleading mismatches.
  ASSERT_EQ(S, 5);
  for (const auto& c : cases) {
    const auto f = ConfirmSellHeroPopup::Fill(c.heroes);
    EXPECT_EQ(f.drawn, c.drawn) << c.heroes.size();
    EXPECT_EQ(f.more, c.more) << c.heroes.size();
  }
}

TEST_F(SellPageTest, NotableHeroesAreWarnedOfByTapsAndTheCloseKeepsTheChoice) {
  for (int id = 1; id <= 3; ++id) Hero(id);
  U().heroList.Find(2)->nFusionCount = 2;  // fused: notable
  TeamPanel& p = Open();
  ASSERT_TRUE(client_.Tap("MultiSell"));
  auto* m = p.i_objTeamSellMode->GetComponent<TeamSellMode>();
  ASSERT_NE(m, nullptr);
  Frames(2);
  // Every listed hero chosen by its cell.
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* cell = m->i_objInvenGrid->ActiveCell(k);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(client_.Tap(*cell));
  }
  ASSERT_EQ(m->chosenCount(), 3);
  ASSERT_TRUE(client_.Tap("SellOK"));
  // Gives the popup time to finish opening; the taps that follow need its buttons in place.
  Frames(20);
  auto* warning = PageOf<ConfirmSellHeroPopup>(PopupUI::PopupMenu::CONFIRM_SELL_HERO);
  ASSERT_NE(warning, nullptr);
  ASSERT_TRUE(PopupUI::IsVisible());
  // All three heroes are chosen, but the warning shows only the notable one, so one slot is filled
  // and the next is hidden.
  EXPECT_EQ(warning->drawn(), (std::vector<int>{2}));
  EXPECT_EQ(warning->moreLabel()->text(), "");
  EXPECT_TRUE(warning->slot(0)->i_objBody->activeSelf());
  EXPECT_FALSE(warning->slot(1)->i_objBody->activeSelf());
  // Close: nothing is sold and the choice stays.
  ASSERT_TRUE(client_.Tap(Child(*warning, "Close")));
  Frames(30);
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_TRUE(p.i_objTeamSellMode->activeSelf());
  EXPECT_EQ(m->chosenCount(), 3);
  // OK: the sale goes and the overlay hides.
  ASSERT_TRUE(client_.Tap("SellOK"));
  Frames(20);
  ASSERT_TRUE(PopupUI::IsVisible());
  // The page found at the first opening is used again, which relies on the popup keeping one page
  // object per menu.
  ASSERT_TRUE(client_.Tap(Child(*warning, "Ok")));
  Frames(30);
  // The overlay hides on OK itself; this test scripts no server answer.
  EXPECT_FALSE(p.i_objTeamSellMode->activeSelf());
}

// Neither hero is fused or otherwise notable, so the sale asks through the basic popup and the
// warning page is not used.
TEST_F(SellPageTest, AChoiceWithoutNotableHeroesGetsThePlainConfirmation) {
  for (int id = 1; id <= 2; ++id) Hero(id);
  TeamPanel& p = Open();
  ASSERT_TRUE(client_.Tap("MultiSell"));
  auto* m = p.i_objTeamSellMode->GetComponent<TeamSellMode>();
  Frames(2);
  ASSERT_TRUE(client_.Tap(*m->i_objInvenGrid->ActiveCell(0)));
  ASSERT_TRUE(client_.Tap("SellOK"));
  Frames(20);
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_TRUE(PopupUI::Instance().BasicPopupShown());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get("SEL_MULTI_CONFIRM"));
  // OK is set to call ProcessSell, the method that sends the sale. The test stops before pressing
  // it.
  EXPECT_EQ(PopupUI::Instance().okFunction(), "ProcessSell");
}

TEST_F(SellPageTest, TheOneHeroConfirmationShowsCoinsAndEventMileageAndAnswersByTaps) {
  Design(204, 204, 10, 3);  // a fixed sale mileage of 10
  Own(7, 204);
  EventInfo e;
  e.nSDate = 2000010100;
  e.nEDate = 2099123123;
  e.nDays = 7;
  e.nEventType = GameEventType::SELL_HERO_ADD_ITEM;
  e.strValue1 = "P25";
  e.strValue2 = "3";
  // Replaces the whole event list, so this is the only factor at work: the fixed mileage of 10 x 3
  // gives the 30 expected below.
  U().eventList = {e};
  Open();
  // The owned record is completed from its design first; the page's coin text is compared with the
  // nSellPrice of this completed hero.
  const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(*U().heroList.Find(7));
  PopupUI::Instance().ShowHeroSellPopup(hero, &Receiver().gameObject(), "Sell", "");
  Frames(20);
  auto* page = PageOf<HeroSellDetail>(PopupUI::PopupMenu::HERO_SELL);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->i_labelCoins->text(), std::to_string(hero.nSellPrice));
  EXPECT_EQ(page->i_labelPowder->text(), "30");
  ASSERT_TRUE(client_.Tap(Child(*page, "Cancel")));
  Frames(30);
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(Receiver().sold, 0);
  // Cancel closed the page, so it is shown again with the same arguments. The count going from 0
  // to 1 then belongs to OK alone.
  PopupUI::Instance().ShowHeroSellPopup(hero, &Receiver().gameObject(), "Sell", "");
  Frames(20);
  ASSERT_TRUE(client_.Tap(Child(*page, "Ok")));
  Frames(30);
  EXPECT_EQ(Receiver().sold, 1);
}

TEST_F(SellPageTest, TheBackKeyCancelsTheConfirmationAndTheResultButNotInTheTutorial) {
  InstallPopupRules(CoreHooks::Current());  // the tutorial flag as the client reads it
  Hero(7);
  Open();
  // Four rounds: each page once outside the tutorial and once inside it. Page 0 is the
  // confirmation, page 1 the result.
  for (bool tutorial : {false, true}) {
    U().isTutorial = tutorial;
    for (int page = 0; page < 2; ++page) {
      if (page == 0)
        PopupUI::Instance().ShowHeroSellPopup(CGameManager::Instance().GenerateHeroInfoData(*U().heroList.Find(7)),
                                              &Receiver().gameObject(), "Sell", "");
      else PopupUI::Instance().ShowHeroSellResultPopup({"P21"}, {1}, 10, 0, &Receiver().gameObject(), "Done");
      Frames(20);
      ASSERT_TRUE(PopupUI::IsVisible()) << page;
      client_.driver().BackKey();
      Frames(30);
      // The popup should still be visible exactly when the tutorial is on, so the flag itself is
      // the expected value.
      EXPECT_EQ(PopupUI::IsVisible(), tutorial) << "tutorial " << tutorial << " page " << page;
      // In the tutorial rounds the back key left the popup open, and it has to be gone before the
      // next page is shown.
      PopupUI::Instance().Hide();
      Frames(30);
    }
  }
  // The player model is a shared instance, so the flag is put back once the loop is done.
  U().isTutorial = false;
  // Closing by the back key counts as no answer, so neither method may have reached the receiver
  // in any round.
  EXPECT_EQ(Receiver().sold, 0);
  EXPECT_EQ(Receiver().done, 0);
}

TEST_F(SellPageTest, TheResultSpringsOnceAfterTheTenthEntryAndAgainAfterTheThirteenth) {
  // The list moves up 150 for every third entry, starting with the tenth (index 9): index 12 gives
  // 300 and index 15 gives 450. Other indexes return no value, which means the list stays where it
  // is.
  const struct {
    int index;
    std::optional<float> y;
  } springs[] = {{0, {}}, {8, {}}, {9, 150.0f}, {10, {}}, {11, {}}, {12, 300.0f}, {15, 450.0f}};
  for (const auto& s : springs) EXPECT_EQ(HeroSellResultDetail::SpringY(s.index), s.y) << s.index;
  Open();
  // Twelve entries pass index 9 only and end at 150, thirteen also reach index 12 and end at 300,
  // and two never spring.
  for (const int entries : {12, 13, 2}) {
    std::vector<std::string> codes(static_cast<std::size_t>(entries), "P21");
    std::vector<int> counts(static_cast<std::size_t>(entries), 1);
    PopupUI::Instance().ShowHeroSellResultPopup(codes, counts, 0, 0, &Receiver().gameObject(), "Done");
    Frames(5);
    auto* page = PageOf<HeroSellResultDetail>(PopupUI::PopupMenu::HERO_SELL_RESULT);
    ASSERT_NE(page, nullptr);
    // At 60 frames a second, 9 frames are 0.15 s. Twelve entries get 108 frames where the full
    // reveal needs about 216, so some but not all must be showing.
    Frames(9 * entries);                       // half of 0.3 s an entry
    EXPECT_LT(page->shownEntries(), entries);  // still revealing
    EXPECT_GT(page->shownEntries(), 0);
    // A full second per entry is far more than the reveal needs and leaves time for the last
    // spring to settle.
    Frames(60 * entries);
    EXPECT_EQ(page->shownEntries(), entries);
    const float expected = entries == 12 ? 150.0f : entries == 13 ? 300.0f : 0.0f;
    // The spring eases towards its target, so the position is compared with a tolerance of 1.
    EXPECT_NEAR(page->scrollView()->transform().localPosition().y, expected, 1.0f) << entries;
    ASSERT_TRUE(client_.Tap(Child(*page, "Ok")));
    Frames(30);
    EXPECT_FALSE(PopupUI::IsVisible());
  }
  // One OK in each of the three turns, and each sends Done once.
  EXPECT_EQ(Receiver().done, 3);
}

TEST_F(SellPageTest, TheCoinLineNeedsCoinsAndTheVipMarksFollowTheFlag) {
  Open();
  // Coins and VIP are varied separately: 0 coins hide the line even with VIP on, 250 show it with
  // VIP off, and 1 coin is already enough.
  const struct {
    int coins, vip;
    bool line, marks;
  } cases[] = {{0, 1, false, true}, {250, 0, true, false}, {1, 1, true, true}};
  for (const auto& c : cases) {
    PopupUI::Instance().ShowHeroSellResultPopup({}, {}, c.coins, c.vip, &Receiver().gameObject(), "Done");
    Frames(20);
    auto* page = PageOf<HeroSellResultDetail>(PopupUI::PopupMenu::HERO_SELL_RESULT);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->coinLineShown(), c.line) << c.coins;
    // The label is compared only when its line is shown.
    if (c.line) {
      EXPECT_EQ(page->coinsLabel()->text(), std::to_string(c.coins));
    }
    EXPECT_EQ(page->vipShown(), c.marks) << c.vip;
    // An empty reward list is valid input and reveals nothing, while the page still opens and
    // closes normally.
    EXPECT_EQ(page->shownEntries(), 0);
    ASSERT_TRUE(client_.Tap(Child(*page, "Close")));
    Frames(30);
    EXPECT_FALSE(PopupUI::IsVisible());
  }
  EXPECT_EQ(Receiver().done, 0);  // close only closes
}

}  // namespace

namespace {

using namespace inventory;

// Multi-sale answers through the request road against the sandbox, whose answers are scripted:
// the player model takes what "user_data" names before TEAM's receiver runs.
class SellAnswerTest : public teamtest::TeamTest {
 protected:
  // The first argument is true here, where the fixtures without a server pass false. These tests
  // need world_ to script replies and to see which requests arrived.
  SellAnswerTest() : TeamTest(true, [] { inventory::InstallSell(); }) {}
  static UserInfo& U() { return CUserData::Instance().userInfoData; }
  // The heroes are added after TEAM opens but before the tap on MultiSell, since the sell mode
  // builds its rows when it opens.
  TeamSellMode& OpenHeroTab() {
    TeamPanel& p = Open();
    for (int id = 501; id <= 503; ++id) Hero(id);
    EXPECT_TRUE(client_.Tap("MultiSell"));
    Frames(4);
    return *p.i_objTeamSellMode->GetComponent<TeamSellMode>();
  }
  // Chooses the hero 501 by its cell, and sells it through the confirmation's OK.
  void SellHero501(TeamSellMode& m) {
    // The cell order follows the stored sort, so all three cells are searched for hero 501. A
    // failed ASSERT in this helper leaves only the helper, and the calling test carries on.
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* cell = m.i_objInvenGrid->ActiveCell(k);
      ASSERT_NE(cell, nullptr);
      const HeroInfo* h = cell->GetComponent<HeroSellButtonScript>()->hero();
      if (h && h->nId == 501) {
        ASSERT_TRUE(client_.Tap(*cell));
      }
    }
    ASSERT_TRUE(m.IsHeroChosen(501));
    ASSERT_TRUE(client_.Tap("SellOK"));
    // Waits for the two-button confirmation itself and then lets it settle, because the OK button
    // is found by its label on screen.
    ASSERT_TRUE(Until([] { return PopupUI::IsVisible() && PopupUI::Instance().TwoButtonRowShown(); }));
    Frames(20);
    ASSERT_TRUE(client_.Tap(engine::ui::Localization::Get("BASIC_OK")));
  }
  // True once the server has received a request on this path. The client may not have handled the
  // reply yet, so the tests wait further for its effects before checking them.
  bool Answered(const char* path) {
    return Until([this, path] {
      for (const auto& a : world_->server().WorldArrivals())
        if (a.path == path) return true;
      return false;
    });
  }
};

TEST_F(SellAnswerTest, AnAnswerNamingHeroesTheAccountLacksRemovesNothingElseAndIsLogged) {
  TeamSellMode& m = OpenHeroTab();
  // The reply is scripted before the sale is sent. It names 501, which is owned, and 9999, which
  // is not.
  world_->server().ScriptReply(
      "inven.sell.multi.php",
      {.body = R"({"result":1,"sell_coins":30,"sell_items":[],"user_data":{"deleteList":[501,9999]}})"});
  testsupport::LogCapture log;
  SellHero501(m);
  ASSERT_TRUE(Answered("inven.sell.multi.php"));
  // Waits for the model to change, since the request's arrival alone does not show that the reply
  // was applied.
  ASSERT_TRUE(Until([] { return !CUserData::Instance().userInfoData.heroList.Find(501); }));
  Frames(10);
  EXPECT_TRUE(U().heroList.Find(502));
  EXPECT_TRUE(U().heroList.Find(503));
  EXPECT_TRUE(log.Has("hero 9999, which the account did not hold")) << log.Text();
  // The comma matches the wording of the log line above, so this looks for the same message about
  // a hero who was held.
  EXPECT_FALSE(log.Has("hero 501,"));
}

TEST_F(SellAnswerTest, ARefusedSaleToastsItsReasonSellsNothingAndKeepsTheChoice) {
  TeamSellMode& m = OpenHeroTab();
  world_->server().ScriptReply("inven.sell.multi.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_ITEM_NOT_SELLABLE"})"});
  SellHero501(m);
  ASSERT_TRUE(Answered("inven.sell.multi.php"));
  // The reason code is also a text key, so the toast is compared with its localized text. Waiting
  // for it shows that the refusal has been handled before the heroes are counted.
  ASSERT_TRUE(Until([] {
    return ToastUI::Instance().descLabel()->text() == engine::ui::Localization::Get("SERVERERROR_ITEM_NOT_SELLABLE");
  }));
  Frames(10);
  for (int id = 501; id <= 503; ++id) EXPECT_TRUE(U().heroList.Find(id)) << id;
  EXPECT_TRUE(Panel()->i_objTeamSellMode->activeSelf());
  // A refusal leaves the overlay open with its choice intact, so the player can change it or try
  // again.
  EXPECT_TRUE(m.IsHeroChosen(501));
  EXPECT_EQ(m.chosenCount(), 1);
}

// The card and weapon tabs: the ids of the answer's lists against what the account held.
TEST_F(SellAnswerTest, CardAndWeaponAnswersLogTheIdsTheAccountLacked) {
  // The two answers differ in shape: the card ids lie inside "user_data", while the weapon ids
  // stand at the top level and mix a number with a string. The string id "4242" must be recognized
  // as well as the number 41.
  const struct {
    const char* tab;
    const char* path;
    const char* body;
    const char* logged;
  } cases[] = {
      {"OPTION_CARDS", "inven.sell.op.multi.php",
       R"({"result":1,"sell_coins":0,"sell_items":[],"user_data":{"deleteOptionList":[12320,77777]}})",
       "option card 77777, which the account did not hold"},
      {"WEAPON", "inven.sell.weapon.php", R"({"result":1,"del_weapons":[41,"4242"],"user_data":{}})",
       "weapon 4242, which the account did not hold"},
  };
  for (const auto& c : cases) {
    TeamPanel& p = Open();
    // The stock is set again in each turn. Each answer names one id held here and one that is not,
    // while card 12520 and weapon 42 are never named.
    U().optionList.Set(12320, 3);
    U().optionList.Set(12520, 1);
    UniqueWeapon w;
    w.nId = 41;
    w.nHeroId = 1001;
    w.nLevel = 1;
    U().weaponList.Set(41, w);
    w.nId = 42;
    U().weaponList.Set(42, w);
    world_->server().ScriptReply(c.path, {.body = c.body});
    // The overlay is switched on and given its tab directly, with no taps, so the turn concerns
    // only the answer.
    p.i_objTeamSellMode->SetActive(true);
    auto* m = p.i_objTeamSellMode->GetComponent<TeamSellMode>();
    m->Init(c.tab);
    // The weapon is chosen by its id, the card by a code that joins its id and the 3 copies owned,
    // "12320_3".
    if (std::string(c.tab) == "WEAPON") m->SelectWeapon(41);
    else m->SelectOptionCard("12320_3");
    ASSERT_EQ(m->chosenCount(), 1) << c.tab;
    testsupport::LogCapture log;
    // Called directly, this sends the sale without the confirmation popup.
    m->ProcessSell();
    ASSERT_TRUE(Answered(c.path)) << c.tab;
    Frames(30);
    EXPECT_TRUE(log.Has(c.logged)) << c.tab << "\n" << log.Text();
    // Ids the answer does not name must survive, whichever tab made the sale.
    EXPECT_EQ(U().optionList.Contains(12520), true) << c.tab;
    EXPECT_TRUE(U().weaponList.Find(42)) << c.tab;
  }
}

}  // namespace

namespace {

// The screen that opened the hero card; the card hands it the sale with the hero.
class SaleOwner : public engine::Component, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(SaleOwner, engine::Component)
 public:
  // The hero card hands the sale over by method name, so SellIt has to be bound as "Sell".
  static void Bind(engine::ClassBinder<SaleOwner>& b) { b.Method("Sell", &SaleOwner::SellIt); }
  std::vector<int> CurrentTeam() const override { return {}; }
  int ArenaRemindCost() const override { return 0; }
  int CurrentLeaderId() const override { return -1; }
  bool IsTeamScreen() const override { return true; }
  std::vector<int> sold;

 private:
  // The argument is the object that carries the hero, and HeroOf reads the hero from it. A sale
  // without a hero is recorded as 0, so it shows up as a mismatch and is not lost.
  void SellIt(engine::GameObject* o) {
    const HeroInfo* h = heroes::HeroDetailUI::HeroOf(o);
    sold.push_back(h ? h->nId : 0);
  }
};

// The hero card's sale goes through the confirmation page: cancel keeps the hero, OK hands the
// sale to the screen that opened the card.
TEST_F(SellPageTest, TheHeroCardsSaleAsksOnTheConfirmationPage) {
  Design(204, 204, 10, 3);
  Own(7, 204);
  Open();
  auto* owner = engine::GameObject::Create("CardOwner")->AddComponent<SaleOwner>();
  const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(*U().heroList.Find(7));
  // Cancel comes first and both turns share one owner, so a single 7 at the end shows that Cancel
  // sold nothing and OK sold once.
  for (const char* button : {"Cancel", "Ok"}) {
    heroes::HeroDetailUI::Instance().ShowTeamPanelMode(hero, &owner->gameObject(), false);
    Frames(40);
    // This only asks: it brings up the confirmation page, and the owner hears of the sale after
    // OK.
    heroes::HeroDetailUI::Instance().SellHero();
    Frames(20);
    auto* page = PageOf<HeroSellDetail>(PopupUI::PopupMenu::HERO_SELL);
    ASSERT_NE(page, nullptr) << button;
    ASSERT_TRUE(PopupUI::IsVisible()) << button;
    ASSERT_TRUE(client_.Tap(Child(*page, button))) << button;
    Frames(30);
    // The card is closed after each turn, so the next one opens it afresh with the same hero.
    heroes::HeroDetailUI::Instance().Hide();
    Frames(40);
  }
  EXPECT_EQ(owner->sold, std::vector<int>{7});
  heroes::HeroDetailUI::Reset();
}

}  // namespace
