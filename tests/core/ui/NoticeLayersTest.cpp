// The busy layer's count and indicator, the toast's display time and replacement, the alert
// banner's queue timing and joining, and the text popup.
#include "LayerFixture.h"

#include "core/base/CoreHooks.h"
#include "core/ui/AlertUI.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LoadingUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/TextPopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"

namespace layertest {
namespace {

// Shows nest: after two shows and one hide the count is 1, so the layer stays up and the screen
// gets its input back only with the second hide.
TEST_F(LayerTest, BusyLayerCountsShowsAndHides) {
  LoadingUI& busy = LoadingUI::Instance();
  busy.Show();
  busy.Show();
  EXPECT_FALSE(screen_->TakesInput());
  busy.Hide();
  EXPECT_TRUE(LoadingUI::IsVisible());
  EXPECT_EQ(busy.count(), 1);
  busy.Hide();
  EXPECT_FALSE(LoadingUI::IsVisible());
  EXPECT_TRUE(screen_->TakesInput());
  busy.Hide();  // more hides than shows never go below 0
  EXPECT_EQ(busy.count(), 0);
  // ForceHide drops all three shows at once. The plain Hide after it stands for a caller whose
  // show was already cleared, and must leave the count at 0.
  for (int i = 0; i < 3; ++i) busy.Show();
  busy.ForceHide();
  EXPECT_FALSE(LoadingUI::IsVisible());
  busy.Hide();
  EXPECT_EQ(busy.count(), 0);
}

// The first wait ends at 0.6 s, short of 0.7 s. The 0.6 s run after Hide would pass the limit if
// the wait went on, so it shows that hiding cancels it.
TEST_F(LayerTest, BusyIndicatorWaitsSevenTenthsOfGameTime) {
  LoadingUI& busy = LoadingUI::Instance();
  busy.Show();
  Frames(30, 0.02);  // 0.6 s
  EXPECT_FALSE(busy.IndicatorShown());
  busy.Hide();
  Frames(30, 0.02);
  EXPECT_FALSE(busy.IndicatorShown());  // a quick answer never flashes it

  // At time scale 0 the 60 frames add no game time, though they last 1.2 s. Once the scale is 1
  // again, 40 frames give 0.8 s and the indicator appears.
  engine::Time::SetTimeScale(0.0f);
  busy.Show();
  EXPECT_TRUE(LoadingUI::IsVisible());  // the blocker itself shows at once
  Frames(60, 0.02);
  EXPECT_FALSE(busy.IndicatorShown());
  engine::Time::SetTimeScale(1.0f);
  Frames(40, 0.02);
  EXPECT_TRUE(busy.IndicatorShown());
  busy.ForceHide();
}

// A repeated text does not extend the toast: 0.6 s + 0.5 s = 1.1 s is past its 1 s, while a
// restart would have kept it up until 1.6 s.
TEST_F(LayerTest, ToastSameTextIsDroppedAndAnotherTextReplacesAndRestarts) {
  ToastUI& toast = ToastUI::Instance();
  toast.Show("Not enough gems", 1.0f);
  Frames(30, 0.02);                     // 0.6 s
  toast.Show("Not enough gems", 1.0f);  // same text: keeps its running time
  Frames(25, 0.02);                     // 1.1 s
  EXPECT_FALSE(ToastUI::IsVisible());
  EXPECT_TRUE(screen_->TakesInput());

  toast.Show("First", 1.0f);
  Frames(30, 0.02);
  toast.Show("Second", 1.0f);
  EXPECT_EQ(toast.descLabel()->text(), "Second");
  Frames(30, 0.02);  // 0.6 s after the replacement, 1.2 s after the first
  EXPECT_TRUE(ToastUI::IsVisible());
  EXPECT_TRUE(screen_->TakesInput()) << "the screen keeps its taps while a toast shows";
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(screen_)) << "the back key is the toast's";
  // Now 1.1 s after "Second" replaced "First", so the restarted second has run out and the back
  // key returns to the screen.
  Frames(25, 0.02);
  EXPECT_FALSE(ToastUI::IsVisible());
  EXPECT_TRUE(screen_->TakesInput());
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(screen_));

