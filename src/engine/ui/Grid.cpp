/*
 * Places an object's children in its local space, in cells of fixed size for Grid and in columns
 * and rows sized by their widgets for Table. Both take their children from the same helper, so
 * filtering and sorting agree. Setting repositionNow asks for one layout at the next LateUpdate,
 * however many changes came before it; Reposition can also be called directly and clears the flag.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <limits>

#include "engine/objects/Transform.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {
// Children being destroyed are left out so that they hold no cell. Names compare character by
// character, which puts "item10" before "item2"; equal names keep their child order.
std::vector<GameObject*> Children(const GameObject& o, bool hideInactive, GridSorting sorting) {
  std::vector<GameObject*> out;
  for (GameObject* c : o.transform().children())
    if (!c->IsDestroying() && (!hideInactive || c->activeSelf())) out.push_back(c);
  if (sorting == GridSorting::Alphabetic)
    std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
  return out;
}
}  // namespace

Vec2 Grid::CellPosition(int index) const {
  int line = 0, place = index;
  if (maxPerLine > 0) {
    line = index / maxPerLine;
    place = index % maxPerLine;
  }
  if (arrangement == Arrangement::Horizontal)
    return {cellWidth * static_cast<float>(place), -(cellHeight * static_cast<float>(line))};
  return {cellWidth * static_cast<float>(line), -(cellHeight * static_cast<float>(place))};
}

std::vector<GameObject*> Grid::LaidOutChildren() const { return Children(gameObject(), hideInactive, sorting); }

void Grid::Reposition() {
  // Cleared before the callback runs, so a request made inside onReposition survives until the
  // next LateUpdate.
  repositionNow = false;
  const auto kids = LaidOutChildren();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const Vec2 p = CellPosition(static_cast<int>(i));
    Vec3 lp = kids[i]->transform().localPosition();
    kids[i]->transform().SetLocalPosition({p.x, p.y, lp.z});
  }
  if (onReposition) onReposition();
}

void Grid::Start() {
  if (repositionOnStart) Reposition();
}

void Grid::LateUpdate() {
  if (repositionNow) Reposition();
}

void Table::Reposition() {
  repositionNow = false;
  const auto kids = Children(gameObject(), hideInactive, sorting);
  // Also guards the division below, where cols would be 0 without children.
  if (kids.empty()) return;
  // Bounds of each child's widgets relative to the child's own position, in the table's local
  // units (the ones its children are placed in), whatever the scale above it.
  struct B {
    float l, b, r, t;
  };
  const Transform& table = gameObject().transform();
  std::vector<B> bounds;
  for (GameObject* k : kids) {
    B bb{0, 0, 0, 0};
    // The first widget replaces the zero box instead of joining it, or the child's own origin
    // would always count as covered. A child without widgets keeps a zero size.
    bool any = false;
    const Vec3 origin = k->transform().localPosition();
    for (Widget* w : k->GetComponentsInChildren<Widget>(false)) {
      const render::Rect r = w->WorldRect();
      const Vec3 p0 = table.InverseTransformPoint({r.x, r.y, 0.0f});
      const Vec3 p1 = table.InverseTransformPoint({r.right(), r.top(), 0.0f});
      // min and max put the corners in order again if a negative scale has swapped them.
      const B wb{std::min(p0.x, p1.x) - origin.x, std::min(p0.y, p1.y) - origin.y, std::max(p0.x, p1.x) - origin.x,
                 std::max(p0.y, p1.y) - origin.y};
      if (!any) bb = wb;
      else bb = {std::min(bb.l, wb.l), std::min(bb.b, wb.b), std::max(bb.r, wb.r), std::max(bb.t, wb.t)};
      any = true;
    }
    bounds.push_back(bb);
  }
  const std::size_t cols = columns > 0 ? static_cast<std::size_t>(columns) : kids.size();
  // Rounds up: 7 children in 3 columns need 3 rows, the last one partly filled.
  const std::size_t rows = (kids.size() + cols - 1) / cols;
  std::vector<float> colW(cols, 0.0f), rowH(rows, 0.0f);
  for (std::size_t i = 0; i < kids.size(); ++i) {
    colW[i % cols] = std::max(colW[i % cols], bounds[i].r - bounds[i].l);
    rowH[i / cols] = std::max(rowH[i / cols], bounds[i].t - bounds[i].b);
  }
  float y = 0;
  for (std::size_t row = 0; row < rows; ++row) {
    float x = 0;
    for (std::size_t col = 0; col < cols; ++col) {
      const std::size_t i = row * cols + col;
      if (i >= kids.size()) break;
      // A child whose bounds run from -80 to 80 and from -55 to 55 goes to (80, -55) in the first
      // cell.
      Vec3 lp = kids[i]->transform().localPosition();
      // Top-left of the child's bounds at the cell's top-left.
      kids[i]->transform().SetLocalPosition({x - bounds[i].l, y - bounds[i].t, lp.z});
      x += colW[col] + padding.x;
    }
    y -= rowH[row] + padding.y;
  }
}

void Table::LateUpdate() {
  if (repositionNow) Reposition();
}

}  // namespace engine::ui
