// Finding what a player sees: names and label texts on the screen, topmost first; faded,
// switched-off, clipped-away and off-screen widgets are not seen; a tap at what is found
// reaches the button under it through the input system.
#include "engine/ui/Finder.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

class FinderTest : public testing::UiTest {
 protected:
  void SetUp() override {
    screen = Root("Screen", 0);
    popup = Root("Popup", 1);
  }
  // A button with a label on it, as the screens build them.
  Button* AddButton(UICamera* cam, const char* name, const char* text, Vec3 pos, int* clicks) {
    auto* back = Add<Sprite>(name, &cam->gameObject(), pos, 200, 80);
    auto* b = back->gameObject().AddComponent<Button>();
    b->AddOnClick([clicks] { ++*clicks; });
    auto* label = Add<Label>("Label", &back->gameObject(), {0, 0, 0}, 180, 60);
    label->SetText(text);
    return b;
  }
  void Tap(std::string_view what) {
    ASSERT_TRUE(TapOn(driver(), what)) << what;
    Frames(1);
  }
  UICamera *screen = nullptr, *popup = nullptr;
  int startClicks = 0, autoClicks = 0, popupClicks = 0;
};

TEST_F(FinderTest, NamesAndTextsFindTheButtonAndATapReachesIt) {
  AddButton(screen, "BtnStart", "START", {0, 100, 0}, &startClicks);
  AddButton(screen, "BtnAuto", "[ffcc00]AUTO[-]\nplay", {0, -100, 0}, &autoClicks);
  Frames(1);
  Tap("BtnStart");
  Tap("AUTO play");  // marks dropped, the line break read as a space
  Tap("AUTO");       // part of a text, when no name or whole text matches
  EXPECT_EQ(startClicks, 1);
  EXPECT_EQ(autoClicks, 2);
  EXPECT_FALSE(FindOnScreen("GAME START").has_value());
}

TEST_F(FinderTest, TheTopmostIsFoundAndWhatCoversAButtonTakesItsTap) {
  AddButton(screen, "Btn", "OK", {0, 0, 0}, &startClicks);
  AddButton(popup, "Btn", "OK", {0, 0, 0}, &popupClicks);
  Frames(1);
  const auto found = FindOnScreen("OK");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->widget->gameObject().GetComponentInParent<UICamera>(), popup);
  Tap("OK");
  EXPECT_EQ(popupClicks, 1);
  // A popup with nothing but a blocker over the screen's button: the screen's button is seen,
  // and the tap lands on the blocker, as a finger's would.
  popup->gameObject().transform().Find("Btn")->gameObject().SetActive(false);
  auto* blocker = Add<Sprite>("Blocker", &popup->gameObject(), {0, 0, 0}, 720, 1280);
  blocker->SetTouchable(true);
  blocker->SetAlpha(0.0f);
  Frames(1);
  Tap("OK");
  EXPECT_EQ(startClicks, 0);
}

TEST_F(FinderTest, UnseenWidgetsAreNotFound) {
  struct Case {
    const char* what;
    std::function<void(GameObject&)> hide;
  };
  const Case cases[] = {
      {"switched off", [](GameObject& o) { o.SetActive(false); }},
      {"faded out", [](GameObject& o) { o.GetComponent<Sprite>()->SetAlpha(0.0f); }},
      {"off the screen",
       [](GameObject& o) {
         o.transform().SetLocalPosition({5000, 0, 0});
       }},
      {"clipped away",
       [this](GameObject& o) {
         auto* clip = Add<Widget>("Clip", &screen->gameObject(), {0, 400, 0}, 100, 100);
         auto* panel = clip->gameObject().AddComponent<Panel>();
         panel->SetClipping(Clipping::SoftClip);
         panel->SetClipRegion(0, 0, 100, 100);
         o.transform().SetParent(&clip->gameObject().transform(), false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int clicks = 0;
    Button* b = AddButton(screen, "Hidden", "HIDDEN", {0, -300, 0}, &clicks);
    Frames(1);
    ASSERT_TRUE(FindOnScreen(b->gameObject()).has_value());
    c.hide(b->gameObject());
    Frames(1);
    EXPECT_FALSE(FindOnScreen("Hidden").has_value());
    EXPECT_FALSE(FindOnScreen("HIDDEN").has_value());
    EXPECT_FALSE(TapOn(driver(), b->gameObject()));
    GameObject::Destroy(&b->gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace engine::ui
