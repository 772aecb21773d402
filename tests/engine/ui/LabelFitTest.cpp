// Labels that fit: shrinking stops at the legible size, text then wraps or grows its box, and
// the frame's fit check reports a label that overflows its box or overlaps a sibling's text.
#include "UiFixture.h"

#include <string>
#include <vector>

#include "engine/application/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

using testing::Warnings;

class LabelFitTest : public testing::UiTest {
 protected:
  Label* Text(const char* name, GameObject* parent, Vec3 pos, int w, int h, const char* text, int size = 24) {
    Label* l = Add<Label>(name, parent, pos, w, h);
    l->SetFontSize(size);
    l->SetAlignment(TextAlign::Center);
    l->SetText(text);
    return l;
  }
  GameObject* Node(const char* name, GameObject* parent, Vec3 pos = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(pos);
    return o;
  }
};

TEST_F(LabelFitTest, ShrinkingStopsAtTheLegibleSizeThenWrapsOrOverflows) {
  struct Case {
    const char* text;
    int w, h, size;
    int lines;       // lines laid out
    bool shrinks;    // printed smaller than designed
    bool overflows;  // text still wider or taller than the box
  } cases[] = {
      {"Level up", 200, 40, 24, 1, false, false},    // fits as designed
      {"Level up", 100, 30, 24, 1, true, false},     // a little smaller fits
      {"Level up", 60, 30, 24, 2, true, true},       // would need about 12 units: stays legible
      {"Level up now", 90, 44, 24, 2, true, false},  // wraps into the box's two lines
      {"Disassemble", 50, 40, 24, 1, true, true},    // one word cannot wrap
      {"tiny", 20, 20, 14, 1, false, true},          // designed below the minimum: no shrinking
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.w) + "x" + std::to_string(c.h));
    Label* l = Text("Label", nullptr, {0, 0, 0}, c.w, c.h, c.text, c.size);
    EXPECT_GE(l->printedFontSize(), std::min(c.size, Label::kLegibleFontSize));
    EXPECT_EQ(l->printedFontSize() < c.size, c.shrinks);
    EXPECT_EQ(static_cast<int>(l->Layout().size()), c.lines);
    EXPECT_EQ(l->overflowsBox(), c.overflows);
    EXPECT_EQ(l->width(), c.w);  // no room given: the box keeps its size
    EXPECT_EQ(l->height(), c.h);
    l->gameObject().SetActive(false);
  }
}

TEST_F(LabelFitTest, BoxGrowsIntoTheRoomItsScreenGives) {
  // Wider: one line at the legible size, no wider than the room.
  Label* wide = Text("Wide", nullptr, {0, 0, 0}, 60, 30, "Level up");
  wide->SetGrowLimit(200, 0);
  EXPECT_EQ(wide->printedFontSize(), Label::kLegibleFontSize);
  EXPECT_GT(wide->width(), 60);
  EXPECT_LT(wide->width(), 200);
  EXPECT_EQ(wide->height(), 30);
  EXPECT_FALSE(wide->overflowsBox());

  // Taller: the wrapped lines at the legible size.
  Label* tall = Text("Tall", nullptr, {0, 0, 0}, 90, 24, "Sell all the heroes", 24);
  tall->SetGrowLimit(0, 200);
  EXPECT_EQ(tall->printedFontSize(), Label::kLegibleFontSize);
  EXPECT_GT(tall->Layout().size(), 1u);
  EXPECT_EQ(tall->width(), 90);
  EXPECT_GT(tall->height(), 24);
  EXPECT_FALSE(tall->overflowsBox());

  // Too little room: it grows as far as it may and still reports.
  Label* tight = Text("Tight", nullptr, {0, 0, 0}, 40, 30, "Disassemble");
  tight->SetGrowLimit(70, 0);
  EXPECT_TRUE(tight->overflowsBox());
  EXPECT_EQ(tight->width(), 70);
}

TEST_F(LabelFitTest, FrameReportsOverflowAndOverlapOncePerLabelNamingItsPath) {
  Warnings w;
  UICamera* root = Root("Root", 0);
  GameObject* card = Node("Card", &root->gameObject());
  GameObject* buttons = Node("Buttons", card, {0, -200, 0});
  // A caption too long for its button, one that fits, and two texts drawn over each other.
  Text("Label", Node("LevelUp", buttons, {-100, 0, 0}), {0, 0, 0}, 60, 30, "Level up");
  Text("Label", Node("Evolve", buttons, {100, 0, 0}), {0, 0, 0}, 150, 40, "Evolve");
  Text("Name", card, {0, 100, 0}, 300, 40, "Aria the brave");
  Text("Grade", card, {20, 105, 0}, 300, 40, "Grade S");
  Frames(3);
  EXPECT_EQ(w.Count("ui: label overflows its box: Root/Card/Buttons/LevelUp/Label \"Level up\""), 1) << w.lines.size();
  EXPECT_EQ(w.Count("ui: labels overlap: Root/Card/Name \"Aria the brave\" and Root/Card/Grade \"Grade S\""), 1);
  EXPECT_EQ(w.Count("Evolve"), 0);
  EXPECT_EQ(w.lines.size(), 2u);
  // Frames with nothing changed report nothing again, and neither do drawn frames.
  ShownFrames(3);
  EXPECT_EQ(w.lines.size(), 2u);
}

