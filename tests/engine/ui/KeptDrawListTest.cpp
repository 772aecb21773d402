// The UI cameras keep their draw order, draw lists and touch lists between frames: after each
// change a game makes to its objects they read what a fresh walk of the objects finds.
#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/objects/FrameCaches.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace engine::ui::testing {
namespace {

// A component that is no widget (as a tween put on a widget's object is).
class Marker : public Component {
  ENGINE_COMPONENT(Marker, Component)
};

class KeptDrawListTest : public UiTest {
 protected:
  // Two roots: an outer one with a panel holding a, b and c (c under b), a nested root with d;
  // a second camera with e.
  KeptDrawListTest() {
    outer = Root("Outer", 1);
    panelObject = GameObject::Create("Panel", &outer->gameObject());
    panel = panelObject->AddComponent<Panel>();
    a = Add("A", panelObject, {-100, 0, 0}, 50, 50);
    b = Add<Label>("B", panelObject, {0, 0, 0}, 50, 50);
    c = Add("C", &b->gameObject(), {100, 0, 0}, 50, 50);
    inner = Root("Inner", 5);
    inner->gameObject().transform().SetParent(&outer->transform(), false);
    d = Add("D", &inner->gameObject(), {0, 100, 0}, 50, 50);
    second = Root("Second", 3);
    e = Add("E", &second->gameObject(), {0, -100, 0}, 50, 50);
    for (Widget* w : {a, static_cast<Widget*>(b), c, d, e}) w->SetTouchable(true);
  }
  ~KeptDrawListTest() override { SetFrameCaches(true); }

  struct Seen {
    std::vector<UICamera*> all, on, order;
    std::vector<std::vector<Widget*>> lists;
    std::vector<Widget*> picks;
    bool operator==(const Seen&) const = default;
  };
  Seen Look() {
    Seen s{UICamera::All(true), UICamera::All(false), UICamera::DrawOrder(), {}, {}};
    for (UICamera* cam : s.all) s.lists.push_back(cam->DrawList());
    for (UICamera* cam : s.all)
      for (Vec2 p : {Vec2{-100, 0}, Vec2{0, 0}, Vec2{100, 0}, Vec2{0, 100}, Vec2{0, -100}})
        s.picks.push_back(cam->Pick(p));
    return s;
  }

  // Each change made after a settled frame: the kept lists read what a fresh walk finds, at once
  // and a frame later.
  void ExpectKeptListsReadWhatAFreshWalkFinds(
      const std::vector<std::pair<std::string, std::function<void()>>>& changes) {
    Frames(1);
    for (const auto& [what, change] : changes) {
      Look();
      change();
      for (int frame = 0; frame < 2; ++frame) {
        const Seen kept = Look();
        SetFrameCaches(false);
        const Seen walked = Look();
        SetFrameCaches(true);
        EXPECT_TRUE(kept == walked) << "after " << what << (frame ? ", a frame later" : ", at once");
        Frames(1);
      }
    }
  }

