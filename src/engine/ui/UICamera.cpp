#include "engine/ui/UICamera.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/messages/ClassCast.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WalkOrderRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {
Ref<GameObject> g_touchObject;
Vec2 g_touchPosition;

struct Entry {
  Widget* w;
  int panelDepth;
  std::size_t order;
};

void Collect(const GameObject& o, int panelDepth, std::uint32_t mask, std::vector<Entry>& out, bool touchOnly,
             bool isRoot = true) {
  if (!o.activeInHierarchy()) return;
  if (!isRoot && o.GetComponent<UICamera>()) return;  // a nested root belongs to its own camera
  if (const Panel* p = o.GetComponent<Panel>(); p && p->enabled()) panelDepth = p->depth();
  if ((mask >> (o.layer() & 31)) & 1u)
    for (Widget* w : o.GetComponents<Widget>())
      if (w->enabled() && (!touchOnly || w->touchable())) out.push_back({w, panelDepth, out.size()});
  for (GameObject* child : o.transform().children()) Collect(*child, panelDepth, mask, out, touchOnly, false);
}

// Cameras by depth, lowest first; ties keep their order (the older camera first).
void SortByDepth(std::vector<UICamera*>& cameras) {
  std::stable_sort(cameras.begin(), cameras.end(), [](UICamera* a, UICamera* b) { return a->depth() < b->depth(); });
}

void SortEntries(std::vector<Entry>& v) {
  std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.w->depth() != b.w->depth()) return a.w->depth() < b.w->depth();
    return a.order < b.order;
  });
}

// Every camera made and not yet freed, and the draw order kept with the structure count and
// depth count it was made at.
struct Cameras {
  WalkOrderRegistry<UICamera> made;
  std::vector<UICamera*> drawOrder;
  std::vector<UICamera*> drawing;  // the cameras drawOrder holds, in walk order
  std::uint64_t drawOrderStructure = ~0ull, drawOrderDepths = ~0ull;
  std::vector<UICamera*> walkedOrder;  // the order found with the frame caches off
};
Cameras& TheCameras() {
  static Cameras* c = new Cameras;  // outlives every camera, whenever its engine goes
  return *c;
}

// Versions of kept draw lists, one number per list content ever made (0 is none).
std::uint64_t g_listVersions = 0;
constexpr std::size_t kNone = ~std::size_t{0};
}  // namespace

UICamera::UICamera() {
  // The walks below look at widgets, panels and cameras: only their comings, goings and
  // switches (beside the objects') count as a change under a camera.
  for (const ClassInfo* c : {&Widget::StaticClass(), &Panel::StaticClass(), &UICamera::StaticClass()})
    GameObject::SeenByWidgetWalks(*c);
  Cameras& cams = TheCameras();
  cams.made.Add(this);
  cams.drawOrderStructure = ~0ull;
}

UICamera::~UICamera() {
  Cameras& cams = TheCameras();
  cams.made.Remove(this);
  cams.drawOrderStructure = ~0ull;
}

