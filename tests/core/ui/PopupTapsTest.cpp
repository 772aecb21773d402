// The common layers through a finger's taps: every shown button of the common popup, of its
// help and tips pages and of the error layer's popups takes its tap and gives its answer; the
// toast closes under a tap on it and leaves the screen below taking taps again.
#include "LayerFixture.h"

#include <algorithm>
#include <functional>

#include "core/ui/CorePopupMenus.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Sprite.h"
#include "gameui/TapReach.h"

namespace layertest {
namespace {

class PopupTapsTest : public LayerTest {
 protected:
  PopupTapsTest() { RegisterCorePopupMenus(); }
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    Frames(20);
    return found;
  }
  static void ExpectAllReached() {
    for (const std::string& line : taptest::UnreachedReceivers()) ADD_FAILURE() << line;
  }
};

TEST_F(PopupTapsTest, EachButtonOfTheCommonPopupGivesItsAnswer) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject*)> show;
    const char* tap;
    const char* answer;
  };
  const Case cases[] = {
      {"one button", [](engine::GameObject* r) { PopupUI::Instance().Show("T", "One", 1, r, "OnYes", "OnNo", 3); },
       "OK", "OnYes:3"},
      {"two buttons, ok", [](engine::GameObject* r) { PopupUI::Instance().Show("T", "Two", 2, r, "OnYes", "OnNo"); },
       "OK", "OnYes:-"},
      {"two buttons, cancel",
       [](engine::GameObject* r) { PopupUI::Instance().Show("T", "Two", 2, r, "OnYes", "OnNo"); }, "Cancel", "OnNo"},
      {"captions, ok",
       [](engine::GameObject* r) {
         PopupUI::Instance().ShowTextPopup("T", "Buy?", "Buy", "Later", r, "OnYes", "OnNo");
       },
       "Buy", "OnYes:-"},
      {"captions, cancel",
       [](engine::GameObject* r) {
         PopupUI::Instance().ShowTextPopup("T", "Buy?", "Buy", "Later", r, "OnYes", "OnNo");
       },
       "Later", "OnNo"},
      {"tips page, ok", [](engine::GameObject* r) { PopupUI::Instance().ShowGameTipPopup(r, "OnYes", "OnNo", 5); },
       "OK", "OnYes:5"},
      {"tips page, cancel", [](engine::GameObject* r) { PopupUI::Instance().ShowGameTipPopup(r, "OnYes", "OnNo", 5); },
       "Cancel", "OnNo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Receiver* r = MakeReceiver();
    c.show(&r->gameObject());
    Frames(20);
    ASSERT_TRUE(PopupUI::IsVisible());
    ExpectAllReached();
    ASSERT_TRUE(Tap(c.tap));
    EXPECT_FALSE(PopupUI::IsVisible());
    EXPECT_EQ(r->calls, (std::vector<std::string>{c.answer}));
    engine::GameObject::Destroy(&r->gameObject());
    Frames(1);
  }
}

TEST_F(PopupTapsTest, TheHelpPagesCloseHidesThePopup) {
  PopupUI::Instance().ShowHelpPopup("Help", "How the arena's seasons work.");
  Frames(20);
  ASSERT_TRUE(PopupUI::IsVisible());
  ExpectAllReached();
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_TRUE(screen_->TakesInput());
}

