// The recycling grid under a scroll view on a clipping panel: which places get cells, what the
// cells are told, how cells are reused when the view scrolls, and the list's extent.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ui/UIReuseableGrid.h"
#include "engine/application/Engine.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

using engine::GameObject;
using engine::Value;
using engine::Vec2;

namespace {

// What the cells were told, in order: "index:text" for data, "index:blank" for "SetBlank".
struct TellLog {
  std::vector<std::string> lines;
};

// A list cell: records the data it is told, with the place it sits at.
class TestCell : public engine::Component {
  ENGINE_COMPONENT(TestCell, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TestCell>& b) {
    b.Method("SetRow", &TestCell::SetRow);
    b.Method("SetBlank", &TestCell::SetBlank);
  }
  TellLog* log = nullptr;
  std::string shown;
  int told = 0;
  void SetRow(const Value& v) {
    shown = v.AsText();
    ++told;
    if (log) log->lines.push_back(shown);
  }
  void SetBlank() {
    shown = "blank";
    ++told;
    if (log) log->lines.push_back("blank");
  }
};

// Runs a function in its Update (to act inside a frame).
class InFrame : public engine::Component {
  ENGINE_COMPONENT(InFrame, engine::Component)
 public:
  std::function<void()> fn;

 protected:
  void Update() override {
    if (fn) std::exchange(fn, nullptr)();
  }
};

std::vector<Value> Rows(int n) {
  std::vector<Value> rows;
  for (int i = 0; i < n; ++i) rows.emplace_back("row" + std::to_string(i));
  return rows;
}

class GridTest : public ::testing::Test {
 protected:
  // A view 500 x 300 whose clip rectangle is centred on its origin, rows of 5 cells of 100.
  GridTest() {
    GameObject* view = GameObject::Create("View");
    panel = view->AddComponent<engine::ui::Panel>();
    panel->SetClipping(engine::ui::Clipping::SoftClip);
    panel->SetClipRegion(0, 0, 500, 300);
    scroll = view->AddComponent<engine::ui::ScrollView>();
    scroll->restrictWithinPanel = false;
    GameObject* g = GameObject::Create("Grid", view);
    g->transform().SetLocalPosition({-200, 100, 0});
    grid = g->AddComponent<UIReuseableGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 100;
    grid->maxPerLine = 5;
  }

  UIReuseableGrid::CellTemplate Template() {
    return [this](GameObject& parent) {
      ++made;
      GameObject* cell = GameObject::Create("Cell", &parent);
      cell->AddComponent<engine::ui::Widget>()->SetSize(100, 100);
      cell->AddComponent<TestCell>()->log = &log;
      return cell;
    };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
  }
  // Scrolls the content so that the list has moved up by `distance` from its start.
  void ScrollTo(float distance) {
    const float now = -panel->clipOffset().y;
    scroll->MoveRelative({0, distance - now});
  }
  std::set<int> Shown() const {
    std::set<int> out;
    for (const auto& [i, cell] : grid->activeCells())
      if (cell && cell->activeSelf()) out.insert(i);
    return out;
  }
  static std::set<int> Range(int from, int to) {
    std::set<int> out;
    for (int i = from; i < to; ++i) out.insert(i);
    return out;
  }
  TestCell* Cell(int index) const {
    GameObject* o = grid->ActiveCell(index);
    return o ? o->GetComponent<TestCell>() : nullptr;
  }

