// The screen check of laid-out frames: which texts read as keys or show their colour marks, and
// a table of small screens, each with one planted fault (a key, marks drawn as text, an empty
// name box, a label or button cut by the screen's edge, a picture covering part of a text, a
// placeholder sprite, texture or figure), that the check reports once by the object's path,
// beside screens that look right and report nothing.
#include "UiFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/figure/Figure.h"
#include "engine/render/Art.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScreenCheck.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UnescapeMarks.h"

namespace engine::ui {
namespace {

using testing::Warnings;

// Every text is put to both questions, so a row also shows that the other one stays quiet:
// coloured text must not pass for a key, nor a key for a mark.
TEST(ScreenCheckTexts, KeysAndMarksAreToldFromWords) {
  struct Case {
    const char* shown;
    // What each function must answer. "HERO_TYPE" counts as a key even inside a longer text, and
    // so does a numbered placeholder such as "{0}", while "HP_up", "3_000", "MAX" and "{ }" do
    // not.
    bool key, markup;
  } cases[] = {
      {"HERO_TYPE_BEASTKIN", true, false},
      {"Tribe: HERO_TYPE", true, false},
      {"24855d left {0}", true, false},
      {"{1:N0} coins", true, false},
      {"[ff0000]Marrow[-]", false, true},
      {"Kes[ff0000]trel", false, true},
      {"Level up[-]", false, true},
      {"MAX", false, false},
      {"AUTO x2", false, false},
      {"Lv.10 Lobby Warden", false, false},
      {"HP_up", false, false},
      {"[Reset 1]Dawn Lancers", false, false},
      {"{ }", false, false},
      {"3_000", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenCheck::LooksLikeKey(c.shown), c.key) << c.shown;
    EXPECT_EQ(ScreenCheck::ShowsMarkup(c.shown), c.markup) << c.shown;
  }
  // A name escaped for display (a zero-width space after its brackets) still shows its marks.
  EXPECT_TRUE(ScreenCheck::ShowsMarkup(ColorMarks::Escape("[ff0000]Quill[-]")));
  // The order matters: unescaping first gives Strip whole marks to take out, and the text left
  // over shows none.
  EXPECT_FALSE(ScreenCheck::ShowsMarkup(ColorMarks::Strip(UnescapeMarks(ColorMarks::Escape("[ff0000]Q[-]")))));
}

// The helpers are public because the table's builders call them through a ScreenCheckTest
// reference, which protected access from the derived test class would not allow.
class ScreenCheckTest : public testing::UiTest {
 public:
  // The art loaded here decides which names have a picture. The pattern "token_{n}" takes the
  // figure "5003" (token_5003) but not "npc_10" (token_npc_10), and "npc_plain_slab" matches
  // nothing, so those two draw placeholders. EXPECT is used since googletest's ASSERT macros
  // cannot stand in a constructor.
  ScreenCheckTest() {
    EXPECT_TRUE(render::Art::LoadText(R"({"sprites": {
        "name_box": {"kind": "frame", "fill": "#203040"},
        "card": {"kind": "frame", "fill": "#203040"},
        "tile": {"kind": "frame", "fill": "#405060"},
        "bar": {"kind": "bar", "fill": "#40a040"},
        "shade": {"kind": "frame", "fill": "#000000"}},
      "families": [{"pattern": "token_{n}", "kind": "token"}]})",
                                      "test"));
    ScreenCheck::SetEnabled(true);
    ScreenCheck::Reset();
  }
  // The check and the art belong to the process, not to the fixture, so what the constructor set
  // must be undone here or it would reach the tests that run next.
  ~ScreenCheckTest() override {
    ScreenCheck::SetEnabled(false);
    ScreenCheck::Reset();
    render::Art::Reset();
  }
  GameObject* Node(const char* name, GameObject* parent, Vec3 pos = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(pos);
    return o;
  }
  // The default depth of 5 puts a text over a picture, whose default is 1. Cases about covering
  // reverse this by giving the text 1 and the picture 6 or more.
  Label* Text(const char* name, GameObject* parent, Vec3 pos, int w, int h, const std::string& text, int depth = 5) {
    Label* l = Add<Label>(name, parent, pos, w, h);
    l->SetFontSize(24);
    l->SetAlignment(TextAlign::Center);
    l->SetDepth(depth);
    l->SetText(text);
    return l;
  }
  // Leaves the texture unnamed; the overload with a sprite name makes a Sprite instead.
  Texture* Picture(const char* name, GameObject* parent, Vec3 pos, int w, int h) {
    return Add<Texture>(name, parent, pos, w, h);
  }
  Sprite* Picture(const char* name, GameObject* parent, Vec3 pos, int w, int h, const char* sprite, int depth = 1) {
    Sprite* s = Add<Sprite>(name, parent, pos, w, h);
    s->SetSpriteName(sprite);
    s->SetDepth(depth);
    return s;
  }
};