TEST_F(LabelFitTest, ChecksOffReportNothingAndOnAgainReportWhatWasLaidOutMeanwhile) {
  struct On {
    ~On() { LabelFit::SetEnabled(true); }
  } restore;
  Warnings w;
  UICamera* root = Root("Root", 0);
  GameObject* card = Node("Card", &root->gameObject());
  LabelFit::SetEnabled(false);
  Label* caption = Text("Label", Node("LevelUp", card, {-100, -200, 0}), {0, 0, 0}, 60, 30, "Level up");
  Text("Name", card, {0, 100, 0}, 300, 40, "Aria the brave");
  Text("Grade", card, {20, 105, 0}, 300, 40, "Grade S");
  Frames(3);
  ShownFrames(2);
  EXPECT_TRUE(w.lines.empty());
  // Laid out all along, the labels hold their sizes while nobody checks them.
  EXPECT_TRUE(caption->overflowsBox());
  // Turned on with nothing changed since: each label is looked at as one that just came into view.
  LabelFit::SetEnabled(true);
  Frames(1);
  EXPECT_EQ(w.Count("ui: label overflows its box: Root/Card/LevelUp/Label \"Level up\""), 1);
  EXPECT_EQ(w.Count("ui: labels overlap: Root/Card/Name \"Aria the brave\" and Root/Card/Grade \"Grade S\""), 1);
  EXPECT_EQ(w.lines.size(), 2u);
}

TEST_F(LabelFitTest, OverlapIsCheckedAgainWhenALabelMovesOrShows) {
  Warnings w;
  UICamera* root = Root("Root", 0);
  GameObject* buttons = Node("Buttons", &root->gameObject());
  GameObject* a = Node("Enhance", buttons, {-100, 0, 0});
  GameObject* b = Node("Sell", buttons, {100, 0, 0});
  Text("Label", a, {0, 0, 0}, 150, 40, "Enhance");
  Label* sell = Text("Label", b, {0, 0, 0}, 150, 40, "Sell");
  // A label in another subtree (a popup over the screen) is no sibling of the buttons' texts.
  GameObject* popup = Node("Popup", &root->gameObject());
  Text("Text", Node("Body", Node("Frame", popup)), {-100, 0, 0}, 150, 40, "Popup text");
  Frames(2);
  EXPECT_TRUE(w.lines.empty());
  // The second button stacked on the first: the captions of sibling buttons overlap.
  b->transform().SetLocalPosition({-90, 5, 0});
  Frames(2);
  EXPECT_EQ(w.Count("ui: labels overlap: Root/Buttons/Enhance/Label \"Enhance\" and Root/Buttons/Sell/Label \"Sell\""),
            1);

  // A hidden label is not reported until it shows.
  Warnings later;
  GameObject* row = Node("Row", &root->gameObject(), {0, 300, 0});
  Text("Title", row, {0, 0, 0}, 200, 40, "Chapter 1");
  Label* token = Text("Boss", row, {0, 0, 0}, 200, 40, "Boss");
  token->SetAlpha(0.0f);
  Frames(2);
  EXPECT_TRUE(later.lines.empty());
  token->SetAlpha(1.0f);
  Frames(2);
  EXPECT_EQ(later.Count("ui: labels overlap: Root/Row/Title \"Chapter 1\" and Root/Row/Boss \"Boss\""), 1);
  (void)sell;
}

TEST_F(LabelFitTest, TextHiddenBehindAnotherLabelsBackdropIsNotAnOverlap) {
  Warnings w;
  UICamera* root = Root("Root", 0);
  GameObject* hud = &root->gameObject();
  Text("TeamNo", hud, {0, 380, 0}, 200, 30, "Team 1")->SetDepth(5);
  // A tooltip over the HUD: its backdrop is drawn between the HUD's name and its own text.
  GameObject* tooltip = Node("Tooltip", hud, {0, 380, 0});
  Sprite* back = Add<Sprite>("Back", tooltip, {0, 0, 0}, 640, 130);
  back->SetDepth(30);
  Text("Desc", tooltip, {0, 0, 0}, 600, 40, "Strikes the nearest enemy")->SetDepth(31);
  Frames(2);
  EXPECT_TRUE(w.lines.empty());
  // A see-through backdrop hides nothing.
  back->SetAlpha(0.3f);
  tooltip->transform().SetLocalPosition({0, 378, 0});
  Frames(2);
  EXPECT_EQ(w.Count("labels overlap: Root/TeamNo \"Team 1\" and Root/Tooltip/Desc"), 1);
}

TEST_F(LabelFitTest, ClippedAwayTextIsNotAnOverlap) {
  Warnings w;
  UICamera* root = Root("Root", 0);
  GameObject* view = Node("View", &root->gameObject());
  auto* panel = view->AddComponent<Panel>();
  panel->SetClipping(Clipping::SoftClip);
  panel->SetClipRegion(0, 0, 300, 100);
  GameObject* grid = Node("Grid", view);
  // Two cells' names meet only far below the clip region.
  Text("Name", Node("Cell0", grid, {0, -400, 0}), {0, 0, 0}, 200, 40, "Aria");
  Text("Name", Node("Cell1", grid, {10, -405, 0}), {0, 0, 0}, 200, 40, "Bern");
  Frames(2);
  EXPECT_TRUE(w.lines.empty());
}

}  // namespace
}  // namespace engine::ui