  UICamera *outer, *inner, *second;
  GameObject* panelObject;
  Panel* panel;
  Widget *a, *c, *d, *e;
  Label* b;
};

TEST_F(KeptDrawListTest, EveryChangeOfTheObjectsShowsInTheKeptLists) {
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a widget added",
       [&] {
         Add("F", panelObject, {0, 50, 0}, 20, 20)->SetTouchable(true);
       }},
      {"an object switched off", [&] { b->gameObject().SetActive(false); }},
      {"the object switched on again", [&] { b->gameObject().SetActive(true); }},
      {"a widget disabled", [&] { a->SetEnabled(false); }},
      {"a widget enabled", [&] { a->SetEnabled(true); }},
      {"a widget destroyed", [&] { GameObject::Destroy(&c->gameObject()); }},
      {"reparented to another camera", [&] { a->transform().SetParent(&second->transform(), false); }},
      {"moved among its siblings", [&] { e->transform().SetAsFirstSibling(); }},
      {"a layer left out of the draw mask",
       [&] {
         second->SetDrawMask(~(1u << 7));
         a->gameObject().SetLayer(7);
       }},
      {"the layer back", [&] { a->gameObject().SetLayer(0); }},
      {"a widget's depth", [&] { b->SetDepth(-4); }},
      {"the panel's depth and enabled flag",
       [&] {
         panel->SetDepth(9);
         panel->SetEnabled(false);
       }},
      {"a camera's depth", [&] { second->SetDepth(0); }},
      {"a camera's parent switched off", [&] { outer->gameObject().SetActive(false); }},
      {"a widget switched off under it", [&] { d->gameObject().SetActive(false); }},
      {"the parent switched on again", [&] { outer->gameObject().SetActive(true); }},
      {"the widget back", [&] { d->gameObject().SetActive(true); }},
      {"a camera switched off", [&] { inner->SetEnabled(false); }},
      {"a camera's object switched off", [&] { second->gameObject().SetActive(false); }},
      {"touches taken away", [&] { d->SetTouchable(false); }},
      {"a camera destroyed", [&] { GameObject::Destroy(&second->gameObject()); }},
      {"a camera added",
       [&] {
         Add("G", &Root("Late", 2)->gameObject(), {0, 0, 0}, 20, 20);
       }},
  };
  Frames(1);
  for (const auto& [what, change] : changes) {
    Look();  // the kept lists of the state before
    change();
    Frames(1);
    const Seen kept = Look();
    SetFrameCaches(false);
    const Seen walked = Look();
    SetFrameCaches(true);
    EXPECT_TRUE(kept == walked) << "after " << what;
  }
}

// A walk after a change goes only where the change was and copies the rest from the last walk:
// in a deeper tree, each change below (deep in one branch, a panel or its flag above branches
// that did not change, branches reordered or moved, depths alone) reads what a fresh walk
// finds, at once and after a frame.
TEST_F(KeptDrawListTest, AWalkAfterAChangeReadsWhatAFreshWalkFinds) {
  UICamera* hud = Root("Hud", 2);
  GameObject* branches[3];
  Widget* leaves[3][3];
  for (int i = 0; i < 3; ++i) {
    branches[i] = GameObject::Create("Branch", &hud->gameObject());
    GameObject* mid = GameObject::Create("Mid", branches[i]);
    for (int j = 0; j < 3; ++j) {
      leaves[i][j] = Add("Leaf", j == 0 ? branches[i] : mid, {float(i * 60 - 60), float(j * 60 - 60), 0}, 40, 40);
      leaves[i][j]->SetDepth((i * 3 + j) % 4);
      leaves[i][j]->SetTouchable(true);
    }
  }
  GameObject* deep = &leaves[1][2]->gameObject();
  Panel* above = nullptr;
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a widget added deep in one branch",
       [&] {
         Add("New", deep, {0, 0, 0}, 10, 10)->SetDepth(-1);
       }},
      {"a panel put above branches that did not change",
       [&] {
         above = hud->gameObject().AddComponent<Panel>();
         above->SetDepth(3);
       }},
      {"a panel inside one branch", [&] { branches[2]->AddComponent<Panel>()->SetDepth(-2); }},
      {"the panel above switched off", [&] { above->SetEnabled(false); }},
      {"the panel above switched on", [&] { above->SetEnabled(true); }},
      {"a panel's depth alone", [&] { branches[2]->GetComponent<Panel>()->SetDepth(8); }},
      {"a widget's depth alone", [&] { leaves[0][1]->SetDepth(-5); }},
      {"a component that is no widget on a leaf", [&] { leaves[0][0]->gameObject().AddComponent<Marker>(); }},
      {"then a depth", [&] { leaves[0][0]->SetDepth(9); }},
      {"a branch moved to the front", [&] { branches[2]->transform().SetAsFirstSibling(); }},
      {"a branch moved under another", [&] { branches[0]->transform().SetParent(deep->transform().parent(), false); }},
      {"a branch switched off", [&] { branches[1]->SetActive(false); }},
      {"the branch switched on", [&] { branches[1]->SetActive(true); }},
      {"a widget on a branch's own object, no object made",
       [&] { branches[2]->AddComponent<Widget>()->SetSize(50, 50); }},
      {"then a widget added deep in a branch behind it",
       [&] {
         Add("Deeper", deep, {0, 0, 0}, 10, 10);
       }},
      {"an object without widgets made in front of the branches",
       [&] { GameObject::Create("Empty", &hud->gameObject())->transform().SetAsFirstSibling(); }},
      {"then a widget added in the branch behind it",
       [&] {
         Add("Late", branches[2], {0, 0, 0}, 10, 10);
       }},
      {"then a widget in the empty object",
       [&] {
         Add("Filled", &hud->transform().GetChild(0)->gameObject(), {0, 0, 0}, 10, 10);
       }},
      {"a leaf destroyed and another made",
       [&] {
         GameObject::Destroy(&leaves[2][0]->gameObject());
         Add<Label>("Made", branches[2], {0, 0, 0}, 30, 30);
       }},
      {"a branch destroyed", [&] { GameObject::Destroy(branches[1]); }},
  };
  ExpectKeptListsReadWhatAFreshWalkFinds(changes);
}