// Each screen is built under its own root "Screen"; `warning` is the one line the check gives
// ("" for a screen that looks right).
struct Planted {
  const char* what;
  std::function<void(ScreenCheckTest&, GameObject&)> build;
  // Compared whole with what follows "screen check: " in the log. It must not be null, as the test
  // reads its first character to tell the two kinds of case apart.
  const char* warning;
};

TEST_F(ScreenCheckTest, EachPlantedFaultIsReportedOnceByItsPath) {
  using T = ScreenCheckTest;
  const Planted cases[] = {
      {"a key drawn as text",
       [](T& t, GameObject& r) {
         t.Text("Type", &r, {0, 0, 0}, 300, 40, "HERO_TYPE_BEASTKIN");
       },
       "key: Screen/Type \"HERO_TYPE_BEASTKIN\""},
      {"an unfilled placeholder",
       [](T& t, GameObject& r) {
         t.Text("Left", &r, {0, 0, 0}, 300, 40, "{0}d left");
       },
       "key: Screen/Left \"{0}d left\""},
      {"a name shown with its marks as typed",
       [](T& t, GameObject& r) {
         // SetPlayerText shows the marks as typed. The same string given to SetText further down
         // is drawn as coloured text and reports nothing.
         t.Text("Name", &r, {0, 0, 0}, 300, 40, "")->SetPlayerText("[ff0000]Marrow[-]");
       },
       "markup: Screen/Name \"[ff0000]Marrow[-]\""},
      {"an empty name box",
       [](T& t, GameObject& r) {
         GameObject* tile = t.Node("Tile", &r);
         // The box and the label are siblings at one place, 300 by 50 around 280 by 40; the report
         // names the label, not the box.
         t.Picture("Box", tile, {0, 0, 0}, 300, 50, "name_box");
         t.Text("Name", tile, {0, 0, 0}, 280, 40, "");
       },
       "empty: Screen/Tile/Name"},
      {"a label cut by the screen's right edge",
       [](T& t, GameObject& r) {
         // The screen is 720 units wide about 0, so its right edge is at 360; this label spans 230
         // to 430.
         t.Text("Door", &r, {330, 0, 0}, 200, 40, "Lost lands");
       },
       "off screen: Screen/Door \"Lost lands\""},
      {"a button cut by the screen's left edge",
       [](T& t, GameObject& r) {
         // Spans -440 to -280 across the left edge at -360. Being touchable makes it a button
         // here; the untouchable "Window" of a later case also crosses an edge and is not
         // reported.
         t.Picture("Raid", &r, {-360, 0, 0}, 160, 80, "tile")->SetTouchable(true);
       },
       "off screen: Screen/Raid"},
      {"a tile drawn over part of a text",
       [](T& t, GameObject& r) {
         t.Text("Line", &r, {0, 0, 0}, 400, 40, "Buy three to get a fourth", 1);
         // Covers x 70 to 170 of a label that spans -200 to 200.
         t.Picture("Tile", &r, {120, 0, 0}, 100, 100, "tile", 6);
       },
       "covered: Screen/Line \"Buy three to get a fourth\" under Screen/Tile"},
      {"a faded shade drawn over a whole text",
       [](T& t, GameObject& r) {
         t.Text("Notice", &r, {0, 0, 0}, 300, 40, "Tap to claim", 1);
         t.Picture("Dim", &r, {0, 0, 0}, 360, 120, "shade", 6)->SetColor({0, 0, 0, 0.5f});
       },
       "covered: Screen/Notice \"Tap to claim\" under Screen/Dim"},
      {"a faded shade drawn over part of a text",
       [](T& t, GameObject& r) {
         t.Text("Line", &r, {0, 0, 0}, 400, 40, "Buy three to get a fourth", 1);
         // At 0.4 alpha this dark shade is still reported, while the one at 0.15 further down is
         // faint enough to pass.
         t.Picture("Dim", &r, {150, 0, 0}, 200, 120, "shade", 6)->SetColor({0.1f, 0.1f, 0.15f, 0.4f});
       },
       "covered: Screen/Line \"Buy three to get a fourth\" under Screen/Dim"},
      {"a sprite with no picture",
       [](T& t, GameObject& r) {
         t.Picture("Guide", &r, {0, 0, 0}, 220, 320, "npc_plain_slab");
       },
       "placeholder: Screen/Guide \"npc_plain_slab\""},
      {"a texture with no picture",
       [](T& t, GameObject& r) {
         Texture* map = t.Picture("Map", &r, {0, 0, 0}, 600, 500);
         map->SetTextureName("region_map");
       },
       "placeholder: Screen/Map \"region_map\""},
      {"a figure with no token picture",
       [](T&, GameObject& r) {
         GameObject* npc = GameObject::Create("NPC", &r);
         npc->AddComponent<figure::Figure>()->shortName = "npc_10";
       },
       "placeholder: Screen/NPC \"token_npc_10\""},
      {"words, numbers and coloured text",
       [](T& t, GameObject& r) {
         t.Text("Level", &r, {0, 200, 0}, 300, 40, "Lv.10 MAX");
         t.Text("Name", &r, {0, 100, 0}, 300, 40, "[ff0000]Marrow[-]");
         t.Text("Tab", &r, {0, 0, 0}, 300, 40, "[Reset 1]Dawn Lancers");
         t.Picture("Bar", &r, {0, -100, 0}, 300, 30, "bar");
         GameObject* hero = GameObject::Create("Hero", &r);
         hero->AddComponent<figure::Figure>()->shortName = "5003";
       },
       ""},
      {"an empty label with no box, and a box whose text is set",
       [](T& t, GameObject& r) {
         t.Text("Count", &r, {0, 200, 0}, 100, 40, "");
         GameObject* tile = t.Node("Tile", &r);
         t.Picture("Box", tile, {0, 0, 0}, 300, 50, "name_box");
         t.Text("Name", tile, {0, 0, 0}, 280, 40, "Collab hero box");
       },
       ""},
      {"a popup's window over the screen under its shade",
       [](T& t, GameObject& r) {
         t.Text("Header", &r, {0, 300, 0}, 400, 40, "Lv.25 Guild Keeper", 1);
         t.Picture("Shade", &r, {0, 0, 0}, 720, 1280, "shade", 10)->SetAlpha(0.6f);
         // Spans x -150 to 350 and so covers part of the header (-200 to 200), yet nothing is
         // expected, because the shade just below it fills the whole screen.
         t.Picture("Window", &r, {100, 300, 0}, 500, 400, "card", 11);
       },
       ""},
      {"a glow and a faint shade over texts, a cell's own dim, and a popup's shade over the texts behind",
       [](T& t, GameObject& r) {
         t.Text("Title", &r, {0, 400, 0}, 400, 40, "Beginner Draw", 1);
         // As strong as the reported "Dim" shades or nearly so, but a light colour, which passes
         // as a glow.
         t.Picture("Glow", &r, {0, 400, 0}, 300, 60, "shade", 6)->SetColor({1, 0.9f, 0.5f, 0.5f});
         t.Text("Name", &r, {0, 300, 0}, 400, 40, "Golden Package", 1);
         t.Picture("Touch", &r, {0, 300, 0}, 300, 60, "shade", 6)->SetColor({0, 0, 0, 0.15f});
         GameObject* cell = t.Node("Hero", &r, {0, 200, 0});
         t.Text("Level", t.Node("Body", cell), {0, 0, 0}, 100, 30, "Lv.1", 1);
         // The same half-black as the reported shade over "Notice", but it dims a text of its own
         // cell, "Hero".
         t.Picture("Dim", cell, {0, 0, 0}, 120, 120, "shade", 6)->SetColor({0, 0, 0, 0.5f});
         t.Text("Set", &r, {0, 0, 0}, 300, 40, "Set 4", 1);
         // A shade need not reach the edges to count as a popup's: 680 by 1080 of 720 by 1280 lies
         // over all the texts above.
         t.Picture("Shade", &r, {0, 0, 0}, 680, 1080, "shade", 10)->SetColor({0, 0, 0, 0.5f});
       },
       ""},
      {"an inner popup's window over part of the screen's texts, with no shade",
       [](T& t, GameObject& r) {
         t.Text("Record", &r, {0, 100, 0}, 600, 40, "Season : 0W 0L 0D", 1);
         // Covers "Record" from x -50 on, with no shade below. Its size sets it apart from the
         // small tile that is reported over "Line".
         t.Picture("Window", &r, {200, 0, 0}, 500, 600, "card", 11);
         t.Picture("Row", &r, {200, 100, 0}, 480, 90, "tile", 12);
       },
       ""},
      {"a panel parked wholly off the screen, and rows clipped by their scroll panel",
       [](T& t, GameObject& r) {
         // Spans 800 to 1000, wholly past the edge at 360, so it counts as parked rather than cut.
         t.Text("Parked", &r, {900, 0, 0}, 200, 40, "Story");
         GameObject* view = t.Node("View", &r);
         auto* panel = view->AddComponent<Panel>();
         panel->SetClipping(Clipping::SoftClip);
         // The region is given by centre and size: x -200 to 200, y -100 to 100. "Row" (y 90 to
         // 130) is cut by its top, and "Wide" (x 110 to 490) is clipped before it reaches the
         // screen's edge.
         panel->SetClipRegion(0, 0, 400, 200);
         t.Text("Row", view, {0, 110, 0}, 380, 40, "Lv.1 Aria");
         t.Text("Wide", view, {300, 0, 0}, 380, 40, "Lv.12 Celia");
       },
       ""},
  };
  for (const Planted& c : cases) {
    SCOPED_TRACE(c.what);
    // Every root here is called "Screen", so paths recur between rows; what was reported for one
    // row must not silence the next.
    ScreenCheck::Reset();
    Warnings w;
    UICamera* root = Root("Screen", 0);
    c.build(*this, root->gameObject());
    // Long enough to outlast the second that a fault must stand. The fault then persists through
    // the remaining frames, so a repeated report would show as a second line.
    Frames(90);
    ShownFrames(2);
    std::vector<std::string> found;
    // Other warnings are skipped, and 14 is the length of "screen check: ".
    for (const std::string& line : w.lines)
      if (line.find("screen check: ") != std::string::npos)
        found.push_back(line.substr(line.find("screen check: ") + 14));
    if (*c.warning) {
      // Must be an ASSERT, as front() on an empty list is undefined; the message guards against
      // the same case.
      ASSERT_EQ(found.size(), 1u) << (found.empty() ? std::string("nothing") : found.front());
      EXPECT_EQ(found.front(), c.warning);
    } else {
      EXPECT_TRUE(found.empty()) << found.front();
    }
    // Takes the whole screen down so that the next row's texts and pictures stand alone.
    GameObject::Destroy(&root->gameObject());
    Frames(1);
  }
}