  engine::Engine engine;
  engine::ui::Panel* panel = nullptr;
  engine::ui::ScrollView* scroll = nullptr;
  UIReuseableGrid* grid = nullptr;
  TellLog log;
  int made = 0;
};

TEST_F(GridTest, PlacesAndFarCornerFollowTheArrangement) {
  struct Case {
    engine::ui::Arrangement arrangement;
    int maxPerLine;
    int index;
    Vec2 place;
    int count;
    Vec2 corner;
  };
  using engine::ui::Arrangement;
  const Case cases[] = {
      {Arrangement::Horizontal, 5, 7, {200, -100}, 12, {400, -200}},
      {Arrangement::Horizontal, 5, 4, {400, 0}, 10, {400, -100}},  // a full last line
      {Arrangement::Horizontal, 5, 0, {0, 0}, 3, {400, 0}},        // a short first line reaches the full length
      {Arrangement::Horizontal, 0, 7, {700, 0}, 12, {1100, 0}},
      {Arrangement::Vertical, 5, 7, {100, -200}, 12, {200, -400}},
      {Arrangement::Vertical, 0, 7, {0, -700}, 12, {0, -1100}},
  };
  for (const Case& c : cases) {
    grid->arrangement = c.arrangement;
    grid->maxPerLine = c.maxPerLine;
    EXPECT_EQ(grid->SlotPosition(c.index), c.place) << c.index;
    EXPECT_EQ(grid->LastPosition(c.count), c.corner) << c.count;
  }
}

TEST_F(GridTest, TwelveRowsOfFivePadTheLastLineWithBlanksAndMarkTheFarCorner) {
  grid->SetDataList(Template(), Rows(12), "SetRow", true);
  ASSERT_NE(grid->bottomMarker(), nullptr);
  EXPECT_FALSE(grid->bottomMarker()->activeSelf());
  EXPECT_FALSE(grid->topMarker()->activeSelf());
  EXPECT_EQ(grid->bottomMarker()->transform().localPosition(), engine::Vec3(400, -200, 0));
  EXPECT_TRUE(Shown().empty());  // the window comes with the next frame

  Frames(2);
  EXPECT_EQ(Shown(), Range(0, 15));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Cell(i)->shown, "row" + std::to_string(i));
  for (int i = 12; i < 15; ++i) EXPECT_EQ(Cell(i)->shown, "blank");
  for (int i = 0; i < 15; ++i) {
    // Each told once, and placed by the list grid, not by the toolkit grid's own layout.
    EXPECT_EQ(Cell(i)->told, 1);
    const engine::Vec3 p = grid->ActiveCell(i)->transform().localPosition();
    EXPECT_EQ(Vec2(p.x, p.y), grid->SlotPosition(i)) << i;
  }
  EXPECT_EQ(made, 17);  // 15 places and the two markers

  // The hidden markers give the scroll view the extent of the whole list.
  EXPECT_TRUE(scroll->countHiddenChildren);
}

TEST_F(GridTest, ScrollingReleasesTheLineThatLeftAndTellsOnlyTheLineThatEntered) {
  grid->SetDataList(Template(), Rows(100), "SetRow", true);
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 30));  // lines 0 to 5: the visible three and two more
  const int madeBefore = made;
  log.lines.clear();

  ScrollTo(250);  // line 0 is now one line past the top margin
  Frames(1);
  EXPECT_EQ(Shown(), Range(5, 35));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"row30", "row31", "row32", "row33", "row34"}));
  EXPECT_EQ(made, madeBefore);  // the released cells were reused
  EXPECT_EQ(grid->pooledCount(), 0u);
  for (int i = 5; i < 30; ++i) EXPECT_EQ(Cell(i)->told, 1) << i;

  Frames(3);  // the same window: nobody is told again
  EXPECT_EQ(log.lines.size(), 5u);

  ScrollTo(0);
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 30));
  EXPECT_EQ(Cell(0)->shown, "row0");
}

TEST_F(GridTest, CellsAboveTheWindowStayWhileTheEndOfTheListIsInIt) {
  grid->SetDataList(Template(), Rows(40), "SetRow", true);  // eight lines
  Frames(1);
  ScrollTo(300);
  Frames(1);
  EXPECT_EQ(grid->bottomIndex(), 40);  // the end of the list is in the window
  EXPECT_EQ(Shown(), Range(10, 40));

  ScrollTo(500);
  Frames(1);
  EXPECT_EQ(grid->topIndex(), 20);
  EXPECT_EQ(Shown(), Range(10, 40));  // lines 2 and 3 were not released
}

TEST_F(GridTest, ChangeListDataRetellsShownCellsInPlace) {
  grid->SetDataList(Template(), Rows(12), "SetRow", true);
  Frames(1);
  const engine::Vec3 corner = grid->bottomMarker()->transform().localPosition();

  std::vector<Value> shorter;
  for (int i = 0; i < 8; ++i) shorter.emplace_back("new" + std::to_string(i));
  grid->ChangeListData(shorter);
  EXPECT_EQ(Shown(), Range(0, 15));  // the cells past the new end stay shown...
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Cell(i)->shown, "new" + std::to_string(i));
  for (int i = 8; i < 15; ++i) EXPECT_EQ(Cell(i)->shown, "blank") << i;  // ...told "SetBlank"
  // ...and the extent keeps the old length.
  EXPECT_EQ(grid->bottomMarker()->transform().localPosition(), corner);
  Frames(2);
  EXPECT_EQ(Shown(), Range(0, 15));
}