// A walk after a change among many siblings (a pool of texts and bars, each with a widget under
// it) copies the unchanged siblings that follow one another in the last walk at once: shown,
// hidden, reordered, moved under another, given or losing a widget, a panel or a depth, made
// and destroyed, one or many at a time, the lists read what a fresh walk finds.
TEST_F(KeptDrawListTest, ChangesAmongManySiblingsReadWhatAFreshWalkFinds) {
  UICamera* hud = Root("Pool", 2);
  std::vector<GameObject*> items;
  for (int i = 0; i < 12; ++i) {
    Widget* w = i % 2 ? Add("Bar", &hud->gameObject(), {float(i * 10 - 60), 0, 0}, 20, 20)
                      : Add<Label>("Text", &hud->gameObject(), {float(i * 10 - 60), 0, 0}, 20, 20);
    w->SetDepth(i % 3);
    w->SetTouchable(true);
    Add("Under", &w->gameObject(), {0, 10, 0}, 10, 10)->SetDepth(1 - i % 2);
    items.push_back(&w->gameObject());
  }
  Panel* made = nullptr;
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"one in the middle hidden", [&] { items[5]->SetActive(false); }},
      {"it shown", [&] { items[5]->SetActive(true); }},
      {"the first and the last hidden", [&] { items[0]->SetActive(false), items[11]->SetActive(false); }},
      {"both shown", [&] { items[0]->SetActive(true), items[11]->SetActive(true); }},
      {"every other one hidden",
       [&] {
         for (std::size_t i = 1; i < items.size(); i += 2) items[i]->SetActive(false);
       }},
      {"all shown",
       [&] {
         for (GameObject* o : items) o->SetActive(true);
       }},
      {"two unchanged ones swapped", [&] { items[7]->transform().SetSiblingIndex(3); }},
      {"one moved to the front", [&] { items[9]->transform().SetAsFirstSibling(); }},
      {"one moved under another", [&] { items[4]->transform().SetParent(&items[8]->transform(), false); }},
      {"a widget added in the middle",
       [&] {
         Add("Added", items[6], {0, 0, 0}, 10, 10)->SetDepth(-1);
       }},
      {"a widget destroyed",
       [&] { GameObject::Destroy(items[2]->transform().GetChild(0)->gameObject().GetComponent<Widget>()); }},
      {"a widget's depth", [&] { items[10]->GetComponent<Widget>()->SetDepth(-3); }},
      {"a panel made on one",
       [&] {
         made = items[3]->AddComponent<Panel>();
         made->SetDepth(2);
       }},
      {"the panel destroyed", [&] { GameObject::Destroy(made); }},
      {"one destroyed and one made at the front",
       [&] {
         GameObject::Destroy(items[1]);
         Add("Front", &hud->gameObject(), {0, 0, 0}, 10, 10)->transform().SetAsFirstSibling();
       }},
  };
  ExpectKeptListsReadWhatAFreshWalkFinds(changes);
}

