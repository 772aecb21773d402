// The recycling list grid of the client's long lists (heroes, items, rankings, mail, reward
// tables): it holds any number of data objects but keeps cells only for the places inside the
// visible window of its scroll view, and reuses the cells that scroll out. It uses the toolkit
// grid's layout settings (arrangement, cell size, maxPerLine) but places its cells itself.
//
// Layout it expects: the grid's object directly under a ScrollView on a clipping Panel whose
// clip region is centred on the panel's origin, with the grid placed so that its first cell
// sits at the clip rectangle's top edge (horizontal arrangement) or left edge (vertical): the
// window is read from the clip rectangle's centre as the distance scrolled.
//
// Cell contract: a cell's object binds the set method named in SetDataList with one argument
// (its data object, an engine::Value: a text, a number, an object or a JSON document such as
// an array of fields) and "SetBlank" with none (a padded place past the end of the data). A
// cell that binds neither simply shows no change. Cells are told only when they enter the
// window, and again by ChangeListData.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Grid.h"

namespace engine::ui {
class ScrollView;
}

class UIReuseableGrid : public engine::ui::Grid {
  ENGINE_COMPONENT(UIReuseableGrid, engine::ui::Grid)
 public:
  static void Bind(engine::ClassBinder<UIReuseableGrid>&) {}

  // Makes one cell as a child of the given parent (the grid's object) and returns it. The
  // grid hides it, places it and owns it from then on.
  using CellTemplate = std::function<engine::GameObject*(engine::GameObject& parent)>;

  // Shows a new list from its start: every existing cell goes back to the pool, the two hidden
  // markers give the scroll view the extent of the whole list, and with `reset` the scroll
  // view under which the grid sits goes back to its start (also for an empty list).
  void SetDataList(CellTemplate prefab, const std::vector<engine::Value>& list, const std::string& setMethod,
                   bool reset);
  // Replaces the data in place and tells the shown cells again (the set method, or "SetBlank"
  // past the new end), keeping the scroll position and the list's extent.
  void ChangeListData(const std::vector<engine::Value>& list);
  // Hides every cell, pools it and forgets the data.
  void ClearDataList();
  // Destroys every cell, pooled or shown. Callers rebuild with SetDataList afterwards.
  void PurgeCache();

  // The layout above in one call: a vertical ScrollView named `viewName` at `viewPosition` under
  // `parent`, on a soft-clipping Panel of `clipWidth` x `clipHeight` at `depth`, holding the grid
  // object `gridName` at `gridPosition`, laid out horizontally `perLine` cells of `cellWidth` x
  // `cellHeight` to a line. Returns the grid; `scroll`, when given, receives the scroll view.
  struct ScrollLayout {
    engine::Vec3 viewPosition;
    float clipWidth = 0;
    float clipHeight = 0;
    int depth = 0;
    engine::Vec3 gridPosition;
    int perLine = 1;
    float cellWidth = 0;
    float cellHeight = 0;
  };
  static UIReuseableGrid* MakeInScrollView(engine::GameObject& parent, const char* viewName, const char* gridName,
                                           const ScrollLayout& layout, engine::ui::ScrollView** scroll = nullptr);

  // The toolkit grid's own layout does nothing here: cells are placed only by this component.
  void Reposition() override;

  // Read-only views for callers and tests.
  const std::vector<engine::Value>& dataList() const { return m_objDataList; }
  // The shown cells by data index.
  const std::map<int, engine::Ref<engine::GameObject>>& activeCells() const { return m_activeObj; }
  // The shown cell of a data index, or null.
  engine::GameObject* ActiveCell(int index) const;
  std::size_t pooledCount() const { return m_objPool.size(); }
  int topIndex() const { return m_nTopIndex; }
  int bottomIndex() const { return m_nBottomIndex; }
  engine::GameObject* topMarker() const { return m_objTop.Get(); }
  engine::GameObject* bottomMarker() const { return m_objBottom.Get(); }
  const std::string& setMethod() const { return m_strSetMethod; }

  // Local position of the cell of a data index (the cell's depth coordinate is kept).
  engine::Vec2 SlotPosition(int index) const { return CellPosition(index); }
  // Local position of the far-corner marker for a list of `count` data objects.
  engine::Vec2 LastPosition(int count) const;
  // The bounds of the scroll view `view` that holds this grid, with the inactive widgets: the
  // grid's part is its two markers, which reach from the first place to the far corner (every
  // cell, shown or pooled, lies between them and has their shape), so the pooled cells are not
  // measured one by one; the view's other children are measured as they are. False when the
  // view has no widgets.
  bool ViewBounds(const engine::GameObject& view, engine::render::Rect& out) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::GameObject* PopSlot();
  void PushSlot(engine::GameObject* slot);
  engine::GameObject* GetListSlot();
  void SetSlotPosition(engine::GameObject* slot, int index);
  void SetLastPosition(engine::GameObject* slot, int count);
  void UpdateVisibility();
  // Tells a shown cell its data, or "SetBlank" past the end of the data.
  void TellSlot(engine::GameObject* slot, int index);

  std::map<int, engine::Ref<engine::GameObject>> m_activeObj;  // shown cells by data index
  engine::Ref<engine::GameObject> m_objTop;                    // hidden marker at the first place
  engine::Ref<engine::GameObject> m_objBottom;                 // hidden marker at the far corner
  int m_nTopIndex = 0;                                         // first data index last shown
  int m_nBottomIndex = 0;                                      // end (exclusive) last shown
  std::vector<engine::Ref<engine::GameObject>> m_objPool;      // hidden cells ready for reuse
  std::vector<engine::Value> m_objDataList;
  CellTemplate m_objPrefab;
  std::string m_strSetMethod;
};