TEST_F(GridTest, ChangeListDataWithALongerListShowsTheNewCellsWhenTheWindowGrows) {
  grid->SetDataList(Template(), Rows(3), "SetRow", true);
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 5));
  EXPECT_EQ(Cell(3)->shown, "blank");

  grid->ChangeListData(Rows(12));
  EXPECT_EQ(Cell(3)->shown, "row3");  // told at once
  EXPECT_EQ(Cell(5), nullptr);
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 15));
  EXPECT_EQ(Cell(11)->shown, "row11");
  EXPECT_EQ(Cell(12)->shown, "blank");
}

TEST_F(GridTest, AnEmptyListPoolsEveryCellAndStillResetsTheScrollView) {
  grid->SetDataList(Template(), Rows(12), "SetRow", true);
  Frames(1);
  ScrollTo(120);
  grid->SetDataList(Template(), {}, "SetRow", true);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(grid->pooledCount(), 17u);
  for (engine::GameObject* child : grid->transform().children()) EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(grid->bottomMarker(), nullptr);
  EXPECT_EQ(panel->clipOffset(), Vec2(0, 0));  // back at its start
  EXPECT_EQ(scroll->transform().localPosition(), engine::Vec3(0, 0, 0));
  Frames(2);
  EXPECT_TRUE(Shown().empty());

  // The next list reuses the pooled cells.
  grid->SetDataList(Template(), Rows(4), "SetRow", true);
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 5));
  EXPECT_EQ(made, 17);
}

TEST_F(GridTest, PurgeCacheDestroysEveryCellAndASameFrameRebuildMakesFreshOnes) {
  grid->SetDataList(Template(), Rows(12), "SetRow", true);
  Frames(1);
  grid->SetDataList(Template(), Rows(2), "SetRow", true);  // a shorter list leaves cells in the pool
  Frames(1);
  ASSERT_EQ(grid->pooledCount(), 10u);

  // Purge and rebuild inside one frame: the cells being destroyed must not be reused.
  auto* runner = GameObject::Create("Runner")->AddComponent<InFrame>();
  runner->fn = [&] {
    grid->PurgeCache();
    grid->SetDataList(Template(), Rows(12), "SetRow", true);
  };
  const int madeBefore = made;
  Frames(1);  // the purge and rebuild; the purged cells go at the end of it
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 15));
  for (int i = 0; i < 15; ++i) ASSERT_NE(Cell(i), nullptr) << i;
  EXPECT_EQ(Cell(0)->shown, "row0");
  EXPECT_EQ(made - madeBefore, 17);
  EXPECT_EQ(grid->transform().childCount(), 17u);
}

TEST_F(GridTest, CellsThatAnswerNothingAndListsWithoutAClippingPanelAreHarmless) {
  grid->SetDataList([](GameObject& parent) { return GameObject::Create("Plain", &parent); }, Rows(7), "SetRow", false);
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 10));

  panel->SetClipping(engine::ui::Clipping::None);  // no clipping panel: no window
  grid->SetDataList(Template(), Rows(7), "SetRow", false);
  Frames(2);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(GridTest, AZeroCellSizeShowsNothingAndTheNextGoodFrameRecovers) {
  grid->cellHeight = 0;
  grid->SetDataList(Template(), Rows(12), "SetRow", true);
  Frames(2);
  EXPECT_TRUE(Shown().empty());
  grid->cellHeight = 100;
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 15));
}

TEST_F(GridTest, TheHiddenMarkersLetTheScrollViewReachTheEndOfTheList) {
  scroll->restrictWithinPanel = true;
  grid->SetDataList(Template(), Rows(100), "SetRow", true);  // 20 lines, 2,000 units
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 30));

  scroll->MoveRelative({0, 5000});  // far past the end; the view pulls back to the last line
  scroll->RestrictWithinBounds(true);
  EXPECT_FLOAT_EQ(-panel->clipOffset().y, 1700.0f);
  Frames(1);
  EXPECT_EQ(Shown(), Range(80, 100));
  EXPECT_EQ(Cell(99)->shown, "row99");

  grid->SetDataList(Template(), Rows(100), "SetRow", true);  // the reset flag: back to the top
  EXPECT_FLOAT_EQ(panel->clipOffset().y, 0.0f);
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 30));
}