TEST_F(PopupTapsTest, EachButtonOfTheErrorLayerGivesItsAnswer) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject*)> show;
    const char* tap;
    std::vector<std::string> answer;
  };
  const Case cases[] = {
      {"one button",
       [](engine::GameObject* r) { ErrorPopupUI::Instance().Show("E", "Lost", 1, r, "OnYes", "OnNo", 4); },
       "OK",
       {"OnYes:4"}},
      {"two buttons, ok",
       [](engine::GameObject* r) { ErrorPopupUI::Instance().Show("E", "Retry?", 2, r, "OnYes", "OnNo"); },
       "OK",
       {"OnYes:-"}},
      {"two buttons, cancel",
       [](engine::GameObject* r) { ErrorPopupUI::Instance().Show("E", "Retry?", 2, r, "OnYes", "OnNo"); },
       "Cancel",
       {"OnNo"}},
      {"forced",
       [](engine::GameObject* r) { ErrorPopupUI::Instance().ShowForce("E", "Again", 1, r, "OnYes"); },
       "OK",
       {"OnYes:-"}},
      {"picture",
       [](engine::GameObject* r) { ErrorPopupUI::Instance().ShowPic("E", "See", "", r, "OnYes"); },
       "OK",
       {"OnYes:-"}},
      {"review, ok",
       [](engine::GameObject* r) { ErrorPopupUI::Instance().ShowReviewPopup(r, "OnYes", "OnNo"); },
       "OK",
       {"OnYes:-"}},
      {"review, cancel",
       [](engine::GameObject* r) { ErrorPopupUI::Instance().ShowReviewPopup(r, "OnYes", "OnNo"); },
       "Cancel",
       {"OnNo"}},
      {"mini shop",
       [](engine::GameObject*) { ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::STAMINA, 10); },
       "Close",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Receiver* r = MakeReceiver();
    c.show(&r->gameObject());
    Frames(20);
    ASSERT_TRUE(ErrorPopupUI::IsVisible());
    ExpectAllReached();
    ASSERT_TRUE(Tap(c.tap));
    EXPECT_FALSE(ErrorPopupUI::IsVisible());
    EXPECT_EQ(r->calls, c.answer);
    engine::GameObject::Destroy(&r->gameObject());
    Frames(1);
  }
}

// The store-review prompt says what it asks above its two buttons: it stood as a blank panel
// with OK and Cancel, which a player meets after a main quest's reward.
TEST_F(PopupTapsTest, TheReviewPromptSaysWhatItAsks) {
  engine::ui::Localization::LoadCsv("en",
                                    "BASIC_OK,OK\nBASIC_CANCEL,Cancel\nREVIEW_POPUP_TITLE,Enjoying the adventure?\n"
                                    "REVIEW_POPUP_DESC,Leave a review in the store.\n");
  Receiver* r = MakeReceiver();
  ErrorPopupUI::Instance().ShowReviewPopup(&r->gameObject(), "OnYes", "OnNo");
  Frames(20);
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  const std::vector<std::string> shown = engine::ui::VisibleTexts();
  for (const char* text : {"Enjoying the adventure?", "Leave a review in the store.", "OK", "Cancel"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
  ASSERT_TRUE(Tap("OK"));
  EXPECT_EQ(r->calls, std::vector<std::string>{"OnYes:-"});
}

// A toast takes only the taps on itself: a player's tap on a button beside it is the button's
// (the toast stays up), a tap on the toast closes it.
TEST_F(PopupTapsTest, AToastTakesOnlyTheTapsOnItselfAndATapOnItClosesIt) {
  int pressed = 0;
  layerui::MakeButton("Start", &screen_->gameObject(), {0, 300, 0}, 240, 80, "Start", [&] { ++pressed; });
  ToastUI::Instance().Show("Not enough stamina", 10.0f);
  Frames(20);
  ASSERT_TRUE(Tap("Start"));
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(ToastUI::IsVisible());
  ASSERT_TRUE(Tap("Not enough stamina"));
  EXPECT_FALSE(ToastUI::IsVisible());
  EXPECT_EQ(pressed, 1) << "the tap on the toast reached the screen";
  ASSERT_TRUE(Tap("Start"));
  EXPECT_EQ(pressed, 2);
}

// A common button shows its picture as painted: the picture carries the button's blue, and a
// widget colour multiplies its picture, so the button draws it in white, before a tap and after
// it (the pressed look passes).
TEST_F(PopupTapsTest, ACommonButtonDrawsItsPictureInItsOwnColours) {
  int pressed = 0;
  engine::ui::Button* button = layerui::MakeButton("Start", &screen_->gameObject(), {0, 300, 0}, 240, 80, "Start",
                                                   [&] { ++pressed; });
  auto* picture = button->gameObject().GetComponent<engine::ui::Sprite>();
  ASSERT_NE(picture, nullptr);
  Frames(2);
  EXPECT_EQ(picture->spriteName(), "btn_common");
  EXPECT_EQ(picture->color(), engine::Color::White());
  ASSERT_TRUE(Tap("Start"));
  Frames(2);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(picture->color(), engine::Color::White());
}

}  // namespace
}  // namespace layertest