  // A display time of 0 still shows the toast until the next frame.
  toast.Show("Blink", 0.0f);
  EXPECT_TRUE(ToastUI::IsVisible());
  Frames(1);
  EXPECT_FALSE(ToastUI::IsVisible());
}

// The 10 s display time cannot run out in these few frames, so only the tap or the back key can
// have closed the toast.
TEST_F(LayerTest, ToastClosesOnTapAndOnBackKey) {
  ToastUI& toast = ToastUI::Instance();
  toast.Show("Tap me", 10.0f);
  Frames(1);
  driver().Click({0, -380});
  Frames(2);
  EXPECT_FALSE(ToastUI::IsVisible());
  toast.Show("Back", 10.0f);
  driver().BackKey();
  Frames(8, 0.02);
  EXPECT_FALSE(ToastUI::IsVisible());
}

// Run adds 0.5 before the cast to round to the nearest frame; without it a quotient just under 46
// for 2.3 s would be cut to 45 frames.
class AlertTest : public LayerTest {
 protected:
  // Runs frames of 0.05 s for the given seconds.
  void Run(float seconds) { Frames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05); }
};

struct QueueCase {
  int count;
  std::vector<std::string> banners;
};

// Two texts are joined with a blank line only while more than two wait. Five go 5, 3, 1: "t1" with
// "t2", "t3" with "t4", then "t5" alone. With exactly two waiting, each gets its own banner.
TEST_F(AlertTest, QueueIsPlayedTwoAtATimeWhileMoreThanTwoWait) {
  const std::vector<QueueCase> cases = {
      {2, {"t1", "t2"}},
      {3, {"t1\n\nt2", "t3"}},
      {5, {"t1\n\nt2", "t3\n\nt4", "t5"}},
  };
  for (const QueueCase& c : cases) {
    AlertUI& alert = AlertUI::Instance();
    // The same layer serves all rows and its list of shown banners keeps growing, so each row
    // compares only what was added after this point.
    const std::size_t before = alert.shownBanners().size();
    for (int i = 1; i <= c.count; ++i) alert.Add("t" + std::to_string(i), false);
    alert.Show(false);
    // A banner with its gap fits in 2.3 s; the 0.1 s is slack. Three texts make two banners, so
    // 4.7 s are run.
    Run(2.3f * static_cast<float>(c.banners.size()) + 0.1f);
    EXPECT_FALSE(alert.isPlaying()) << c.count;
    std::vector<std::string> shown(alert.shownBanners().begin() + static_cast<std::ptrdiff_t>(before),
                                   alert.shownBanners().end());
    EXPECT_EQ(shown, c.banners) << c.count;
  }
  // The alert layer outlives scene changes, so it is removed by hand to keep its shown list out of
  // other tests.
  AlertUI::Kill();
}

TEST_F(AlertTest, BannerTimingAndATextAddedWhileOneShows) {
  AlertUI& alert = AlertUI::Instance();
  alert.Add("a", false);
  alert.Add("b", false);
  alert.Show(false);
  EXPECT_EQ(alert.descLabel()->text(), "a");
  Run(0.5f);
  alert.Show(std::string("c"));  // three queued now, but "a" is already on screen alone
  Run(1.1f);                     // 1.6 s: "a" has left, the gap runs
  EXPECT_EQ(alert.queue(), (std::vector<std::string>{"b", "c"}));
  Run(0.8f);  // 2.4 s: two left, shown one by one
  EXPECT_EQ(alert.descLabel()->text(), "b");
  Run(2.3f);
  EXPECT_EQ(alert.descLabel()->text(), "c");
  EXPECT_TRUE(screen_->TakesInput());  // the banner blocks nothing
  Run(2.4f);
  EXPECT_FALSE(alert.isPlaying());
  EXPECT_FALSE(AlertUI::IsVisible());
  AlertUI::Kill();
}

// Important texts stay queued until Show(true), and even then the normal text goes first although
// it was added later. The hook has run once before any frame passes; 5 s then cover both banners.
TEST_F(AlertTest, ImportantQueueWaitsAndFollowsNormalTexts) {
  int cleared = 0;
  CoreHooks::Current().onImportantShown = [&] { ++cleared; };
  AlertUI& alert = AlertUI::Instance();
  alert.Add("hero collected", true);
  alert.Show(false);
  EXPECT_FALSE(alert.isPlaying());
  alert.Add("item", false);
  alert.Show(true);
  EXPECT_EQ(cleared, 1);
  Run(5.0f);
  EXPECT_EQ(alert.shownBanners(), (std::vector<std::string>{"item", "hero collected"}));
  AlertUI::Kill();
}

