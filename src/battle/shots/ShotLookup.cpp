#include "battle/shots/ShotLookup.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace shot_lookup {
namespace {

// Places within this distance of the origin (a battle field is a few tens wide) give a
// difference of two of them to well under a hundredth, so a span widened by a few tenths holds
// every unit a shot's window can reach.
constexpr float kFarthest = 1.0e4f;

// One side's units by place: (x, list index), by x and then by index.
struct Side {
  struct Placed {
    float x;
    std::uint32_t index;
  };
  const UnitList* list = nullptr;
  std::uint64_t stamp = 0;  // the list's stamp when its units were taken
  std::uint64_t moves = 0;  // the tracked transforms' count when they were measured
  bool taken = false;
  bool ordered = false;
  std::vector<Placed> byX;

  void Hold() {
    const bool sameList = taken && stamp == list->Stamp();
    if (sameList && moves == engine::Transform::TrackedChangeCount()) return;
    if (!sameList) {
      byX.clear();
      for (std::uint32_t i = 0; i < list->size(); ++i)
        if ((*list)[i].Get()) byX.push_back({0.0f, i});
    }
    ordered = true;
    for (Placed& p : byX) {
      CAIBaseScript* u = (*list)[p.index].Get();
      if (!u) continue;  // gone: it stays where it was and no shot takes it
      engine::GameObject& o = u->gameObject();
      o.transform().TrackChanges();  // before the checks below, so that a unit leaving a parent is seen
      const float x = o.transform().localPosition().x;
      if (o.parent() || !(std::fabs(x) <= kFarthest)) {
        ordered = false;
        break;
      }
      p.x = x;
    }
    if (ordered) {
      // An insertion sort: between two measures a step moves a few units a little.
      auto before = [](const Placed& a, const Placed& b) { return a.x < b.x || (a.x == b.x && a.index < b.index); };
      for (std::size_t i = 1; i < byX.size(); ++i) {
        const Placed p = byX[i];
        std::size_t j = i;
        for (; j > 0 && before(p, byX[j - 1]); --j) byX[j] = byX[j - 1];
        byX[j] = p;
      }
    }
    stamp = list->Stamp();
    moves = engine::Transform::TrackedChangeCount();
    taken = true;
  }
};

Side& SideOf(const UnitList& list) {
  // The sides of the battles that ran lately.
  static std::vector<std::unique_ptr<Side>> sides;
  for (auto& s : sides)
    if (s->list == &list) return *s;
  if (sides.size() >= 8) sides.erase(sides.begin());
  sides.push_back(std::make_unique<Side>());
  sides.back()->list = &list;
  return *sides.back();
}

}  // namespace

bool UnitsWithin(const UnitList& list, float lo, float hi, std::vector<std::uint32_t>& indices) {
  indices.clear();
  if (list.size() < kFewest || !engine::FrameCachesOn() ||
      !(std::fabs(lo) <= 2.0f * kFarthest && std::fabs(hi) <= 2.0f * kFarthest))
    return false;
  Side& side = SideOf(list);
  side.Hold();
  if (!side.ordered) return false;
  auto it = std::lower_bound(side.byX.begin(), side.byX.end(), lo,
                             [](const Side::Placed& p, float v) { return p.x < v; });
  for (; it != side.byX.end() && it->x <= hi; ++it) indices.push_back(it->index);
  std::sort(indices.begin(), indices.end());
  return true;
}

}  // namespace shot_lookup