// A panel that slides in across the edge, and a text waiting for its answer, are not reported:
// only what stays so for a second is.
TEST_F(ScreenCheckTest, PassingStatesAreNotReported) {
  Warnings w;
  UICamera* root = Root("Screen", 0);
  Label* door = Text("Door", &root->gameObject(), {330, 0, 0}, 200, 40, "Lost lands");
  GameObject* tile = Node("Tile", &root->gameObject(), {0, 300, 0});
  Picture("Box", tile, {0, 0, 0}, 300, 50, "name_box");
  Label* name = Text("Name", tile, {0, 0, 0}, 280, 40, "");
  // Less than the second a fault needs. Both faults planted above are ones the table shows to be
  // reported when they stay.
  Frames(30);
  door->transform().SetLocalPosition({0, 0, 0});
  name->SetText("Collab hero box");
  // Runs well past the second, so a fault still being timed after its cure would be reported here.
  Frames(90);
  for (const std::string& line : w.lines) EXPECT_EQ(line.find("screen check"), std::string::npos) << line;
  // Checks off, nothing is looked at.
  ScreenCheck::SetEnabled(false);
  // Back across the edge and held for 90 frames, as in the table's reported case, so the silence
  // comes from the switch alone.
  door->transform().SetLocalPosition({330, 0, 0});
  Frames(90);
  for (const std::string& line : w.lines) EXPECT_EQ(line.find("screen check"), std::string::npos) << line;
}

}  // namespace
}  // namespace engine::ui