// The walk of Collect, kept: every enabled widget under the camera's root (nested roots apart)
// with the panel that orders it, whatever its layer. `before` is the object's record in the
// last walk (kNone: none). A child whose stamp and panel from above still read as in the last
// walk has nothing changed under it: its widgets and records are copied from that walk, and
// children found so one after another (most of them, when one of many shows or hides) are
// copied at once.
void UICamera::Keep(const GameObject& o, const Panel* panel, bool isRoot, std::size_t before) const {
  const std::size_t me = walked_.size();
  walked_.push_back({&o, o.creationOrder(), o.WidgetStructureStamp(), panel, static_cast<std::uint32_t>(kept_.size()),
                     0, 0});
  if (o.activeInHierarchy() && (isRoot || !FirstComponentOf<UICamera>(o))) {
    if (const Panel* p = FirstComponentOf<Panel>(o); p && p->enabled()) panel = p;
    const std::uint32_t bit = 1u << (o.layer() & 31);
    const std::size_t ownAt = kept_.size();
    for (const auto& c : o.components())
      if (Widget* w = ClassCast<Widget>(c.get()); w && !c->IsDestroying() && w->enabled())
        kept_.push_back({w, c->creationOrder(), panel, bit});
    if (before != kNone && ownAt != kept_.size()) {
      // This object's own widgets in the last walk: before its first child's.
      const Walked& last = walkedBefore_[before];
      const std::size_t ownEnd = before + 1 < last.recordsEnd ? walkedBefore_[before + 1].keptBegin : last.keptEnd;
      std::size_t from = last.keptBegin;
      for (std::size_t i = ownAt; i < kept_.size(); ++i)
        for (std::size_t j = from; j < ownEnd; ++j)
          if (keptBefore_[j].widget == kept_[i].widget && keptBefore_[j].creation == kept_[i].creation) {
            movedTo_[j] = i;
            from = j + 1;
            break;
          }
    }
    // The children's records of the last walk, found in sibling order from where the last
    // match was (children mostly keep their order), else from the first.
    const std::size_t first = before != kNone ? before + 1 : kNone;
    const std::size_t end = before != kNone ? walkedBefore_[before].recordsEnd : kNone;
    std::size_t from = first;
    // The records of the last walk still to copy: unchanged children found one after another.
    std::size_t runBegin = kNone, runEnd = kNone, runKeptEnd = 0;
    for (GameObject* child : o.transform().children()) {
      std::size_t found = kNone;
      if (first != kNone && first < end) {
        auto scan = [&](std::size_t i, std::size_t stop) {
          for (; i < stop; i = walkedBefore_[i].recordsEnd)
            if (walkedBefore_[i].object == child && walkedBefore_[i].creation == child->creationOrder()) return i;
          return kNone;
        };
        found = scan(from, end);
        if (found == kNone && from != first) found = scan(first, from);
        if (found != kNone) from = walkedBefore_[found].recordsEnd;
        if (from >= end) from = first;
      }
      if (found != kNone && walkedBefore_[found].stamp == child->WidgetStructureStamp() &&
          walkedBefore_[found].panelAbove == panel) {
        if (runBegin == kNone || found != runEnd) {
          if (runBegin != kNone) CopyFromLast(runBegin, runEnd, runKeptEnd);
          runBegin = found;
        }
        runEnd = walkedBefore_[found].recordsEnd;
        runKeptEnd = walkedBefore_[found].keptEnd;
        continue;
      }
      if (runBegin != kNone) CopyFromLast(runBegin, runEnd, runKeptEnd);
      runBegin = kNone;
      Keep(*child, panel, false, found);
    }
    if (runBegin != kNone) CopyFromLast(runBegin, runEnd, runKeptEnd);
  }
  walked_[me].keptEnd = static_cast<std::uint32_t>(kept_.size());
  walked_[me].recordsEnd = static_cast<std::uint32_t>(walked_.size());
}

void UICamera::CopyFromLast(std::size_t recordsBegin, std::size_t recordsEnd, std::size_t keptEnd) const {
  // Sibling subtrees that follow one another in the last walk hold one range of its widgets,
  // from the first one's first to the last one's last.
  const std::size_t keptBegin = walkedBefore_[recordsBegin].keptBegin;
  const std::size_t keptAt = kept_.size(), walkedAt = walked_.size();
  kept_.insert(kept_.end(), keptBefore_.begin() + static_cast<std::ptrdiff_t>(keptBegin),
               keptBefore_.begin() + static_cast<std::ptrdiff_t>(keptEnd));
  NoteFoundAgain(keptBegin, keptEnd, keptAt);
  walked_.insert(walked_.end(), walkedBefore_.begin() + static_cast<std::ptrdiff_t>(recordsBegin),
                 walkedBefore_.begin() + static_cast<std::ptrdiff_t>(recordsEnd));
  const auto keptShift = static_cast<std::int64_t>(keptAt) - static_cast<std::int64_t>(keptBegin);
  const auto walkedShift = static_cast<std::int64_t>(walkedAt) - static_cast<std::int64_t>(recordsBegin);
  // Subtrees found where they stood (no change before them in the walk) keep their records.
  if (keptShift == 0 && walkedShift == 0) return;
  for (std::size_t i = walkedAt; i < walked_.size(); ++i) {
    Walked& w = walked_[i];
    w.keptBegin = static_cast<std::uint32_t>(w.keptBegin + keptShift);
    w.keptEnd = static_cast<std::uint32_t>(w.keptEnd + keptShift);
    w.recordsEnd = static_cast<std::uint32_t>(w.recordsEnd + walkedShift);
  }
}

void UICamera::NoteFoundAgain(std::size_t oldBegin, std::size_t oldEnd, std::size_t newBegin) const {
  for (std::size_t j = oldBegin; j < oldEnd; ++j) movedTo_[j] = newBegin + (j - oldBegin);
}

namespace {
// Sorting keys of a kept list: panel depth, widget depth, then tree order; a strict order, so a
// list that is still in order is the one a new sort would make.
struct SortKey {
  int panelDepth, widgetDepth;
  std::size_t at;
  bool operator<(const SortKey& o) const {
    if (panelDepth != o.panelDepth) return panelDepth < o.panelDepth;
    if (widgetDepth != o.widgetDepth) return widgetDepth < o.widgetDepth;
    return at < o.at;
  }
};
}  // namespace