// After a change, the list of the last walk is kept in its order and the widgets that came are
// merged in: a long run of widgets coming and going among many at a few depths (as health
// bars and damage texts do in a battle), moved, reparented, switched and given new depths,
// reads what a fresh walk finds after each change; so does a list read only after the touch
// list saw two walks of the change.
TEST_F(KeptDrawListTest, WidgetsThatComeAndGoAreOrderedAsAFreshWalkOrdersThem) {
  UICamera* hud = Root("Hud", 4);
  std::vector<GameObject*> holders;
  for (int i = 0; i < 4; ++i) holders.push_back(GameObject::Create("Holder", &hud->gameObject()));
  holders[2]->AddComponent<Panel>()->SetDepth(1);
  std::vector<Widget*> live;
  std::uint32_t seed = 7;
  auto next = [&seed](std::uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  auto add = [&] {
    GameObject* parent = next(3) == 0 && !live.empty() ? &live[next(live.size())]->gameObject() : holders[next(4)];
    Widget* w = next(2) ? Add("Bar", parent, {0, 0, 0}, 20, 20) : Add<Label>("Text", parent, {0, 0, 0}, 20, 20);
    w->SetDepth(static_cast<int>(next(4)));
    live.push_back(w);
  };
  for (int i = 0; i < 30; ++i) add();
  auto gone = [&](Widget* w) {
    std::erase_if(live, [&](Widget* o) {
      for (const GameObject* g = &o->gameObject(); g; g = g->parent())
        if (g == &w->gameObject()) return true;
      return false;
    });
  };
  auto pick = [&] { return live[next(live.size())]; };
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"widgets made", [&] { add(), add(), add(); }},
      {"a widget's object destroyed",
       [&] {
         Widget* w = pick();
         gone(w);
         GameObject::Destroy(&w->gameObject());
       }},
      {"made and destroyed in one frame",
       [&] {
         add();
         Widget* w = pick();
         gone(w);
         GameObject::Destroy(&w->gameObject());
       }},
      {"a widget's depth", [&] { pick()->SetDepth(static_cast<int>(next(5)) - 1); }},
      {"moved among its siblings", [&] { pick()->transform().SetAsFirstSibling(); }},
      {"moved to another holder", [&] { pick()->transform().SetParent(&holders[next(4)]->transform(), false); }},
      {"switched off and a widget made", [&] { pick()->gameObject().SetActive(false), add(); }},
      {"switched on",
       [&] {
         for (Widget* w : live) w->gameObject().SetActive(true);
       }},
      {"a widget disabled and one made under it",
       [&] {
         Widget* w = pick();
         w->SetEnabled(false);
         add();
       }},
      {"a widget made, the touches read, a component that is no widget, the touches read",
       [&] {
         add();
         hud->Pick({0, 0});
         holders[0]->AddComponent<Marker>();
         hud->Pick({0, 0});
       }},
  };
  Frames(1);
  for (int round = 0; round < 6; ++round)
    for (const auto& [what, step] : steps) {
      step();
      Frames(1);
      const std::vector<Widget*> kept = hud->DrawList();
      SetFrameCaches(false);
      const std::vector<Widget*> walked = hud->DrawList();
      SetFrameCaches(true);
      ASSERT_EQ(kept, walked) << "after " << what << " in round " << round;
    }
}

