// The tests' tap helper presses where a player sees a button and only when the button's own
// touch area is there: a button covered by another that takes touches (seen or not), a touch
// area shifted off its picture, or a label whose button has moved away from it fails the test
// that taps it, and nothing is pressed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayerFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/Taps.h"

namespace {

using engine::GameObject;
using engine::ui::Widget;

class TapPlaceTest : public layertest::LayerTest {
 public:  // the cases' spoilers reach these
  GameObject& Screen() { return screen_->gameObject(); }
  // A button as the screens make them: a touchable picture named `name` with its label.
  engine::ui::Sprite* AddButton(const char* name, const char* text, engine::Vec3 at, int* clicks,
                                GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent ? parent : &screen_->gameObject());
    o->transform().SetLocalPosition(at);
    auto* picture = o->AddComponent<engine::ui::Sprite>();
    picture->SetSize(200, 80);
    picture->SetTouchable(true);
    o->AddComponent<engine::ui::Button>()->AddOnClick([clicks] { ++*clicks; });
    auto* label = GameObject::Create("Label", o)->AddComponent<engine::ui::Label>();
    label->SetSize(180, 60);
    label->SetText(text);
    return picture;
  }
  // A card as the hero cells make them: an untouchable picture and a plain touch area beside it
  // on its own object.
  GameObject* AddCard(const char* name, int* clicks) {
    GameObject* o = GameObject::Create(name, &screen_->gameObject());
    auto* area = o->AddComponent<Widget>();
    area->SetSize(120, 120);
    area->SetTouchable(true);
    o->AddComponent<engine::ui::Button>()->AddOnClick([clicks] { ++*clicks; });
    GameObject::Create("Art", o)->AddComponent<engine::ui::Sprite>()->SetSize(120, 120);
    return o;
  }
  int clicks = 0, otherClicks = 0;
};

TEST_F(TapPlaceTest, AButtonWhereItIsDrawnIsTappedByNameTextAndObject) {
  auto* button = AddButton("Buy", "BUY", {0, 100, 0}, &clicks);
  GameObject* card = AddCard("Card", &otherClicks);
  Frames(1);
  EXPECT_TRUE(client_.Tap("Buy"));
  EXPECT_TRUE(client_.Tap("BUY"));
  EXPECT_TRUE(client_.Tap(button->gameObject()));
  EXPECT_TRUE(client_.Tap(*card));
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_FALSE(client_.Tap("SELL")) << "not on the screen: no tap and no failure";
}

TEST_F(TapPlaceTest, WhatAPlayerCouldNotTapFailsTheTestAndPressesNothing) {
  struct Case {
    const char* name;
    const char* tap;  // the name or text tapped
    std::function<void(TapPlaceTest&, GameObject& button, GameObject& card)> spoil;
  };
  const Case cases[] = {
      {"covered by a button drawn over it", "BUY",
       [](TapPlaceTest& t, GameObject&, GameObject&) {
         t.AddButton("Cover", "", {0, 100, 0}, &t.otherClicks);
       }},
      {"covered by an unseen touch blocker", "Buy",
       [](TapPlaceTest& t, GameObject&, GameObject&) {
         auto* blocker = GameObject::Create("Blocker", &t.Screen())->AddComponent<engine::ui::Sprite>();
         blocker->SetSize(720, 1280);
         blocker->SetTouchable(true);
         blocker->SetAlpha(0.0f);
         blocker->SetDepth(5);
       }},
      {"the button's picture moved away from its label", "BUY",
       [](TapPlaceTest&, GameObject& button, GameObject&) {
         button.transform().Find("Label")->SetLocalPosition({0, -400, 0});
       }},
      {"the card's touch area shifted off its art", "Card",
       [](TapPlaceTest&, GameObject&, GameObject& card) {
         card.transform().Find("Art")->SetLocalPosition({300, 0, 0});
       }},
      {"the button moved under another's touch area", "Buy",
       [](TapPlaceTest& t, GameObject& button, GameObject&) {
         t.AddButton("Neighbour", "", {0, -300, 0}, &t.otherClicks)->SetDepth(3);
         button.transform().SetLocalPosition({0, -300, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* button = AddButton("Buy", "BUY", {0, 100, 0}, &clicks);
    GameObject* card = AddCard("Card", &clicks);
    card->transform().SetLocalPosition({0, 400, 0});
    Frames(1);
    c.spoil(*this, button->gameObject(), *card);
    Frames(1);
    bool tapped = true;
    EXPECT_NONFATAL_FAILURE(tapped = client_.Tap(c.tap), "A player could not tap this");
    EXPECT_FALSE(tapped);
    EXPECT_EQ(clicks + otherClicks, 0) << "nothing was pressed";
    std::vector<GameObject*> made;
    engine::Transform& root = screen_->gameObject().transform();
    for (std::size_t i = 0; i < root.childCount(); ++i) made.push_back(&root.GetChild(i)->gameObject());
    for (GameObject* o : made) GameObject::Destroy(o);
    Frames(1);
  }
}

TEST_F(TapPlaceTest, ATestCanPressWhereACoveredButtonIsSeen) {
  AddButton("Buy", "BUY", {0, 100, 0}, &clicks);
  Frames(1);
  EXPECT_FALSE(testsupport::TapCovered(driver(), "BUY")) << "not covered: the tap would reach it";
  AddButton("Cover", "", {0, 100, 0}, &otherClicks);
  Frames(1);
  const auto place = testsupport::PlaceOfTap("BUY");
  ASSERT_TRUE(place.has_value());
  EXPECT_NE(place->Describe().find("goes to 'Screen/Cover'"), std::string::npos) << place->Describe();
  EXPECT_TRUE(testsupport::TapCovered(driver(), "BUY"));
  Frames(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(otherClicks, 1);
}

}  // namespace