std::vector<UICamera*> UICamera::All(bool includeInactive) {
  if (!FrameCachesOn()) return GameObject::FindObjectsOfType<UICamera>(includeInactive);
  const std::vector<UICamera*>& inWalkOrder = TheCameras().made.InWalkOrder();
  // What the walk finds: cameras not being destroyed on objects not being destroyed; without
  // inactive ones, enabled cameras on active objects.
  std::vector<UICamera*> out;
  out.reserve(inWalkOrder.size());
  for (UICamera* c : inWalkOrder) {
    const GameObject& o = c->gameObject();
    if (c->IsDestroying() || o.IsDestroying()) continue;
    if (!includeInactive && !(c->enabled() && o.activeInHierarchy())) continue;
    out.push_back(c);
  }
  return out;
}

const std::vector<UICamera*>& UICamera::DrawOrder() {
  // Which cameras draw changes only with the widgets' structure (objects and cameras made,
  // destroyed, switched)
  // and their order only with a depth. A change elsewhere (a shot made, an effect gone) that
  // leaves the same cameras drawing keeps the order.
  Cameras& kept = TheCameras();
  if (!FrameCachesOn()) {
    kept.walkedOrder = All(false);
    SortByDepth(kept.walkedOrder);
    return kept.walkedOrder;
  }
  if (kept.drawOrderStructure == GameObject::WidgetStructureCount() && kept.drawOrderDepths == DepthChanges())
    return kept.drawOrder;
  // The cameras All(false) finds, compared in place with the last ones.
  bool sameCameras = kept.drawOrderStructure != ~0ull;
  std::size_t n = 0;
  for (UICamera* c : kept.made.InWalkOrder()) {
    const GameObject& o = c->gameObject();
    if (c->IsDestroying() || o.IsDestroying() || !c->enabled() || !o.activeInHierarchy()) continue;
    if (sameCameras && (n >= kept.drawing.size() || kept.drawing[n] != c)) sameCameras = false;
    if (!sameCameras) {
      kept.drawing.resize(n);
      kept.drawing.push_back(c);
    }
    ++n;
  }
  if (n != kept.drawing.size()) {
    sameCameras = false;
    kept.drawing.resize(n);
  }
  if (!sameCameras || kept.drawOrderDepths != DepthChanges()) {
    kept.drawOrder = kept.drawing;
    SortByDepth(kept.drawOrder);
  }
  kept.drawOrderStructure = GameObject::WidgetStructureCount();
  kept.drawOrderDepths = DepthChanges();
  return kept.drawOrder;
}

const std::vector<UICamera::Kept>& UICamera::KeptWidgets() const {
  // Walked only with the camera's object active: the states under it then change only by
  // changes under it, which move its stamp.
  const std::uint64_t stamp = gameObject().WidgetStructureStamp();
  if (keptStamp_ != stamp) {
    // The last walk's records are read while the new ones are made.
    const bool hasBefore = keptStamp_ != ~0ull && !walked_.empty() && walked_.front().object == &gameObject();
    kept_.swap(keptBefore_);
    walked_.swap(walkedBefore_);
    kept_.clear();
    walked_.clear();
    if (!hasBefore) walkedBefore_.clear();
    movedTo_.assign(hasBefore ? keptBefore_.size() : 0, kNone);
    Keep(gameObject(), nullptr, true, hasBefore ? 0 : kNone);
    keptStamp_ = stamp;
    if (!hasBefore || kept_ != keptBefore_) {
      keptBeforeVersion_ = hasBefore ? keptVersion_ : ~0ull;
      ++keptVersion_;
    } else {
      keptBeforeVersion_ = ~0ull;  // the places found are from a list of the same version
    }
  }
  return kept_;
}

// The drawing list as it was made, while nothing under the camera changed for the walks, the
// mask is the one it was made with and no depth changed since it was ordered (the common frame:
// what the longer way of Ordered comes to then, without its steps).
inline bool UICamera::DrawListHolds(std::uint32_t mask) const {
  const Order& order = orders_[0];
  return order.kept == keptVersion_ && order.mask == mask && order.depths == DepthChanges() &&
         keptStamp_ == gameObject().WidgetStructureStamp() && gameObject().activeInHierarchy() && FrameCachesOn();
}

