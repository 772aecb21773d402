/*
 * Reads the clip rectangle of the panel above the grid on each Update, turns it into a range of
 * data indices, and moves cells between the map of shown cells and the pool when that range
 * changes. SetDataList clears the old state, takes two cells as markers and stores the data; the
 * visible cells appear only at a later Update, through UpdateVisibility, PopSlot and TellSlot.
 * Cells are held through Refs and checked before reuse, since outside code may destroy them.
 */
#include "core/ui/UIReuseableGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include "core/base/CommonExtension.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace {

// A Ref can still return an object that is being destroyed this frame, so a null check alone is
// not enough.
bool IsLive(const engine::Ref<engine::GameObject>& ref) {
  engine::GameObject* o = ref.Get();
  return o && !o->IsDestroying();
}

void PlaceAt(engine::GameObject* slot, engine::Vec2 p) {
  const engine::Vec3 lp = slot->transform().localPosition();
  slot->transform().SetLocalPosition({p.x, p.y, lp.z});
}

// The nearest panel above the grid that clips its content.
engine::ui::Panel* ClippingPanelAbove(const engine::GameObject& grid) {
  for (engine::GameObject* o = grid.parent(); o; o = o->parent())
    if (engine::ui::Panel* p = o->GetComponent<engine::ui::Panel>(); p && p->clipping() != engine::ui::Clipping::None)
      return p;
  return nullptr;
}

// floor(a / b) as an int; false when it cannot be one (a cell size of zero, a NaN, a huge value).
bool FloorDiv(float a, float b, int& out) {
  // Written as a negated test so that a NaN divisor fails too. The bound of 1e9 below keeps the
  // cast defined and leaves room for the few lines UpdateVisibility adds.
  if (!(b > 0.0f)) return false;
  const float q = std::floor(a / b);
  if (!std::isfinite(q) || q < -1.0e9f || q > 1.0e9f) return false;
  out = static_cast<int>(q);
  return true;
}

}  // namespace

void UIReuseableGrid::Awake() {
  // Cells are placed only by this component: no start-up layout by the toolkit grid.
  repositionOnStart = false;
}

void UIReuseableGrid::Reposition() { repositionNow = false; }

void UIReuseableGrid::Update() {
  repositionNow = false;
  try {
    UpdateVisibility();
  } catch (const std::exception&) {
    // A window that cannot be computed this frame is tried again on the next one.
  }
}

engine::GameObject* UIReuseableGrid::ActiveCell(int index) const {
  const auto it = m_activeObj.find(index);
  return it == m_activeObj.end() ? nullptr : it->second.Get();
}

engine::Vec2 UIReuseableGrid::LastPosition(int count) const {
  int lastLine = 0, lineLength = count;
  if (maxPerLine > 0) {
    lastLine = count / maxPerLine;
    if (count % maxPerLine == 0) --lastLine;
    lineLength = maxPerLine;
  }
  if (arrangement == engine::ui::Arrangement::Horizontal)
    return {cellWidth * static_cast<float>(lineLength - 1), -(static_cast<float>(lastLine) * cellHeight)};
  return {static_cast<float>(lastLine) * cellWidth, -(cellHeight * static_cast<float>(lineLength - 1))};
}

engine::GameObject* UIReuseableGrid::GetListSlot() {
  if (!m_objPrefab) return nullptr;
  engine::GameObject* slot = m_objPrefab(gameObject());
  if (!slot) return nullptr;
  if (slot->parent() != &gameObject()) slot->transform().SetParent(&transform(), false);
  slot->SetActive(false);
  return slot;
}

// Takes cells from the front of the pool, dropping dead ones, and calls the template only when
// none is left. The cell comes back active, so SetDataList has to hide the two it takes as
// markers. Null means there is no template or it made nothing.
engine::GameObject* UIReuseableGrid::PopSlot() {
  engine::GameObject* slot = nullptr;
  while (!slot && !m_objPool.empty()) {
    engine::Ref<engine::GameObject> first = m_objPool.front();
    m_objPool.erase(m_objPool.begin());
    // A pooled cell destroyed from outside (or by PurgeCache this frame) is not reused.
    if (IsLive(first)) slot = first.Get();
  }
  if (!slot) slot = GetListSlot();
  if (slot) slot->SetActive(true);
  return slot;
}

void UIReuseableGrid::PushSlot(engine::GameObject* slot) {
  if (!slot) return;
  // Parked at the first place, so a hidden cell does not stretch the bounds when ViewBounds has to
  // measure the children one by one.
  SetSlotPosition(slot, 0);
  slot->SetActive(false);
  m_objPool.emplace_back(slot);
}

void UIReuseableGrid::SetSlotPosition(engine::GameObject* slot, int index) {
  if (slot) PlaceAt(slot, CellPosition(index));
}

