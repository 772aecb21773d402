// Lays out the children of its object in cells: horizontal arrangement fills rows left to
// right with lines going down, vertical fills columns top to bottom with lines going right;
// maxPerLine cells per line (0 = one endless line). Reposition places them now;
// repositionNow asks for it at the end of the frame. Children can be sorted by name first.
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace engine::ui {

enum class Arrangement { Horizontal, Vertical };
enum class GridSorting { None, Alphabetic };

class Grid : public Component {
  ENGINE_COMPONENT(Grid, Component)
 public:
  static void Bind(ClassBinder<Grid>& b) { b.Method("Reposition", &Grid::Reposition); }

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200.0f, cellHeight = 200.0f;
  int maxPerLine = 0;
  GridSorting sorting = GridSorting::None;
  bool hideInactive = true;    // inactive children take no cell
  bool repositionNow = false;  // lay out at the end of this frame
  bool repositionOnStart = true;
  std::function<void()> onReposition;

  // Position of the cell of an index (the object's own depth coordinate is kept).
  Vec2 CellPosition(int index) const;
  // The children that take cells, in layout order.
  std::vector<GameObject*> LaidOutChildren() const;
  virtual void Reposition();

 protected:
  void Start() override;
  void LateUpdate() override;
};

// Lays out its children in rows of `columns` (0 = one row), each cell as large as the widgets
// of its child, with padding between them; rows go down.
class Table : public Component {
  ENGINE_COMPONENT(Table, Component)
 public:
  static void Bind(ClassBinder<Table>& b) { b.Method("Reposition", &Table::Reposition); }

  int columns = 0;
  Vec2 padding;
  bool hideInactive = true;
  bool repositionNow = false;
  GridSorting sorting = GridSorting::None;
  void Reposition();

 protected:
  void Start() override { Reposition(); }
  void LateUpdate() override;
};

}  // namespace engine::ui