// A component of a class the walks do not look at (a tween, a script) made, switched or gone on
// a widget's object moves the object's structure stamp but not the widgets' one, so no camera
// walks again for it; a widget, panel or camera of any class derived from them, and every change
// of an object, moves both. After each change the kept lists read what a fresh walk finds.
TEST_F(KeptDrawListTest, OnlyChangesTheWalksCanFindMoveTheWidgetsStamp) {
  Marker* marker = nullptr;
  GameObject* holder = &a->gameObject();
  const struct {
    const char* what;
    GameObject* at;  // where the change is
    bool widgets;    // whether the widgets' stamp moves
    std::function<void()> change;
  } changes[] = {
      {"a component that is no widget added", holder, false, [&] { marker = holder->AddComponent<Marker>(); }},
      {"it switched off", holder, false, [&] { marker->SetEnabled(false); }},
      {"it switched on", holder, false, [&] { marker->SetEnabled(true); }},
      {"it destroyed", holder, false, [&] { GameObject::Destroy(marker); }},
      {"a label added", holder, true, [&] { holder->AddComponent<Label>()->SetSize(20, 20); }},
      {"a widget switched off", holder, true, [&] { a->SetEnabled(false); }},
      {"the widget destroyed", holder, true, [&] { GameObject::Destroy(a); }},
      {"the panel switched off", panelObject, true, [&] { panel->SetEnabled(false); }},
      {"a panel added", holder, true, [&] { holder->AddComponent<Panel>()->SetDepth(4); }},
      {"a camera added under the root", holder, true, [&] { holder->AddComponent<UICamera>(); }},
      {"an object switched off", holder, true, [&] { holder->SetActive(false); }},
      {"an object made", holder, true, [&] { GameObject::Create("Made", holder); }},
  };
  Frames(1);
  for (const auto& [what, at, widgets, change] : changes) {
    Look();
    const std::uint64_t structure = at->StructureStamp(), walked = at->WidgetStructureStamp();
    const std::uint64_t rootWalked = outer->gameObject().WidgetStructureStamp();
    change();
    Frames(1);
    EXPECT_NE(at->StructureStamp(), structure) << what;
    EXPECT_EQ(at->WidgetStructureStamp() != walked, widgets) << what;
    EXPECT_EQ(outer->gameObject().WidgetStructureStamp() != rootWalked, widgets) << what;
    const Seen kept = Look();
    SetFrameCaches(false);
    const Seen fresh = Look();
    SetFrameCaches(true);
    EXPECT_TRUE(kept == fresh) << "after " << what;
  }
}

// The kept draw list keeps its version while nothing changes and takes a new one when a widget
// comes, when a depth reorders it, or when other widgets came and went even if the same ones
// came back; a depth that changes nothing in the order, or a component that is no widget,
// keeps it.
TEST_F(KeptDrawListTest, TheKeptListsVersionFollowsItsWidgetsAndTheirOrder) {
  Frames(1);
  std::uint64_t v0 = 0, v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
  outer->KeptDrawList(&v0);
  Frames(3);
  const std::vector<Widget*> before = outer->KeptDrawList(&v1);
  EXPECT_NE(v0, 0u);
  EXPECT_EQ(v0, v1);
  a->SetDepth(5);  // a goes last
  const std::vector<Widget*> reordered = outer->KeptDrawList(&v2);
  EXPECT_NE(v2, v1);
  EXPECT_EQ(reordered.back(), a);
  e->SetDepth(7);  // another camera's widget: this order stays
  outer->KeptDrawList(&v3);
  EXPECT_EQ(v3, v2);
  Widget* f = Add("F", panelObject, {0, 0, 0}, 10, 10);
  const std::vector<Widget*> grown = outer->KeptDrawList(&v4);
  EXPECT_NE(v4, v3);
  EXPECT_EQ(grown.size(), reordered.size() + 1);
  f->gameObject().AddComponent<Marker>();  // the objects change, their widgets do not
  std::uint64_t marked = 0;
  EXPECT_EQ(outer->KeptDrawList(&marked), grown);
  EXPECT_EQ(marked, v4);
  f->SetEnabled(false);
  const std::vector<Widget*> back = outer->KeptDrawList(&v5);
  EXPECT_EQ(back, reordered);
  EXPECT_NE(v5, v4);
  SetFrameCaches(false);
  std::uint64_t off = 1;
  EXPECT_EQ(outer->KeptDrawList(&off), reordered);
  EXPECT_EQ(off, 0u);
}