const std::vector<Widget*>& UICamera::Ordered(std::uint32_t mask, bool touchOnly, Placement placed) const {
  // Elements placed when read are placed (and their children shown or hidden) before the list
  // is made: what is drawn or touched stands where it should. Once a frame while nothing moves:
  // the next camera's list in the same frame finds them placed, unless something they are placed
  // from moved (widgets laid out between the lists do not count: a read of a follower's place
  // settles it anyway). A list for a pass that reads no place takes them as they stand; the
  // next list that does places them from where their targets then stand.
  static std::uint64_t settledFrame = ~0ull, settledChanges = 0;
  if (placed == Placement::Settled) {
    const std::uint64_t frame = Time::frameCount();
    if (frame != settledFrame || Transform::FollowedChangeCount() != settledChanges) {
      Transform::SettleAll();
      settledFrame = frame;
      settledChanges = Transform::FollowedChangeCount();
    }
  }
  Order& order = orders_[touchOnly ? 1 : 0];
  if (!touchOnly && DrawListHolds(mask)) return order.list;
  if (!FrameCachesOn()) {
    std::vector<Entry> entries;
    Collect(gameObject(), 0, mask, entries, touchOnly);
    SortEntries(entries);
    walkedList_.clear();
    for (const Entry& e : entries) walkedList_.push_back(e.w);
    return walkedList_;
  }
  if (!gameObject().activeInHierarchy()) {
    if (!order.list.empty() || order.version == 0) {
      order.list.clear();
      order.version = ++g_listVersions;
    }
    order.kept = ~0ull;
    return order.list;
  }
  const std::vector<Kept>& kept = KeptWidgets();
  auto keyOf = [&kept](std::size_t i) {
    return SortKey{kept[i].panel ? kept[i].panel->depth() : 0, kept[i].widget->depth(), i};
  };
  // Touchability is no structure change: the touch list is chosen anew at each call.
  const bool chosen = touchOnly || order.kept != keptVersion_ || order.mask != mask;
  // Room for the keys, used again from call to call (the cameras live on the main thread).
  static std::vector<SortKey> keys, fresh;
  static std::vector<char> found;
  keys.clear();
  bool ordered = false;
  if (chosen && !touchOnly && order.mask == mask && keptBeforeVersion_ != ~0ull && order.kept == keptBeforeVersion_ &&
      order.kept != keptVersion_ && movedTo_.size() == keptBefore_.size()) {
    // The list of the last walk, ordered, and this walk's widgets that it does not hold: the
    // widgets found again keep their order while their keys still read in order, and the new
    // ones, ordered among themselves, are merged in. Keys are a strict order, so the merged
    // list is the one a sort of all of them would make.
    // The widgets found again are taken in the last order, each key checked against the one
    // before as it comes (the first out of order ends the pass, and the list is ordered afresh
    // below); a new widget's place is searched by the keys of the few it is compared with.
    fresh.clear();
    found.assign(kept.size(), 0);
    static std::vector<std::size_t> nextAt;
    nextAt.resize(order.at.size());
    std::size_t n = 0;
    SortKey last{};
    bool inOrder = true;
    for (std::size_t before : order.at) {
      const std::size_t i = before < movedTo_.size() ? movedTo_[before] : kNone;
      if (i == kNone || found[i] || !(kept[i].layerBit & mask)) continue;
      const SortKey key = keyOf(i);
      if (n != 0 && key < last) {
        inOrder = false;
        break;
      }
      last = key;
      nextAt[n++] = i;
      found[i] = 1;
    }
    if (inOrder) {
      nextAt.resize(n);
      if (n != kept.size()) {
        for (std::size_t i = 0; i < kept.size(); ++i)
          if (!found[i] && (kept[i].layerBit & mask)) fresh.push_back(keyOf(i));
        std::sort(fresh.begin(), fresh.end());
        auto before = [&keyOf](std::size_t i, const SortKey& k) { return keyOf(i) < k; };
        auto from = nextAt.begin();
        for (const SortKey& k : fresh) from = nextAt.insert(std::lower_bound(from, nextAt.end(), k, before), k.at) + 1;
      }
      order.at.swap(nextAt);
      ordered = true;
    }
  }
  if (chosen && !ordered) {
    order.at.clear();
    for (std::size_t i = 0; i < kept.size(); ++i)
      if ((kept[i].layerBit & mask) && (!touchOnly || kept[i].widget->touchable())) order.at.push_back(i);
  }
  if (chosen) {
    order.mask = mask;
    order.kept = keptVersion_;
  }
  if (!chosen && order.depths == DepthChanges()) return order.list;
  order.depths = DepthChanges();
  if (!ordered) {
    // The keys are read once per widget; the order of the last frame is kept while it holds.
    for (std::size_t i : order.at) keys.push_back(keyOf(i));
    if (!std::is_sorted(keys.begin(), keys.end())) {
      std::sort(keys.begin(), keys.end());
      for (std::size_t k = 0; k < keys.size(); ++k) order.at[k] = keys[k].at;
    }
  }
  // A list with the same widgets in the same order keeps its version. After other widgets came
  // one at a freed one's address would look the same: a new version then.
  // order.at holds the keys' order (whichever way it was found).
  bool same = !chosen && order.version != 0 && order.list.size() == order.at.size();
  for (std::size_t k = 0; same && k < order.at.size(); ++k) same = order.list[k] == kept[order.at[k]].widget;
  if (!same) {
    order.list.resize(order.at.size());
    for (std::size_t k = 0; k < order.at.size(); ++k) order.list[k] = kept[order.at[k]].widget;
    order.version = ++g_listVersions;
  }
  return order.list;
}