TEST_F(GridTest, AWindowFarPastTheEndShowsNoPlaceBeforeTheListsStart) {
  // The first column under the clip centre, times the cells per column, does not fit in 32
  // bits (524352 x 8191 = 2^32 - 64): the window lies past the end and shows nothing.
  panel->SetClipRegion(524352, 0, 300, 500);
  grid->arrangement = engine::ui::Arrangement::Vertical;
  grid->cellWidth = 1;
  grid->maxPerLine = 8191;
  grid->SetDataList(Template(), Rows(12), "SetRow", false);
  Frames(1);
  EXPECT_TRUE(grid->activeCells().empty());
  EXPECT_EQ(grid->topIndex(), 8191);
  EXPECT_EQ(grid->bottomIndex(), 8191);
  EXPECT_EQ(made, 2);  // the two markers only
}

TEST_F(GridTest, VerticalArrangementScrollsSideways) {
  panel->SetClipRegion(0, 0, 300, 500);
  scroll->movement = engine::ui::Movement::Horizontal;
  grid->arrangement = engine::ui::Arrangement::Vertical;
  grid->SetDataList(Template(), Rows(50), "SetRow", true);  // columns of five
  Frames(1);
  EXPECT_EQ(Shown(), Range(0, 25));  // columns 0 to 4: the visible three and two more

  scroll->MoveRelative({-250, 0});  // the content slides left by two and a half columns
  Frames(1);
  EXPECT_EQ(Shown(), Range(10, 35));
}

}  // namespace

// A grid made in its own scroll view measures the view by its two markers, not by each pooled
// cell: the bounds must be those of every widget under the view, whatever the list and the
// scroll, with another widget of the view beside the list counted too.
TEST(GridViewBoundsTest, TheMarkersGiveTheBoundsOfEveryWidgetUnderTheView) {
  engine::Engine engine;
  GameObject* parent = GameObject::Create("Page");
  engine::ui::ScrollView* scroll = nullptr;
  UIReuseableGrid* grid = UIReuseableGrid::MakeInScrollView(*parent, "View", "Grid",
                                                            {{0, 0, 0}, 500, 300, 1, {-200, 100, 0}, 5, 100, 100},
                                                            &scroll);
  ASSERT_TRUE(scroll && scroll->contentBounds);
  GameObject* header = GameObject::Create("Header", &scroll->gameObject());
  header->transform().SetLocalPosition({400, 300, 0});
  header->AddComponent<engine::ui::Widget>()->SetSize(40, 20);
  const auto cells = [](GameObject& p) {
    GameObject* cell = GameObject::Create("Cell", &p);
    cell->AddComponent<engine::ui::Widget>()->SetSize(90, 80);
    GameObject* mark = GameObject::Create("Mark", cell);
    mark->transform().SetLocalPosition({30, 30, 0});
    mark->AddComponent<engine::ui::Widget>()->SetSize(20, 20);
    mark->SetActive(false);
    cell->AddComponent<TestCell>();
    return cell;
  };
  const auto walked = [&] {
    engine::ui::ScrollView::Extent e;
    engine::ui::ScrollView::AddWidgetBounds(scroll->gameObject(), true, e);
    return e.rect();
  };
  struct Step {
    int rows;
    float scrolled;
  };
  for (const Step step : {Step{100, 0}, Step{100, 1200}, Step{7, 0}, Step{0, 0}, Step{33, 400}}) {
    SCOPED_TRACE(step.rows);
    grid->SetDataList(cells, Rows(step.rows), "SetRow", true);
    scroll->MoveRelative({0, step.scrolled});
    for (int i = 0; i < 2; ++i) engine.Step(1.0 / 60.0);
    engine::render::Rect bounds;
    ASSERT_TRUE(scroll->ContentBounds(bounds));
    EXPECT_EQ(bounds, walked());
  }
}
