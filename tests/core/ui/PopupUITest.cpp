// The common popup and the error popup: refusal while shown (and the benefits board that
// always opens), answers by name after hiding, the back key, and the forced error popup.
#include "LayerFixture.h"

#include "core/base/CoreHooks.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"

using engine::GameObject;

namespace layertest {
namespace {

TEST_F(LayerTest, SecondRequestWhileShownIsDropped) {
  Receiver* first = MakeReceiver("First");
  Receiver* second = MakeReceiver("Second");
  PopupUI& popup = PopupUI::Instance();
  EXPECT_FALSE(PopupUI::IsVisible());
  // Two buttons and parameter 7, against one button and 8 in the next request, so each check below
  // tells which request is on show.
  popup.Show("", "First text", 2, &first->gameObject(), "OnYes", "OnNo", 7);
  popup.Show("Title 2", "Second text", 1, &second->gameObject(), "OnYes", "", 8);
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(popup.titleLabel()->text(), "Notice");  // empty title: the localised "ALERT"
  EXPECT_EQ(popup.descLabel()->text(), "First text");
  EXPECT_TRUE(popup.TwoButtonRowShown());
  EXPECT_FALSE(screen_->TakesInput());
  popup.OnPressOk();
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_TRUE(screen_->TakesInput());
  EXPECT_EQ(first->calls, (std::vector<std::string>{"OnYes:7"}));
  EXPECT_TRUE(second->calls.empty());
}

// The popup hides before it calls the receiver. In the other order the Show made inside the answer
// would meet a visible popup and be dropped.
TEST_F(LayerTest, AnswerArrivesAfterHidingSoReceiverCanOpenAgain) {
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  // Starts as true so that the test also fails if the handler never runs.
  bool wasShownDuringAnswer = true;
  // Runs inside OnPressOk, so the popup is opened again before that call returns.
  r->onYes = [&] {
    wasShownDuringAnswer = PopupUI::IsVisible();
    PopupUI::Instance().Show("Again", "Next question", 1, &r->gameObject(), "OnNo");
  };
  popup.Show("Q", "First", 1, &r->gameObject(), "OnYes");
  popup.OnPressOk();
  EXPECT_FALSE(wasShownDuringAnswer);
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(popup.descLabel()->text(), "Next question");
  popup.OnPressOk();
  // The second popup was given "OnNo" as its OK method, so pressing OK there records that name.
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnYes:-", "OnNo"}));
}

TEST_F(LayerTest, MissingMethodEmptyNameAndGoneReceiverAreNoCall) {
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  // The name is not empty but the receiver has no such method; OK must close the popup quietly.
  popup.Show("T", "x", 2, &r->gameObject(), "NoSuchMethod", "");
  popup.OnPressOk();
  popup.Show("T", "x", 2, &r->gameObject(), "OnYes", "");
  // Only the OK name is set, so cancel finds an empty name and must not fall back on "OnYes".
  popup.OnPressCancel();
  EXPECT_TRUE(r->calls.empty());
  popup.Show("T", "x", 1, &r->gameObject(), "OnYes");
  // The popup still has this receiver stored when the object goes; the frame lets the destruction
  // finish before OK is pressed.
  GameObject::Destroy(&r->gameObject());
  Frames(1);
  popup.OnPressOk();
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST_F(LayerTest, BackKeyAnswersOkWithoutButtonRowAfterATenthOfASecond) {
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  // A button count of 3 shows no row at all, yet the answer names are stored and the back key can
  // still use them.
  popup.Show("T", "x", 3, &r->gameObject(), "OnYes", "OnNo");
  EXPECT_FALSE(popup.OneButtonRowShown() || popup.TwoButtonRowShown() || popup.CustomRowShown());
  driver().BackKey();
  Frames(3, 0.02);  // 0.06 s: not yet
  EXPECT_TRUE(r->calls.empty());
  // Seven frames of 0.02 s make 0.14 s since the key, past the tenth of a second that the first
  // 0.06 s had not reached.
  Frames(4, 0.02);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnYes:-"}));
}

TEST_F(LayerTest, BackKeyIsIgnoredInTutorialAndWhenCovered) {
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  popup.Show("T", "x", 2, &r->gameObject(), "OnYes", "OnNo");
  CoreHooks::Current().isTutorial = [] { return true; };
  driver().BackKey();
  // Ten frames make 0.2 s, twice the delay of the back key, so silence here means the key was
  // ignored and is not just late.
  Frames(10, 0.02);
  CoreHooks::Current().isTutorial = {};
  EXPECT_TRUE(r->calls.empty());
  // An error popup above switches the common popup's camera off: the back key is not its own.
  ErrorPopupUI::Instance().Show("E", "error", 1);
  // The popup below is still visible but takes no input while the error layer covers it.
  EXPECT_FALSE(PopupUI::IsCollisionEnabled());
  driver().BackKey();
  Frames(10, 0.02);
  EXPECT_TRUE(r->calls.empty());
  EXPECT_FALSE(ErrorPopupUI::IsVisible());  // the back key closed the error popup instead
  // Closing the error popup gives input back to the common popup, which is still waiting for its
  // own answer.
  EXPECT_TRUE(PopupUI::IsCollisionEnabled());
  ErrorPopupUI::Kill();
}

TEST_F(LayerTest, BenefitsBoardOpensOverAPopupAndItsBackButtonReturnsToIt) {
  int boards = 0;
  // Counts how often the board is asked to show itself; the return through the back button must
  // ask again.
  CoreHooks::Current().benefitBoard.show = [&](GameObject&) { ++boards; };
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  popup.Show("T", "x", 2, &r->gameObject(), "OnYes", "OnNo");
  // Opens although a popup is showing, and replaces its basic content.
  popup.ShowBonusBenefitPopup();
  EXPECT_EQ(boards, 1);
  ASSERT_NE(popup.MenuPanel(PopupUI::PopupMenu::BONUS_BENEFIT), nullptr);
  EXPECT_FALSE(popup.BasicPopupShown());
  // The board opens a popup of its own with the back button; closing it goes back to the board.
  popup.Hide();
  // An ordinary request, so the board has to be hidden first or this would be dropped.
  popup.Show("Detail", "from the board", 2, &r->gameObject(), "OnYes", "OnNo");
  popup.ShowBonusBenefitBackButton(true);
  // With the back button on, close leads back to the board: the popup stays visible, boards goes
  // from 1 to 2 and neither stored name is called.
  popup.OnPressClose();
  EXPECT_EQ(boards, 2);
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_TRUE(r->calls.empty());
  popup.OnPressOk();  // the board stored no answer
  EXPECT_TRUE(r->calls.empty());
}

TEST_F(LayerTest, HideOnHiddenPopupRaisesWillHideAndResetsDepth) {
  PopupUI& popup = PopupUI::Instance();
  popup.Show("T", "x", 1);
  EXPECT_GT(PopupUI::RootCamera()->depth(), 0.0f);
  popup.Hide();
  int raised = 0;
  // Added after the first Hide, so it counts only the one made while the popup is already hidden.
  popup.AddWillHide([&] { ++raised; });
  // Moves the hidden camera off its resting depth by hand, to show that Hide sets the depth again
  // even with nothing to close.
  PopupUI::RootCamera()->SetDepth(3.0f);
  popup.Hide();
  EXPECT_EQ(raised, 1);
  EXPECT_FLOAT_EQ(PopupUI::RootCamera()->depth(), PopupUI::kClosedDepth);
  EXPECT_TRUE(screen_->TakesInput());
}

TEST_F(LayerTest, CustomCaptionsAndCloseWithoutAnswer) {
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  popup.ShowTextPopup("T", "x", "Buy", "Later", &r->gameObject(), "OnYes", "OnNo");
  EXPECT_TRUE(popup.CustomRowShown());
  EXPECT_EQ(popup.okCaption()->text(), "Buy");
  EXPECT_EQ(popup.cancelCaption()->text(), "Later");
  // Close is not cancel: it hides the popup and sends neither name, although "OnNo" is stored.
  popup.OnPressClose();
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_TRUE(r->calls.empty());
}

TEST_F(LayerTest, ShowForceReplacesAnOpenErrorPopup) {
  Receiver* first = MakeReceiver("First");
  Receiver* second = MakeReceiver("Second");
  ErrorPopupUI& error = ErrorPopupUI::Instance();
  error.Show("Network", "first failure", 2, &first->gameObject(), "OnYes", "OnNo");
  // Replaces text, button row and answer fields in place. The row of the first request must be
  // switched off, or both rows would show.
  error.ShowForce("Network", "second failure", 1, &second->gameObject(), "OnYes");
  EXPECT_EQ(error.descLabel()->text(), "second failure");
  EXPECT_TRUE(error.OneButtonRowShown());
  EXPECT_FALSE(error.TwoButtonRowShown());
  // An ordinary Show is still dropped; only ShowForce may replace an open error popup.
  error.Show("Other", "dropped", 1);
  EXPECT_EQ(error.descLabel()->text(), "second failure");
  EXPECT_FALSE(screen_->TakesInput());
  error.OnPressOk();
  EXPECT_TRUE(screen_->TakesInput());  // one Hide restores the first opening's cameras
  // The replaced request is never answered, so a caller that may be overridden must not wait for
  // its reply.
  EXPECT_TRUE(first->calls.empty());
  EXPECT_EQ(second->calls, (std::vector<std::string>{"OnYes:-"}));
  ErrorPopupUI::Kill();
}

TEST_F(LayerTest, ErrorPopupBackKeyAnswersAtOnceWhilePaused) {
  Receiver* r = MakeReceiver();
  ErrorPopupUI::Instance().Show("E", "x", 2, &r->gameObject(), "OnYes", "OnNo");
  // Game time stands still from here, so an answer that waited for scaled time would never come.
  engine::Time::SetTimeScale(0.0f);
  driver().BackKey();
  Frames(1);
  // The time scale is global, so it is put back before the checks and does not reach later tests.
  engine::Time::SetTimeScale(1.0f);
  // With two buttons the back key means cancel, and one frame is enough: there is no delay as on
  // the common popup.
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnNo"}));
  ErrorPopupUI::Kill();
}

TEST_F(LayerTest, MiniShopCallsTheShopAndGemCloseReportsPlacement) {
  auto shop = std::make_unique<RecordingMiniShop>();
  // The hooks take over ownership of the shop below; this plain pointer reads its record and is
  // good only while they keep it.
  RecordingMiniShop* rec = shop.get();
  CoreHooks::Current().miniShop = std::move(shop);
  std::vector<std::string> placements;
  CoreHooks::Current().requestPlacement = [&](const std::string& p) { placements.push_back(p); };
  ErrorPopupUI& error = ErrorPopupUI::Instance();
  error.ShowMiniShopPopup(MiniShopMode::COINS, 500);
  error.Hide();
  error.ShowMiniShopPopup(MiniShopMode::GEMS, 300);
  error.Hide();
  // This mode shows the mini shop without calling the shop hook, so the recorded calls stay at
  // two.
  error.ShowMiniShopPopup(MiniShopMode::FRIEND, 1);
  EXPECT_TRUE(error.MiniShopShown());
  error.Hide();
  EXPECT_EQ(rec->calls,
            (std::vector<RecordingMiniShop::Call>{{MiniShopMode::COINS, 500, 0}, {MiniShopMode::GEMS, 300, 0}}));
  // Three closings but one report: only closing the gem shop names a placement.
  EXPECT_EQ(placements, (std::vector<std::string>{"GEM_SHOP_CLOSED"}));
  ErrorPopupUI::Kill();
}

TEST_F(LayerTest, PicturePopupKeepsItsPictureNameInsideThePictureFolder) {
  Receiver* r = MakeReceiver();
  ErrorPopupUI& error = ErrorPopupUI::Instance();
  // The name tries to climb out of the picture folder. The popup must still open and answer, only
  // without a picture.
  error.ShowPic("", "A new hero", "../../etc/passwd", &r->gameObject(), "OnYes");
  auto* texture = error.gameObject().GetComponentInChildren<engine::ui::Texture>(true);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->picture(), nullptr);
  // A picture popup counts as shown like the others, so this request is dropped and OK still
  // answers r.
  error.Show("dropped", "while the picture shows", 1);
  error.OnPressOk();
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnYes:-"}));
  ErrorPopupUI::Kill();
}

// Layers destroyed while they show (a scene change without Hide) take their covers off the
// cameras that outlive them: destroying the upper one leaves only the lower one's cover, and
// once both are gone the screen takes input again.
TEST_F(LayerTest, LayersDestroyedWhileShownReleaseTheirCovers) {
  PopupUI::Instance().Show("T", "x", 1);
  ErrorPopupUI::Instance().Show("E", "error", 1);
  Frames(1);
  // One cover for each layer. Covers are counted, so the screen takes input only when the count is
  // back at zero.
  ASSERT_EQ(screen_->coverCount(), 2);
  ASSERT_FALSE(screen_->TakesInput());

  // Destroyed without Hide, so the layer has to take back its cover as it is destroyed. The frame
  // after it lets the destruction finish.
  GameObject::Destroy(&ErrorPopupUI::Instance().gameObject());
  Frames(1);
  EXPECT_EQ(screen_->coverCount(), 1);
  // The common popup still holds its own cover; clearing all of them at once would open the screen
  // beneath a visible popup.
  EXPECT_FALSE(screen_->TakesInput());

  GameObject::Destroy(&PopupUI::Instance().gameObject());
  Frames(1);
  EXPECT_EQ(screen_->coverCount(), 0);
  EXPECT_TRUE(screen_->TakesInput());
}

}  // namespace
}  // namespace layertest