void UIReuseableGrid::SetLastPosition(engine::GameObject* slot, int count) {
  if (slot) PlaceAt(slot, LastPosition(count));
}

void UIReuseableGrid::TellSlot(engine::GameObject* slot, int index) {
  if (!slot) return;
  if (index >= 0 && index < static_cast<int>(m_objDataList.size())) {
    const engine::Value data = m_objDataList[static_cast<std::size_t>(index)];  // the callee may change the list
    slot->SendMessage(m_strSetMethod, data);
  } else {
    slot->SendMessage("SetBlank");
  }
}

void UIReuseableGrid::ClearDataList() {
  // The pool is rebuilt from the grid's children, not from m_activeObj, so the old markers return
  // to it as well and no cell is pooled twice. The walk is backwards: the last child is the first
  // that PopSlot reuses.
  m_objPool.clear();
  const std::vector<engine::GameObject*> children = transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    engine::GameObject* child = *it;
    if (child->IsDestroying()) continue;  // purged this frame: gone at its end
    child->transform().SetLocalPosition(engine::Vec3::Zero());
    child->SetActive(false);
    m_objPool.emplace_back(child);
  }
  m_objTop.Reset();
  m_objBottom.Reset();
  m_objDataList.clear();
  m_activeObj.clear();
}

void UIReuseableGrid::SetDataList(CellTemplate prefab, const std::vector<engine::Value>& list,
                                  const std::string& setMethod, bool reset) {
  ClearDataList();
  if (!list.empty()) {
    m_objPrefab = std::move(prefab);
    m_strSetMethod = setMethod;
    m_objDataList = list;
    if (engine::GameObject* top = PopSlot()) {
      top->SetActive(false);
      top->transform().SetLocalPosition(engine::Vec3::Zero());
      m_objTop = top;
    }
    if (engine::GameObject* bottom = PopSlot()) {
      bottom->SetActive(false);
      SetLastPosition(bottom, static_cast<int>(m_objDataList.size()));
      m_objBottom = bottom;
    }
    // An empty stored range makes the next UpdateVisibility see a change. Without this, a new list
    // with the same window as the old one would meet the early return there and show no cells.
    m_nTopIndex = 0;
    m_nBottomIndex = 0;
  }
  if (reset) {
    if (engine::GameObject* parent = gameObject().parent()) {
      if (auto* view = parent->GetComponent<engine::ui::ScrollView>()) {
        view->countHiddenChildren = true;
        view->ResetPosition();
      }
    }
  }
}

void UIReuseableGrid::ChangeListData(const std::vector<engine::Value>& list) {
  m_objDataList = list;
  // Copied first, because a cell's set method may call back into the grid and change m_activeObj
  // during the loop.
  const std::vector<std::pair<int, engine::Ref<engine::GameObject>>> shown(m_activeObj.begin(), m_activeObj.end());
  for (const auto& [index, cell] : shown)
    if (IsLive(cell)) TellSlot(cell.Get(), index);
}

// The data, the stored range and m_activeObj stay as they were, so an unchanged window is not
// filled again; this is why SetDataList has to follow.
void UIReuseableGrid::PurgeCache() {
  for (const auto& slot : m_objPool)
    if (engine::GameObject* o = slot.Get()) engine::GameObject::Destroy(o);
  m_objPool.clear();
  tavrik::CommonExtension::SafeDestroyChildren(this);
}

bool UIReuseableGrid::ViewBounds(const engine::GameObject& view, engine::render::Rect& out) const {
  using engine::ui::ScrollView;
  ScrollView::Extent e;
  for (engine::ui::Widget* w : view.GetComponents<engine::ui::Widget>()) e.Add(w->WorldRect());
  engine::GameObject* top = m_objTop.Get();
  engine::GameObject* bottom = m_objBottom.Get();
  const bool markers = top && bottom && !top->IsDestroying() && !bottom->IsDestroying();
  for (engine::GameObject* child : view.transform().children()) {
    if (child != &gameObject() || !markers) {
      ScrollView::AddWidgetBounds(*child, true, e);
      continue;
    }
    for (engine::ui::Widget* w : child->GetComponents<engine::ui::Widget>()) e.Add(w->WorldRect());
    ScrollView::AddWidgetBounds(*top, true, e);
    ScrollView::AddWidgetBounds(*bottom, true, e);
  }
  out = e.rect();
  return e.any;
}

