// The common popup as host of menu panels: builders registered by menu kind and made once per
// layer, requests dropped while a popup shows or for a menu nobody registered, the answer
// fields each request stores, and the help and tips pages of the core.
#include "LayerFixture.h"

#include "core/base/CoreHooks.h"
#include "core/ui/CorePopupMenus.h"
#include "core/ui/GameTipDetail.h"
#include "core/ui/HelpDetail.h"
#include "core/ui/PopupUI.h"
#include "core/ui/TextHelp.h"
#include "engine/application/Log.h"

using engine::GameObject;
using Menu = PopupUI::PopupMenu;

namespace layertest {
namespace {

// A panel of a test menu: records what the popup hands it.
class FakeCouponPage : public engine::Component, public popupmenu::ICouponPanel {
  ENGINE_COMPONENT(FakeCouponPage, engine::Component)
 public:
  // Nothing is bound by name; the tests find this component with GetComponent and the popup calls
  // it through ICouponPanel.
  static void Bind(engine::ClassBinder<FakeCouponPage>&) {}
  // Only records the call, so the popup stays open until the test presses a button. The cancel
  // name is not among the arguments; a test reads it from cancelFunction().
  void ShowCouponPopup(GameObject* receiver, const std::string& ok) override { calls.push_back({receiver, ok}); }
  // One pair for each request that reached the panel, in order, so a dropped request shows as an
  // unchanged size.
  std::vector<std::pair<GameObject*, std::string>> calls;
};

// Fixture with the core menus registered, plus a coupon menu whose panel records calls and an
// account-link menu whose panel is a bare object. ACCOUNT_CHANGE has no builder here, and the
// first test relies on that.
class MenuHostTest : public LayerTest {
 protected:
  MenuHostTest() {
    // The sink is global and captures this, so it must be put back before the fixture goes. Each
    // line is copied into a string because a string_view does not own its text.
    previousSink_ = engine::log::SetSink([this](engine::log::Level, std::string_view l) { logLines_.emplace_back(l); });
    RegisterCorePopupMenus();
    // Registering makes nothing: the builder runs at the first coupon request, and made_ then
    // shows whether later requests ran it again.
    PopupUI::RegisterMenu(Menu::COUPON, [this](GameObject& parent) {
      ++made_;
      GameObject* panel = GameObject::Create(PopupUI::MenuPath(Menu::COUPON), &parent);
      // The coupon request needs this component on the panel; a panel that lacks what its request
      // looks for makes the popup close again, as the QA test shows.
      panel->AddComponent<FakeCouponPage>();
      return panel;
    });
    // A bare object is enough for this menu: its request opens the popup and stores the answer
    // fields without any component on the panel.
    PopupUI::RegisterMenu(Menu::ACCOUNT_LINK, [this](GameObject& parent) {
      ++made_;
      return GameObject::Create(PopupUI::MenuPath(Menu::ACCOUNT_LINK), &parent);
    });
  }
  // The destructor body runs before the members are destroyed, so no log line can reach logLines_
  // after it is gone.
  ~MenuHostTest() override { engine::log::SetSink(previousSink_); }
  // Searches all lines since the sink was set, so a match may come from any earlier step of the
  // same test.
  bool Logged(std::string_view part) const {
    for (const auto& l : logLines_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Looks the panel up without making it. Null means either that no coupon request has built it
  // yet or that it has no FakeCouponPage.
  FakeCouponPage* Coupon() {
    GameObject* panel = PopupUI::Instance().MenuPanel(Menu::COUPON);
    return panel ? panel->GetComponent<FakeCouponPage>() : nullptr;
  }
  // Shared by both builders above, so a test that checks it should request only one of the two
  // menus.
  int made_ = 0;
  std::vector<std::string> logLines_;
  engine::log::Sink previousSink_;
};

TEST_F(MenuHostTest, UnregisteredMenuIsLoggedAndChangesNothing) {
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  // A real request fills the answer fields first, so that a refused one overwriting "OnYes" with
  // "OnNo" would be noticed below.
  popup.Show("T", "x", 1, &r->gameObject(), "OnYes");
  popup.Hide();
  popup.ShowAccountChange(&r->gameObject(), "OnNo", "", 3);
  EXPECT_TRUE(Logged("ACCOUNT_CHANGE"));
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(popup.MenuPanel(Menu::ACCOUNT_CHANGE), nullptr);
  EXPECT_EQ(popup.okFunction(), "OnYes") << "the answer fields of the last real request stay";
  // The refused request must not leave a cover on the screen's camera, or the screen would stop
  // taking taps with no popup to close.
  EXPECT_TRUE(screen_->TakesInput());
}

TEST_F(MenuHostTest, PanelIsMadeOnceAndReusedAndAnswersTheStoredReceiver) {
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  popup.ShowCouponPopup(&r->gameObject(), "OnYes", "OnNo");
  ASSERT_NE(Coupon(), nullptr);
  // Kept to compare with the panel of the second request: the same pointer proves reuse.
  GameObject* first = popup.MenuPanel(Menu::COUPON);
  EXPECT_EQ(first->name(), "UI/PopupMenu/COUPON");
  EXPECT_TRUE(PopupUI::IsVisible());
  // A menu panel replaces the basic popup's content; the two are not shown together.
  EXPECT_FALSE(popup.BasicPopupShown());
  EXPECT_FALSE(screen_->TakesInput());
  // The panel gets the receiver and the OK name directly, while the popup keeps its own copy of
  // the answer fields for its buttons.
  ASSERT_EQ(Coupon()->calls.size(), 1u);
  EXPECT_EQ(Coupon()->calls[0].first, &r->gameObject());
  EXPECT_EQ(Coupon()->calls[0].second, "OnYes");
  popup.OnPressCancel();  // the panel's own cancel button
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnNo"}));
  EXPECT_FALSE(PopupUI::IsVisible());

  // Allowed because the cancel above hid the popup; otherwise this request would be dropped. The
  // panel was only switched off, so it is switched on again and not rebuilt.
  popup.ShowCouponPopup(&r->gameObject(), "OnYes", "");
  EXPECT_EQ(made_, 1);
  EXPECT_EQ(popup.MenuPanel(Menu::COUPON), first);
  EXPECT_TRUE(first->activeSelf());
  popup.OnPressOk();
  // The receiver records the method name, then a colon and the parameter for OnYes, with "-" when
  // there is none. OnNo is recorded by name alone.
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnNo", "OnYes:-"}));
}

TEST_F(MenuHostTest, RequestWhileAPopupShowsIsDroppedWithoutPanelCallOrNewAnswer) {
  Receiver* first = MakeReceiver("First");
  Receiver* second = MakeReceiver("Second");
  PopupUI& popup = PopupUI::Instance();
  popup.ShowCouponPopup(&first->gameObject(), "OnYes", "");
  // Both this menu request and the basic one below name the second receiver, so a leak from either
  // would show in receiver() or in second->calls.
  popup.ShowCouponPopup(&second->gameObject(), "OnNo", "");
  popup.Show("T", "basic", 1, &second->gameObject(), "OnNo");
  EXPECT_EQ(Coupon()->calls.size(), 1u);
  EXPECT_FALSE(popup.BasicPopupShown());
  EXPECT_EQ(popup.receiver(), &first->gameObject());
  // The answer goes to the receiver of the request that opened the popup, not to the latest one
  // asked for.
  popup.OnPressOk();
  EXPECT_EQ(first->calls, (std::vector<std::string>{"OnYes:-"}));
  EXPECT_TRUE(second->calls.empty());
}

TEST_F(MenuHostTest, EachRequestStoresItsGroupsAnswerFields) {
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  popup.ShowAccountLink(&r->gameObject(), "OnYes", "OnNo", 9);
  EXPECT_EQ(popup.receiver(), &r->gameObject());
  EXPECT_EQ(popup.okFunction(), "OnYes");
  EXPECT_EQ(popup.cancelFunction(), "OnNo");
  // The parameter travels with the OK answer: 9 stored here comes back as "OnYes:9" below.
  EXPECT_EQ(popup.parameter().AsInt(), 9);
  popup.OnPressOk();
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnYes:9"}));
  // The help request stores nothing: its close calls no one.
  popup.ShowHelpPopup("Title", "Text");
  // The fields of the account link must be emptied, not left over; otherwise closing the help page
  // could still answer r.
  EXPECT_EQ(popup.receiver(), nullptr);
  EXPECT_TRUE(popup.okFunction().empty() && popup.cancelFunction().empty() && popup.parameter().IsNone());
  // The coupon request keeps receiver, OK and cancel, not the parameter.
  popup.Hide();
  popup.ShowCouponPopup(&r->gameObject(), "OnYes", "OnNo");
  EXPECT_EQ(popup.cancelFunction(), "OnNo");
  EXPECT_TRUE(popup.parameter().IsNone());
}

TEST_F(MenuHostTest, BenefitsBoardOverAMenuEmptiesTheAnswerFields) {
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  popup.ShowAccountLink(&r->gameObject(), "OnYes", "OnNo", 1);
  GameObject* link = popup.MenuPanel(Menu::ACCOUNT_LINK);
  // Unlike other requests this one is not dropped while a popup shows: it switches the open menu's
  // panel off and its own on.
  popup.ShowBonusBenefitPopup();
  EXPECT_FALSE(link->activeSelf());
  EXPECT_TRUE(popup.MenuPanel(Menu::BONUS_BENEFIT)->activeSelf());
  // With the fields emptied OK calls no one; had they stayed, r would have received "OnYes:1".
  popup.OnPressOk();
  EXPECT_TRUE(r->calls.empty());
}

// The side-button boards of the main screen: what each request hands its panel.
class FakeSideBoard : public engine::Component,
                      public popupmenu::ISMissionPanel,
                      public popupmenu::IFestivalRewardPanel,
                      public popupmenu::IPurchaseRewardPanel {
  ENGINE_COMPONENT(FakeSideBoard, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FakeSideBoard>&) {}
  // The kind is kept in the recorded text, so the three mission requests can be told apart on one
  // shared panel.
  void ShowInfo(int kind) override { calls.push_back("ShowInfo " + std::to_string(kind)); }
  void Show() override { calls.push_back("Show"); }
  std::vector<std::string> calls;
};

TEST_F(MenuHostTest, TheMainScreensBoardsGetTheirKindsAndAnswerFields) {
  // The menu is captured by value because the builder runs at the first request, when the loop
  // variable no longer exists.
  for (Menu m : {Menu::SMISSION, Menu::LEVELUP_REWARD})
    PopupUI::RegisterMenu(m, [m](GameObject& parent) {
      GameObject* panel = GameObject::Create(PopupUI::MenuPath(m), &parent);
      panel->AddComponent<FakeSideBoard>();
      return panel;
    });
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  // The three requests share the SMISSION slot and differ in the kind they pass, 1 to 3. Each
  // needs the Hide before the next, since a request over an open popup is dropped.
  popup.ShowSMissionPopup(&r->gameObject(), "RefreshEvent", "RefreshEvent");
  popup.Hide();
  popup.ShowSMissionPopup2(&r->gameObject(), "RefreshEvent", "RefreshEvent");
  popup.Hide();
  popup.ShowSMissionPopup3(&r->gameObject(), "RefreshEvent", "Cancelled");
  EXPECT_EQ(popup.cancelFunction(), "Cancelled");
  EXPECT_TRUE(popup.parameter().IsNone());
  popup.Hide();
  // All three calls sit in one component, so the panel was built once and reused.
  EXPECT_EQ(popup.MenuPanel(Menu::SMISSION)->GetComponent<FakeSideBoard>()->calls,
            (std::vector<std::string>{"ShowInfo 1", "ShowInfo 2", "ShowInfo 3"}));
  // The festival board is the level-up reward panel; the festival slot is never made.
  popup.ShowFestivalRewardPopup(&r->gameObject(), "RefreshEvent", "");
  EXPECT_EQ(popup.MenuPanel(Menu::LEVELUP_REWARD)->GetComponent<FakeSideBoard>()->calls,
            (std::vector<std::string>{"Show"}));
  EXPECT_EQ(popup.MenuPanel(Menu::FESTIVAL_REWARD), nullptr);
  popup.Hide();
  // Boards nobody registered yet are logged and change nothing.
  popup.ShowFirstGemPopup(&r->gameObject(), "OnClickFirstGem", "", 4);
  // Neither board has a builder at this point, so both requests end in a log line naming the menu
  // and the popup stays hidden.
  popup.ShowPurchaseRewardPopup(&r->gameObject(), "RefreshEvent");
  EXPECT_TRUE(Logged("FIRST_GEM"));
  EXPECT_TRUE(Logged("PURCHASE_REWARD"));
  EXPECT_FALSE(PopupUI::IsVisible());
  // Registered, the first-gem board keeps all four answer fields.
  PopupUI::RegisterMenu(Menu::FIRST_GEM, PopupUI::PageBuilder<FakeSideBoard>(Menu::FIRST_GEM));
  popup.ShowFirstGemPopup(&r->gameObject(), "OnYes", "OnNo", 4);
  EXPECT_EQ(popup.cancelFunction(), "OnNo");
  popup.OnPressOk();
  // One answer only: the refused first-gem request above, with the same parameter 4, left nothing
  // behind.
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnYes:4"}));
  // Registration is static and not tied to this fixture, so the menus added by this test are taken
  // out again for the tests that follow.
  for (Menu m : {Menu::SMISSION, Menu::LEVELUP_REWARD, Menu::FIRST_GEM}) PopupUI::UnregisterMenu(m);
}

TEST_F(MenuHostTest, PanelWithoutTheRequestsComponentClosesTheLayerAgain) {
  // The builder succeeds but its panel has no component for the QA request, a different failure
  // from a menu without a builder.
  PopupUI::RegisterMenu(Menu::QA, [](GameObject& parent) { return GameObject::Create("Empty", &parent); });
  PopupUI& popup = PopupUI::Instance();
  popup.ShowQAPopup(nullptr, "OnYes", "");
  EXPECT_TRUE(Logged("QA"));
  EXPECT_FALSE(PopupUI::IsVisible());
  // Closing again must also release the screen's camera, not just hide the panel.
  EXPECT_TRUE(screen_->TakesInput());
}

TEST_F(MenuHostTest, NoneHasNoPanelSlot) {
  PopupUI& popup = PopupUI::Instance();
  popup.ShowAccountLink(nullptr, "OnYes", "", {});  // a panel made, so the slots are not all empty
  popup.Hide();
  // NONE must be refused before it is used to find a slot, even when other slots hold panels.
  EXPECT_EQ(popup.MenuPanel(Menu::NONE), nullptr);
  EXPECT_EQ(popup.RequestMenu(Menu::NONE, {}), nullptr);
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST(HelpDetailSizes, FontsShrinkOnlyAboveTheTallestBackground) {
  struct Case {
    int height;
    HelpDetail::FontSizes sizes;
  };
  // Up to 1100 the sizes stay 28, 25, 20. Above it each is multiplied by 1100 / height and cut to
  // a whole number: at 2200, 25 gives 12.5 and so 12; at 1101, 28 gives 27.97 and so 27; at 3300,
  // 20 gives 6.67 and so 6.
  for (const Case& c : {Case{400, {28, 25, 20}}, Case{1100, {28, 25, 20}}, Case{2200, {14, 12, 10}},
                        Case{1101, {27, 24, 19}}, Case{3300, {9, 8, 6}}})
    EXPECT_EQ(HelpDetail::SizesForHeight(c.height), c.sizes) << c.height;
}

TEST_F(MenuHostTest, HelpPageFollowsItsTextAndShrinksALongOne) {
  PopupUI& popup = PopupUI::Instance();
  popup.ShowHelpPopup("Short", "One line.");
  // The pointer stays good for the whole test because later help requests reuse the same panel.
  auto* help = popup.MenuPanel(Menu::HELP)->GetComponent<HelpDetail>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->titleLabel()->text(), "Short");
  EXPECT_EQ(help->descLabel()->fontSize(), HelpDetail::kTextFont);
  const int shortHeight = help->background()->height();
  EXPECT_LE(shortHeight, HelpDetail::kMaxHeight);
  popup.Hide();

  std::string longText;
  // Eighty lines are enough to pass the tallest background, so the page has to shrink its text as
  // well as grow.
  for (int i = 0; i < 80; ++i) longText += "A line of help text that goes on.\n";
  popup.ShowHelpPopup("Long", longText);
  EXPECT_GT(help->background()->height(), shortHeight);
  // Title, text and line spacing shrink together, so a long page keeps its proportions.
  EXPECT_LT(help->descLabel()->fontSize(), HelpDetail::kTextFont);
  EXPECT_LT(help->titleLabel()->fontSize(), HelpDetail::kTitleFont);
  EXPECT_LT(help->descLabel()->spacingY(), HelpDetail::kLineSpacing);
  // Opening again with a short text starts from the standard sizes.
  popup.Hide();
  popup.ShowHelpPopup("Short", "One line.");
  EXPECT_EQ(help->descLabel()->fontSize(), HelpDetail::kTextFont);
}

TEST_F(MenuHostTest, BackKeyClosesTheHelpPageButNotInTheTutorial) {
  PopupUI& popup = PopupUI::Instance();
  popup.ShowHelpPopup("T", "x");
  CoreHooks::Current().isTutorial = [] { return true; };
  driver().BackKey();
  // Frames have to run for the key to be handled; the popup still showing after them means it was
  // ignored.
  Frames(3);
  EXPECT_TRUE(PopupUI::IsVisible());
  // An empty hook counts as not being in the tutorial, so the same key now closes the page.
  CoreHooks::Current().isTutorial = {};
  driver().BackKey();
  Frames(2);
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST_F(MenuHostTest, TipButtonsCloseThePopupAndOpenTheirLobbyPanel) {
  std::vector<int> opened;
  CoreHooks::Current().showLobbyPanel = [&](int menu) { opened.push_back(menu); };
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  struct Case {
    // A pointer to member lets one loop body press each of the three link buttons.
    void (GameTipDetail::*button)();
    int menu;
  };
  for (const Case& c : {Case{&GameTipDetail::GoTeamPanel, 1}, Case{&GameTipDetail::GoTrainingPanel, 2},
                        Case{&GameTipDetail::GoGacha, 3}}) {
    // Opens anew on each pass, which works only because the button of the pass before closed the
    // popup.
    popup.ShowGameTipPopup(&r->gameObject(), "OnYes", "OnNo", 4);
    auto* tips = popup.MenuPanel(Menu::GAME_TIP)->GetComponent<GameTipDetail>();
    ASSERT_NE(tips, nullptr);
    // The tip keeps the name of its texture even when no picture was found for it.
    EXPECT_EQ(tips->tip(0)->textureName(), "tuto_defeat_01");
    EXPECT_EQ(tips->tip(2)->textureName(), "tuto_defeat_03");
    EXPECT_EQ(tips->tip(0)->picture(), nullptr) << "no such picture in the bundles: no texture";
    (tips->*c.button)();
    EXPECT_FALSE(PopupUI::IsVisible());
    EXPECT_EQ(opened.back(), c.menu);
  }
  EXPECT_TRUE(r->calls.empty()) << "the lobby buttons answer no one";
  // Outside the lobby (no hook) a link only closes the page.
  CoreHooks::Current().showLobbyPanel = nullptr;
  popup.ShowGameTipPopup(&r->gameObject(), "OnYes", "OnNo", 4);
  popup.MenuPanel(Menu::GAME_TIP)->GetComponent<GameTipDetail>()->GoGacha();
  EXPECT_FALSE(PopupUI::IsVisible());
  // Still the three openings from the loop: the link pressed without a hook added none.
  EXPECT_EQ(opened.size(), 3u);
  // The back key on the tips page answers OK with the parameter.
  popup.ShowGameTipPopup(&r->gameObject(), "OnYes", "OnNo", 4);
  driver().BackKey();
  Frames(2);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnYes:4"}));
}

TEST_F(MenuHostTest, TextHelpRepeatsItsLabelAboveIt) {
  GameObject* labelObject = GameObject::Create("Name");
  // Both coordinates are away from zero, so the checks below can tell which one the bubble takes
  // over.
  labelObject->transform().SetPosition({120, -300, 0});
  labelObject->AddComponent<engine::ui::Label>()->SetText("A very long hero name");
  GameObject* bubbleObject = GameObject::Create("Bubble", labelObject);
  auto* bubble = bubbleObject->AddComponent<TextHelp>();
  // The bubble writes into this label, so it must be set before Show.
  bubble->i_labelText = GameObject::Create("Text", bubbleObject)->AddComponent<engine::ui::Label>();
  // Hidden first, so that the active state checked below comes from Show.
  bubble->Hide();
  bubble->Show();
  EXPECT_TRUE(bubbleObject->activeSelf());
  EXPECT_EQ(bubble->i_labelText->text(), "A very long hero name");
  // The bubble sits at x 0 although its label is at 120, and only the height follows the label:
  // -300 plus kLift.
  EXPECT_FLOAT_EQ(bubbleObject->transform().position().x, 0.0f);
  EXPECT_FLOAT_EQ(bubbleObject->transform().position().y, -300.0f + TextHelp::kLift);
  bubble->Hide();
  EXPECT_FALSE(bubbleObject->activeSelf());
}

}  // namespace
}  // namespace layertest