// A frame that is not drawn lays out the labels of the draw lists: a label's new text takes its
// size in the next frame, whether the list was kept or not.
TEST_F(KeptDrawListTest, UndrawnFramesLayOutTheLabelsOfKeptLists) {
  b->SetOverflow(Overflow::ResizeFreely);
  b->SetText("A");
  Frames(2);
  const int narrow = b->width();
  b->SetText("A much longer text");
  Frames(1);
  EXPECT_GT(b->width(), narrow);
  GameObject* later = GameObject::Create("Later", panelObject);
  auto* added = later->AddComponent<Label>();
  added->SetOverflow(Overflow::ResizeFreely);
  added->SetText("Laid out in the next frame");
  Frames(1);
  EXPECT_GT(added->width(), 100);
}

// When a draw list changes (widgets made before, among and after the others, some destroyed),
// every label in it is still laid out in the undrawn frame, and only labels are: each label's
// new text takes its size in the next frame.
TEST_F(KeptDrawListTest, AChangedListLaysOutEveryLabelInIt) {
  UICamera* hud = Root("Hud", 6);
  std::vector<Label*> labels;
  std::vector<GameObject*> plain;
  auto label = [&](int depth) {
    auto* l = Add<Label>("Text", &hud->gameObject(), {0, 0, 0}, 10, 10);
    l->SetOverflow(Overflow::ResizeFreely);
    l->SetDepth(depth);
    labels.push_back(l);
  };
  auto widget = [&](int depth) {
    Widget* w = Add("Bar", &hud->gameObject(), {0, 0, 0}, 10, 10);
    w->SetDepth(depth);
    plain.push_back(&w->gameObject());
  };
  for (int i = 0; i < 6; ++i) label(i % 3), widget(i % 3);
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"labels and widgets made at every depth", [&] { label(0), widget(1), label(2), widget(-1), label(-1); }},
      {"widgets destroyed", [&] { GameObject::Destroy(plain[0]), GameObject::Destroy(plain[3]); }},
      {"a label destroyed and one made first",
       [&] {
         GameObject::Destroy(&labels[1]->gameObject());
         labels.erase(labels.begin() + 1);
         label(-5);
       }},
      {"many widgets made in front",
       [&] {
         for (int i = 0; i < 12; ++i) widget(-9);
       }},
  };
  std::string text = "A";
  Frames(1);
  for (const auto& [what, step] : steps) {
    std::vector<int> before;
    for (Label* l : labels) before.push_back(l->width());
    step();
    text += " longer";
    for (Label* l : labels) l->SetText(text);
    Frames(1);
    for (std::size_t i = 0; i < labels.size(); ++i)
      EXPECT_GT(labels[i]->width(), i < before.size() ? before[i] : 10) << "label " << i << " after " << what;
  }
}

// Texts that differ in their digits only share one measure; every one of them measures what a
// measure without the cache gives, and a number that gains a digit takes its new width at once.
TEST_F(KeptDrawListTest, NumbersShareAMeasurePerPatternOfDigitsAndNeverAStaleOne) {
  const std::vector<std::string> texts = {"HP  1000 / 5000",
                                          "HP  1 / 5000",
                                          "HP  999 / 5000",
                                          "HP  888 / 5000",
                                          "HP  111 / 5000",
                                          "[ff0000]17[-]",
                                          "[ff0000]11[-]",
                                          "Lv.7",
                                          "Lv.1",
                                          "1/1",
                                          "8/8",
                                          "10%"};
  for (int size : {16, 18, 24}) {
    std::vector<int> cached;
    for (const std::string& t : texts) {
      int w = 0, h = 0;
      render::Fonts::Measure(t, size, w, h);
      cached.push_back(w);
    }
    SetFrameCaches(false);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      int w = 0, h = 0;
      render::Fonts::Measure(texts[i], size, w, h);
      EXPECT_EQ(cached[i], w) << texts[i] << " at " << size;
    }
    SetFrameCaches(true);
  }
  b->SetOverflow(Overflow::ResizeFreely);
  b->SetText("HP  9 / 50");
  Frames(1);
  const int one = b->width();
  b->SetText("HP  10 / 50");
  Frames(1);
  EXPECT_GT(b->width(), one);
  b->SetText("HP  7 / 50");
  Frames(1);
  EXPECT_EQ(b->width(), one);
}

}  // namespace
}  // namespace engine::ui::testing