// Works out a range of lines, then of indices. Horizontal example: cells 100 high, 3 to a line,
// 100 data objects, a clip 500 high with cy at -250. first is 2, stepped back to 1; visible is 5;
// end is 1 + 5 + 3 = 9. The total is padded to 102, whose last two places are told "SetBlank" when
// shown, and the range becomes indices 3 to 26, one spare line on either side of the view.
void UIReuseableGrid::UpdateVisibility() {
  if (m_objDataList.empty()) return;
  const engine::ui::Panel* panel = ClippingPanelAbove(gameObject());
  if (!panel) return;
  const engine::ui::Panel::ClipArea clip = panel->FinalClip();
  const int count = static_cast<int>(m_objDataList.size());

  int first = 0, end = 0, visible = 0;
  if (arrangement == engine::ui::Arrangement::Vertical) {
    if (!FloorDiv(clip.cx, cellWidth, first) || !FloorDiv(clip.w, cellWidth, visible)) return;
    first = std::max(0, first);
    end = first + visible + 2;
  } else {
    if (!FloorDiv(-clip.cy, cellHeight, first) || !FloorDiv(clip.h, cellHeight, visible)) return;
    first = std::max(0, first - 1);
    end = first + visible + 3;
  }
  end = std::min(end, count);

  int total = count;
  if (maxPerLine > 0) {
    if (total % maxPerLine != 0) total += maxPerLine - total % maxPerLine;
    // In 64 bits: `first` is not bounded by the data count, and a view scrolled far past the
    // end gives a first line whose first index does not fit in 32 bits.
    first = static_cast<int>(std::min<std::int64_t>(std::int64_t{first} * maxPerLine, total));
    end = static_cast<int>(std::min<std::int64_t>(std::int64_t{end} * maxPerLine, total));
  }

  // While the window stands still nothing is touched, so a cell destroyed from outside is replaced
  // only once the range changes.
  if (first == m_nTopIndex && end == m_nBottomIndex) {
    m_nBottomIndex = end;
    return;
  }

  // Cells that left the window go back to the pool. While the end of the list is in the
  // window (the stored end is the padded total) the cells above it stay.
  std::vector<int> leaving;
  for (const auto& [index, cell] : m_activeObj) {
    if (index < 0 || index >= total) continue;
    if ((index < first && m_nBottomIndex != total) || index >= end) leaving.push_back(index);
  }
  for (int index : leaving) {
    const auto it = m_activeObj.find(index);
    if (it == m_activeObj.end()) continue;
    engine::GameObject* cell = it->second.Get();
    m_activeObj.erase(it);
    if (cell && !cell->IsDestroying()) PushSlot(cell);
  }

  // Stored only now, because the test for leaving cells reads the end of the previous window.
  m_nTopIndex = first;
  m_nBottomIndex = end;
  for (int index = first; index < end; ++index) {
    const auto it = m_activeObj.find(index);
    if (it != m_activeObj.end()) {
      if (IsLive(it->second)) continue;
      m_activeObj.erase(it);  // destroyed from outside: made again
    }
    engine::GameObject* slot = PopSlot();
    if (!slot) return;  // no template to make cells from
    // Entered in the map before TellSlot, so that a set method that asks the grid for
    // ActiveCell(index) already finds its own cell.
    m_activeObj[index] = slot;
    SetSlotPosition(slot, index);
    TellSlot(slot, index);
  }
}

UIReuseableGrid* UIReuseableGrid::MakeInScrollView(engine::GameObject& parent, const char* viewName,
                                                   const char* gridName, const ScrollLayout& layout,
                                                   engine::ui::ScrollView** scroll) {
  engine::GameObject* view = engine::GameObject::Create(viewName, &parent);
  view->transform().SetLocalPosition(layout.viewPosition);
  auto* clip = view->AddComponent<engine::ui::Panel>();
  clip->SetClipping(engine::ui::Clipping::SoftClip);
  clip->SetClipRegion(0, 0, layout.clipWidth, layout.clipHeight);
  clip->SetDepth(layout.depth);
  auto* scrollView = view->AddComponent<engine::ui::ScrollView>();
  scrollView->movement = engine::ui::Movement::Vertical;
  scrollView->countHiddenChildren = true;
  if (scroll) *scroll = scrollView;
  engine::GameObject* gridObject = engine::GameObject::Create(gridName, view);
  gridObject->transform().SetLocalPosition(layout.gridPosition);
  auto* grid = gridObject->AddComponent<UIReuseableGrid>();
  // The callback holds Refs and looks the grid up at each call, so it reports no bounds once
  // either object is gone.
  scrollView->contentBounds = [view = engine::Ref<engine::GameObject>(view),
                               g = engine::Ref<engine::GameObject>(gridObject)](engine::render::Rect& out) {
    engine::GameObject* v = view.Get();
    engine::GameObject* o = g.Get();
    UIReuseableGrid* grid = o ? o->GetComponent<UIReuseableGrid>() : nullptr;
    return v && grid && grid->ViewBounds(*v, out);
  };
  grid->arrangement = engine::ui::Arrangement::Horizontal;
  grid->maxPerLine = layout.perLine;
  grid->cellWidth = layout.cellWidth;
  grid->cellHeight = layout.cellHeight;
  return grid;
}