// The refresh flags call the lobby's refresh hooks before the next text: the panel refresh wins
// over the header refresh; one flag calls its own hook; with no hooks the banner still plays.
TEST_F(AlertTest, RefreshFlagsCallTheirHookOnceBeforeTheNextText) {
  struct Case {
    bool panel, stat;
    std::vector<std::string> calls;
  };
  // With both flags set only "panel" is recorded, so the header refresh is not called afterwards
  // either. Two texts play in every row, which would expose a flag that fired for each of them.
  for (const Case& c :
       std::initializer_list<Case>{{true, true, {"panel"}}, {false, true, {"stat"}}, {true, false, {"panel"}}}) {
    std::vector<std::string> calls;
    CoreHooks::Current().refreshLobbyPanel = [&] { calls.push_back("panel"); };
    CoreHooks::Current().refreshPlayerStats = [&] { calls.push_back("stat"); };
    AlertUI& alert = AlertUI::Instance();
    if (c.panel) alert.SetRefreshCall();
    if (c.stat) alert.SetStatRefreshCall();
    alert.Show(std::string("one"));
    alert.Show(std::string("two"));
    Run(5.0f);
    EXPECT_EQ(calls, c.calls) << c.panel << c.stat;
    AlertUI::Kill();
  }
  // The hooks hold references to a list that ended with its loop pass, so they are emptied before
  // another banner plays. The flag set next then finds no hook to call.
  CoreHooks::Current().refreshLobbyPanel = nullptr;
  CoreHooks::Current().refreshPlayerStats = nullptr;
  AlertUI& alert = AlertUI::Instance();
  alert.SetRefreshCall();
  alert.Show(std::string("alone"));
  Run(5.0f);
  EXPECT_EQ(alert.shownBanners(), (std::vector<std::string>{"alone"}));
  AlertUI::Kill();
}

// The input guard works within Show, but the body waits one frame. A second Show while the popup
// is open is dropped and leaves the first text; Hide frees the screen and removes the body at
// once.
TEST_F(LayerTest, TextPopupBlocksBelowAndShowsItsBodyNextFrame) {
  TextPopupUI& text = TextPopupUI::Instance();
  text.Show("Hello", {0, 0, 0}, 40);
  EXPECT_FALSE(screen_->TakesInput());
  EXPECT_FALSE(text.BodyShown());
  Frames(1);
  EXPECT_TRUE(text.BodyShown());
  text.Show("Dropped", {0, 0, 0}, 40);
  EXPECT_EQ(text.textLabel()->text(), "Hello");
  text.Hide();
  EXPECT_TRUE(screen_->TakesInput());
  EXPECT_FALSE(text.BodyShown());
}

TEST_F(LayerTest, ErrorBannerAndBusyLayersSurviveSceneChangesTheOthersAreMadeAgain) {
  engine::SceneManager& scenes = engine::SceneManager::Current();
  scenes.Register("Next", [] {});
  PopupUI::Instance();
  ToastUI::Instance();
  ErrorPopupUI::Instance();
  AlertUI::Instance();
  LoadingUI::Instance().Show();
  scenes.LoadScene("Next");
  Frames(1);
  // HasInstance is asked because Instance would make a missing layer again, as the popup below
  // relies on.
  EXPECT_FALSE(PopupUI::HasInstance());
  EXPECT_FALSE(ToastUI::HasInstance());
  EXPECT_TRUE(ErrorPopupUI::HasInstance());
  EXPECT_TRUE(AlertUI::HasInstance());
  EXPECT_TRUE(LoadingUI::IsVisible());  // the busy layer stays up across the load
  LoadingUI::Instance().ForceHide();
  PopupUI::Instance().Show("New scene", "made again", 1);
  EXPECT_TRUE(PopupUI::IsVisible());
  // A scene change does not remove these two layers, so Kill has to.
  ErrorPopupUI::Kill();
  EXPECT_FALSE(ErrorPopupUI::HasInstance());
  AlertUI::Kill();
}

}  // namespace
}  // namespace layertest
