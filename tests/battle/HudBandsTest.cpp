// The bands over the field (the HUD's header and slot bar) that the battle camera frames the
// units between: the HUD keeps which widgets make them up while nothing under it changes, and
// reads their places and sizes at each measure. Every change below gives what a measure
// without kept lists gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/CGameUIManager.h"
#include "battle/hud/StageDropTessarScript.h"
#include "engine/objects/FrameCaches.h"
#include "engine/render/VirtualScreen.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "support/battle/HudScene.h"

namespace {

using engine::GameObject;
using engine::render::Rect;

// Looks only at the direct children and gives the first one with exactly this name, or nullptr
// when there is none, so callers check the result before using it.
GameObject* Part(const GameObject& root, std::string_view name) {
  for (GameObject* child : root.transform().children())
    if (child->name() == name) return child;
  return nullptr;
}

// The defaulted comparison holds only when both rectangles match. No tolerance is added here, so a
// kept measure has to agree with a fresh one in both bands.
struct Bands {
  Rect header, bar;
  bool operator==(const Bands&) const = default;
};

// The shift is relative and in the parent's local space, with positive values going up. Steps use
// it in pairs, such as -300 and then 300, because the test ends by comparing the bands with those
// it began with.
void Shift(GameObject& o, float dy) {
  engine::Vec3 p = o.transform().localPosition();
  p.y += dy;
  o.transform().SetLocalPosition(p);
}

// Reads both bands in one go through the const HUD, so that two results can be compared as a
// whole.
Bands Measure(const CGameUIManager& hud) { return {hud.HeaderRect(), hud.SlotBarRect()}; }

// Runs a list of changes to the widget tree in order and, after each, compares the bands from the
// kept lists with those from a measure made with the frame caches off. The changes add up: a step
// works on what earlier steps made, moved or switched off, so adding, dropping or reordering one
// can break those after it. Steps have to undo each other by the end, when the bands are compared
// with the first ones.
TEST(HudBands, TheHeaderAndSlotBarFollowEveryChangeOfTheirParts) {
  controller_test::HudScene s(controller_test::Stage({{"H1101_5"}}, 1011));
  ASSERT_NE(s.hud, nullptr);
  auto* cam = s.hud->gameObject().GetComponentInChildren<engine::ui::UICamera>(true);
  ASSERT_NE(cam, nullptr);
  GameObject* top = Part(cam->gameObject(), "TopBar");
  GameObject* bottom = Part(cam->gameObject(), "Bottom");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  // These stay null until the step that creates the object runs. The steps capture them by
  // reference, which is how a later step reaches a widget made by an earlier one.
  engine::ui::Widget* tall = nullptr;
  engine::ui::Widget* deep = nullptr;
  engine::ui::Widget* glow = nullptr;
  engine::ui::Widget* halo = nullptr;
  GameObject* made = nullptr;
  // The next line calls back(), which is undefined on an empty vector, so the test stops here if
  // there are no cells.
  ASSERT_FALSE(s.hud->i_dropTessars.empty());
  GameObject* cell = &s.hud->i_dropTessars.back()->gameObject();
  // The steps below leave this cell switched on whatever it was before, so its first state is kept
  // for the end.
  const bool cellShown = cell->activeSelf();
  engine::ui::Widget* face = nullptr;
  engine::ui::Label* note = nullptr;
  // The highest widget of the first hero slot, as its gauges and bars stand.
  engine::ui::Widget* slotBar = nullptr;
  // Takes the enabled widget whose top edge is highest. The comparison is strict, so the first one
  // found wins a tie.
  for (engine::ui::Widget* w :
       bottom->transform().children().front()->GetComponentsInChildren<engine::ui::Widget>(false))
    if (w->enabled() && (!slotBar || w->WorldRect().top() > slotBar->WorldRect().top())) slotBar = w;
  ASSERT_NE(slotBar, nullptr);
  // Later steps grow the height by 900 and set the width to 1 and then 0; these values put the
  // widget back.
  const int slotBarHeight = slotBar->height(), slotBarWidth = slotBar->width();
  const engine::render::VirtualScreen screen = engine::render::CurrentScreen();
  // Taken before any change, as the reference for the last check.
  const Bands start = Measure(*s.hud);
  // With empty bands the comparisons below could agree without testing anything, so both must have
  // some height first.
  EXPECT_GT(start.header.h, 0.0f);
  EXPECT_GT(start.bar.h, 0.0f);

  // One step: the text names it in failure messages and the function carries it out. The flag
  // works one way only: true requires the bands to differ, while false requires nothing and does
  // not say that they stay the same.
  struct Change {
    std::string what;
    std::function<void()> make;
    bool moves;  // whether the bands must differ from the ones before
  };
  // Building the list runs none of the steps. They run one by one in the loop below, with a
  // measure before and after each.
  const std::vector<Change> changes = {
      {"the top bar moved down", [&] { Shift(*top, -300.0f); }, true},
      {"the top bar moved back", [&] { Shift(*top, 300.0f); }, true},
      {"a tall widget added under the slot bar",
       [&] {
         GameObject* o = GameObject::Create("Tall", bottom);
         tall = o->AddComponent<engine::ui::Widget>();
         // The size is chosen to stick out of the bar. The width counts too: a later step sets it
         // to 0 with the height still 1400 and requires the bands to move.
         tall->SetSize(50, 1400);
       },
       true},
      {"its height alone", [&] { tall->SetHeight(10); }, true},
      {"its height back", [&] { tall->SetHeight(1400); }, true},
      {"its width to nothing", [&] { tall->SetWidth(0); }, true},
      {"its width back", [&] { tall->SetWidth(50); }, true},
      {"its pivot to its bottom", [&] { tall->SetPivot(engine::ui::Pivot::Bottom); }, true},
      {"its pivot back", [&] { tall->SetPivot(engine::ui::Pivot::Center); }, true},
      {"the widget moved under its part", [&] { Shift(tall->gameObject(), 100.0f); }, true},
      {"the widget moved back", [&] { Shift(tall->gameObject(), -100.0f); }, true},
      {"the HUD's camera moved", [&] { Shift(cam->gameObject(), 40.0f); }, true},
      {"the HUD's camera moved back", [&] { Shift(cam->gameObject(), -40.0f); }, true},
      {"the widget switched off", [&] { tall->SetEnabled(false); }, true},
      {"the widget on again", [&] { tall->SetEnabled(true); }, true},
      {"a tall widget made deep under the first slot",
       [&] {
         // The widget sits two levels below the slot, under a holder, so that the next steps can
         // switch or move an object between them, and then the slot itself, without touching the
         // widget.
         GameObject* slot = bottom->transform().children().front();
         GameObject* o = GameObject::Create("Deep", GameObject::Create("Holder", slot));
         deep = o->AddComponent<engine::ui::Widget>();
         // The first tall widget is still there with its 1400, so this one needs more height to
         // show beyond it.
         deep->SetSize(50, 1700);
       },
       true},
      {"its holder switched off", [&] { deep->transform().parent()->gameObject().SetActive(false); }, true},
      {"its holder on again", [&] { deep->transform().parent()->gameObject().SetActive(true); }, true},
      {"its holder moved", [&] { Shift(deep->transform().parent()->gameObject(), 200.0f); }, true},
      {"its holder moved back", [&] { Shift(deep->transform().parent()->gameObject(), -200.0f); }, true},
      {"its holder's holder moved", [&] { Shift(deep->transform().parent()->parent()->gameObject(), 200.0f); }, true},
      {"its holder's holder moved back", [&] { Shift(deep->transform().parent()->parent()->gameObject(), -200.0f); },
       true},
      {"it moved under the last slot, staying where it is",
       [&] { deep->transform().SetParent(&bottom->transform().children().back()->transform()); }, false},
      {"it switched off there", [&] { deep->SetEnabled(false); }, true},
      // A change under one slot reads that slot's widgets again; a widget found again keeps
      // its measure only while it stands where it was measured.
      {"a small widget made under the first slot",
       [&] {
         GameObject* o = GameObject::Create("Glow", bottom->transform().children().front());
         glow = o->AddComponent<engine::ui::Widget>();
         // Small enough that the bands need not move. What matters is that the set of widgets
         // under the slot changes.
         glow->SetSize(10, 10);
       },
       false},
      {"it switched off as its slot moved",
       [&] {
         // Both changes belong in one step, with no measure between them: the slot's set of
         // widgets and the places of those that remain change together, so a measure from before
         // the move must not be used again.
         glow->gameObject().SetActive(false);
         Shift(*bottom->transform().children().front(), 1000.0f);
       },
       true},
      {"it on again as its slot moved back",
       [&] {
         // The same pair in reverse: the widget returns in the same step in which the slot goes
         // back by 1000.
         glow->gameObject().SetActive(true);
         Shift(*bottom->transform().children().front(), -1000.0f);
       },
       true},
      {"it destroyed", [&] { GameObject::Destroy(&glow->gameObject()); }, false},
      {"it destroyed", [&] { GameObject::Destroy(&deep->gameObject()); }, false},
      // A widget of the slot's own, as its bars are (the bands need not move with each).
      {"a slot's highest widget grown", [&] { slotBar->SetHeight(slotBarHeight + 900); }, false},
      {"its width to one", [&] { slotBar->SetWidth(1); }, false},
      {"the widget moved far up", [&] { Shift(slotBar->gameObject(), 2000.0f); }, true},
      {"its width to nothing there", [&] { slotBar->SetWidth(0); }, true},
      {"its width back", [&] { slotBar->SetWidth(slotBarWidth); }, true},
      {"the widget moved back", [&] { Shift(slotBar->gameObject(), -2000.0f); }, true},
      {"its height back", [&] { slotBar->SetHeight(slotBarHeight); }, false},
      // A slot's widgets are kept with the switched-off ones: one switched off, changed while
      // off and switched on again reads as it stands.
      {"a tall widget made on the first slot's body",
       [&] {
         engine::Transform* body = bottom->transform().children().front()->transform().Find("Body");
         ASSERT_NE(body, nullptr);
         halo = GameObject::Create("Halo", &body->gameObject())->AddComponent<engine::ui::Widget>();
         // Again taller than the 1400 widget that is still in place, so that switching this one on
         // or off shows in the bands.
         halo->SetSize(50, 1700);
       },
       true},
      {"it switched off", [&] { halo->SetEnabled(false); }, true},
      {"it moved far up while off", [&] { Shift(halo->gameObject(), 2000.0f); }, false},
      {"it switched on there", [&] { halo->SetEnabled(true); }, true},
      {"its object switched off", [&] { halo->gameObject().SetActive(false); }, true},
      {"it moved back and shortened while off",
       [&] {
         // Place and height both change while the object is off, so no move is required yet. The
         // next step switches it on and must show it at the old place with 1500, which is still
         // more than the other widget's 1400.
         Shift(halo->gameObject(), -2000.0f);
         halo->SetHeight(1500);
       },
       false},
      {"its object on again", [&] { halo->gameObject().SetActive(true); }, true},
      {"it destroyed", [&] { GameObject::Destroy(&halo->gameObject()); }, true},
      {"the screen made taller",
       [&] { engine::render::SetCurrentScreen(engine::render::VirtualScreen::For(720, 1600)); }, false},
      {"the screen back", [&] { engine::render::SetCurrentScreen(screen); }, false},
      {"the slot bar's part switched off", [&] { bottom->SetActive(false); }, true},
      {"the part on again", [&] { bottom->SetActive(true); }, true},
      {"the widget destroyed", [&] { GameObject::Destroy(&tall->gameObject()); }, false},
      {"an object made beside the parts", [&] { GameObject::Create("Other", &cam->gameObject()); }, false},
      {"a header part made",
       [&] {
         // The step before made an object at the same level without a widget, and no move was
         // required. This one has a widget 1000 high, and the bands must take it in although it
         // was made after they were first measured.
         GameObject* o = GameObject::Create("RageMode", &cam->gameObject());
         o->AddComponent<engine::ui::Widget>()->SetSize(50, 1000);
         made = o;
       },
       true},
      {"the made part destroyed", [&] { GameObject::Destroy(made); }, false},
      // A label that sizes its box to its text resizes when it is laid out.
      {"a label under the top bar, growing downwards",
       [&] {
         note = GameObject::Create("Note", top)->AddComponent<engine::ui::Label>();
         // With the pivot at the top, extra height moves the lower edge down, which is the edge
         // the next step relies on.
         note->SetPivot(engine::ui::Pivot::Top);
         note->SetSize(200, 20);
         note->SetFontSize(20);
         note->SetOverflow(engine::ui::Overflow::ResizeHeight);
         note->SetText("1");
         // Laid out here so that the box already fits the single line when the loop measures it.
         note->Layout();
       },
       false},
      {"its text laid out on many lines",
       [&] {
         // Sixty line breaks make 61 lines, far more than the starting height of 20 holds. Only
         // the text is set; the new height comes from the layout.
         note->SetText(std::string(60, '\n'));
         note->Layout();
       },
       true},
      {"the label destroyed", [&] { GameObject::Destroy(&note->gameObject()); }, true},
      {"the last bag cell switched off", [&] { cell->SetActive(false); }, false},
      {"a tall widget made under it",
       [&] {
         // Made while the cell is off, so the bands need not change yet. The widget must count
         // once the next step switches the cell on, without being touched itself.
         GameObject* o = GameObject::Create("TallFace", GameObject::Create("Face", cell));
         face = o->AddComponent<engine::ui::Widget>();
         face->SetSize(50, 1500);
       },
       false},
      {"the cell on", [&] { cell->SetActive(true); }, true},
      {"the widget's height", [&] { face->SetHeight(1200); }, true},
      {"the widget moved", [&] { Shift(face->gameObject(), -50.0f); }, true},
      {"the widget's holder off", [&] { face->transform().parent()->gameObject().SetActive(false); }, true},
      {"the holder on", [&] { face->transform().parent()->gameObject().SetActive(true); }, true},
      {"the cell off again", [&] { cell->SetActive(false); }, true},
      {"the cell on again", [&] { cell->SetActive(true); }, true},
      {"the widget destroyed", [&] { GameObject::Destroy(&face->gameObject()); }, false},
      {"the HUD switched off", [&] { s.hud->gameObject().SetActive(false); }, true},
      {"the HUD on again", [&] { s.hud->gameObject().SetActive(true); }, true},
  };
  for (const Change& c : changes) {
    // This measure also comes before the change so that the HUD has lists to keep; without it a
    // stale list could go unnoticed.
    const Bands before = Measure(*s.hud);
    c.make();
    // The first pass measures right after the change and the second one frame later, so both a
    // late update and one that does not last would show.
    for (int frame = 0; frame < 2; ++frame) {
      // Taken before the caches are switched off, so the fresh measure cannot help this one.
      const Bands kept = Measure(*s.hud);
      engine::SetFrameCaches(false);
      const Bands walked = Measure(*s.hud);
      // Switched on again at once, because the next pass and the next step need the kept lists in
      // use.
      engine::SetFrameCaches(true);
      EXPECT_EQ(kept, walked) << c.what << (frame ? ", a frame later" : ", at once");
      if (c.moves) {
        EXPECT_FALSE(kept == before) << c.what;
      }
      // Also runs after the second pass, so the next change starts in a new frame.
      s.Frames(1);
    }
  }
  // Has to come before the last measure, since a cell left on could count in the bands and make
  // them differ from the first ones.
  cell->SetActive(cellShown);
  EXPECT_EQ(Measure(*s.hud), start);
}

}  // namespace
