// The drop-down list through the input path: a tap on it opens its rows under it, a tap on a
// row chooses that item (its text and integer), closes the rows and calls the change callbacks
// once; choosing the same item again or tapping the list twice changes nothing; clearing drops
// the choice without a callback. The open rows are drawn by the headless display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

class PopupListTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UICamera* cam = Root("Screen", 0);
    auto* head = Add<Sprite>("Setups", &cam->gameObject(), {0, 200, 0}, 300, 50);
    auto* label = Add<Label>("Shown", &head->gameObject(), {0, 0, 0}, 280, 40);
    label->SetDepth(1);
    list = head->gameObject().AddComponent<PopupList>();
    list->defaultText = "none chosen";
    list->SetLabel(label);
    list->AddItem("1. first setup", 1);
    list->AddItem("7. seventh & last", 7);
    list->AddItem("a note");
    list->onChange.push_back(Callback::Of([this] {
      changes.push_back(PopupList::current() == list ? list->value() : "wrong list");
    }));
    shown = label;
    Frames(1);
  }
  bool Tap(std::string_view what) {
    if (!TapOn(driver(), what)) return false;
    Frames(2);
    return true;
  }
  PopupList* list = nullptr;
  Label* shown = nullptr;
  std::vector<std::string> changes;
};

TEST_F(PopupListTest, ATapOnARowChoosesItsItemOnce) {
  EXPECT_EQ(shown->text(), "none chosen");
  EXPECT_FALSE(TapOn(driver(), "7. seventh & last"));  // closed: the rows are not there
  ASSERT_TRUE(Tap("Setups"));
  ASSERT_TRUE(list->isOpen());
  ShownFrames(1);
  ASSERT_TRUE(Tap("7. seventh & last"));
  EXPECT_FALSE(list->isOpen());
  ASSERT_NE(list->selection(), nullptr);
  EXPECT_EQ(list->selection()->data, 7);
  EXPECT_EQ(list->selectedIndex(), 1);
  EXPECT_EQ(shown->text(), "7. seventh & last");
  EXPECT_EQ(changes, std::vector<std::string>{"7. seventh & last"});
  // The same item again: no change.
  ASSERT_TRUE(Tap("Setups"));
  ASSERT_TRUE(Tap("Item1"));
  EXPECT_EQ(changes.size(), 1u);
  // An item without an integer.
  ASSERT_TRUE(Tap("Setups"));
  ASSERT_TRUE(Tap("a note"));
  ASSERT_NE(list->selection(), nullptr);
  EXPECT_FALSE(list->selection()->data.has_value());
  EXPECT_EQ(changes.back(), "a note");
}

TEST_F(PopupListTest, ASecondTapClosesAndClearingDropsTheChoiceQuietly) {
  ASSERT_TRUE(Tap("Setups"));
  ASSERT_TRUE(Tap("Setups"));
  EXPECT_FALSE(list->isOpen());
  EXPECT_TRUE(changes.empty());
  list->Select(0);
  EXPECT_EQ(changes.size(), 1u);
  list->Select(5);  // no such item
  EXPECT_EQ(list->selectedIndex(), 0);
  list->Clear();
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(list->value(), "");
  EXPECT_EQ(shown->text(), "none chosen");
  EXPECT_EQ(changes.size(), 1u);
  ASSERT_TRUE(Tap("Setups"));
  EXPECT_FALSE(list->isOpen());  // no items, no rows
}

}  // namespace
}  // namespace engine::ui
