// The components of one kind that are made and not yet freed, and the attached ones in the
// order a walk of every object finds them (by object, then by component), so that a lookup
// that would walk every object for them reads this list instead. The order is made again
// after one is made or freed, and while one is not attached yet. Kinds with few members that
// are looked up often (the cameras) keep one each.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/objects/GameObject.h"

namespace engine {

template <class T>
class WalkOrderRegistry {
 public:
  void Add(T* c) {
    made_.push_back(c);
    sorted_ = false;
  }
  void Remove(T* c) {
    std::erase(made_, c);
    sorted_ = false;
  }
  const std::vector<T*>& InWalkOrder() {
    if (!sorted_) {
      inWalkOrder_.clear();
      sorted_ = true;
      for (T* c : made_) {
        if (c->creationOrder() == 0) sorted_ = false;  // not attached yet: sorted again later
        else inWalkOrder_.push_back(c);
      }
      std::sort(inWalkOrder_.begin(), inWalkOrder_.end(), [](const T* a, const T* b) {
        const std::uint64_t oa = a->gameObject().creationOrder(), ob = b->gameObject().creationOrder();
        return oa != ob ? oa < ob : a->creationOrder() < b->creationOrder();
      });
    }
    return inWalkOrder_;
  }

 private:
  std::vector<T*> made_;
  std::vector<T*> inWalkOrder_;
  bool sorted_ = false;
};

}  // namespace engine