std::vector<Widget*> UICamera::DrawList() const { return Ordered(drawMask_, false); }

const std::vector<Widget*>& UICamera::KeptDrawList(std::uint64_t* version, Placement placed) const {
  // A pass that places nothing takes a list that holds at once (the common frame).
  if (placed == Placement::AsTheyStand && DrawListHolds(drawMask_)) {
    if (version) *version = orders_[0].version;
    return orders_[0].list;
  }
  const std::vector<Widget*>& list = Ordered(drawMask_, false, placed);
  // With the frame caches off the list is a walk's, kept nowhere.
  if (version) *version = &list == &walkedList_ ? 0 : orders_[0].version;
  return list;
}

Widget* UICamera::Pick(Vec2 point) const {
  if (eventMask_ == 0 || !isActiveAndEnabled()) return nullptr;
  const std::vector<Widget*>& list = Ordered(eventMask_ & drawMask_, true);
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->HitTest(point)) return *it;
  return nullptr;
}

UICamera::Hit UICamera::Raycast(Vec2 point) {
  const std::vector<UICamera*> cams = DrawOrder();  // a copy: a touch may make a camera
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    if (!(*it)->TakesInput()) continue;
    if (Widget* w = (*it)->Pick(point)) {
      g_touchObject = &w->gameObject();
      g_touchPosition = point;
      return {*it, w};
    }
  }
  g_touchPosition = point;
  return {};
}

GameObject* UICamera::currentTouchObject() { return g_touchObject.Get(); }
Vec2 UICamera::lastTouchPosition() { return g_touchPosition; }

namespace {
void ApplySwitch(UICamera& camera, bool on) { camera.SetEventMask(on ? camera.drawMask() : 0u); }
}  // namespace

void InputGuard::Enable(UICamera& camera, bool on) {
  camera.switchOn_ = on;
  if (camera.coverCount_ == 0) ApplySwitch(camera, on);
}

void InputGuard::DisableKeys(UICamera& root, CoverList& list) {
  if (list.holding) Restore(list);
  list.cameras.clear();
  for (UICamera* c : UICamera::All(false)) {
    if (c == &root || c->depth() > root.depth() || !c->TakesInput()) continue;
    ++c->keyCoverCount_;
    list.cameras.emplace_back(c);
  }
  list.holding = true;
  list.keysOnly = true;
}

void InputGuard::Disable(UICamera& root, CoverList& list) {
  if (list.holding) Restore(list);
  list.cameras.clear();
  list.keysOnly = false;
  for (UICamera* c : UICamera::All(false)) {
    if (c == &root || c->depth() > root.depth()) continue;  // All(false): active and enabled only
    if (c->coverCount_ == 0) {
      if (!c->TakesInput()) continue;  // switched off by its own screen
      c->switchOn_ = true;
    }
    ++c->coverCount_;
    ApplySwitch(*c, false);
    list.cameras.emplace_back(c);
  }
  list.holding = true;
}

void InputGuard::Restore(CoverList& list) {
  if (!list.holding) return;
  list.holding = false;
  if (list.keysOnly) {
    for (const auto& ref : list.cameras)
      if (UICamera* c = ref.Get(); c && c->keyCoverCount_ > 0) --c->keyCoverCount_;
    return;
  }
  for (const auto& ref : list.cameras) {
    UICamera* c = ref.Get();
    if (!c || c->coverCount_ == 0) continue;  // destroyed while the layer was open: no count left
    if (--c->coverCount_ == 0) ApplySwitch(*c, c->switchOn_);
  }
}

}  // namespace engine::ui
