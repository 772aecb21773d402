// A list of battle units in order (a side of the battle, a skill's targets). Its entries are
// handed out read-only and every change goes through its own members, each of which gives the
// list a new stamp: a number no list has held before. Something taken from the list (the
// closest-target search's view of a side) still matches it while the stamp is the same, so a
// reader compares one number instead of the entries.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"

class CAIBaseScript;

class UnitList {
 public:
  using value_type = engine::Ref<CAIBaseScript>;
  using Storage = std::vector<value_type>;
  using const_iterator = Storage::const_iterator;
  using iterator = const_iterator;  // entries change only through the members below
  using size_type = std::size_t;

  UnitList() = default;
  UnitList(std::initializer_list<value_type> units) : units_(units) {}
  UnitList(const UnitList& other) : units_(other.units_) {}
  UnitList(UnitList&& other) noexcept : units_(std::move(other.units_)) {
    other.units_.clear();
    other.Changed();
  }
  UnitList& operator=(const UnitList& other) {
    units_ = other.units_;
    Changed();
    return *this;
  }
  UnitList& operator=(UnitList&& other) noexcept {
    units_ = std::move(other.units_);
    other.units_.clear();
    other.Changed();
    Changed();
    return *this;
  }

  // Reading.
  const_iterator begin() const { return units_.begin(); }
  const_iterator end() const { return units_.end(); }
  const_iterator cbegin() const { return units_.cbegin(); }
  const_iterator cend() const { return units_.cend(); }
  size_type size() const { return units_.size(); }
  bool empty() const { return units_.empty(); }
  const value_type& operator[](size_type i) const { return units_[i]; }
  const value_type& at(size_type i) const { return units_.at(i); }
  const value_type& front() const { return units_.front(); }
  const value_type& back() const { return units_.back(); }
  const value_type* data() const { return units_.data(); }
  bool operator==(const UnitList& other) const { return units_ == other.units_; }

  // Changing; each change gives a new stamp.
  void push_back(value_type unit) {
    units_.push_back(std::move(unit));
    Changed();
  }
  template <class... Args>
  const value_type& emplace_back(Args&&... args) {
    units_.emplace_back(std::forward<Args>(args)...);
    Changed();
    return units_.back();
  }
  const_iterator insert(const_iterator at, value_type unit) {
    auto it = units_.insert(at, std::move(unit));
    Changed();
    return it;
  }
  const_iterator erase(const_iterator at) {
    auto it = units_.erase(at);
    Changed();
    return it;
  }
  const_iterator erase(const_iterator first, const_iterator last) {
    auto it = units_.erase(first, last);
    Changed();
    return it;
  }
  // Takes out every entry equal to unit (by the unit it reads as); returns how many.
  size_type Remove(const value_type& unit) {
    return RemoveIf([&unit](const value_type& r) { return r == unit; });
  }
  template <class Pred>
  size_type RemoveIf(Pred pred) {
    const size_type n = std::erase_if(units_, pred);
    Changed();
    return n;
  }
  // Puts the entries in the order of before, keeping the order of equal ones; a list already
  // in that order is left alone and keeps its stamp.
  template <class Before>
  void StableSort(Before before) {
    if (std::is_sorted(units_.begin(), units_.end(), before)) return;
    std::stable_sort(units_.begin(), units_.end(), before);
    Changed();
  }
  void Set(size_type i, value_type unit) {
    units_.at(i) = std::move(unit);
    Changed();
  }
  void clear() {
    units_.clear();
    Changed();
  }
  void reserve(size_type n) { units_.reserve(n); }  // the entries stay what they are

  // The list's present stamp: a new one after every change, never one another list had.
  std::uint64_t Stamp() const { return stamp_; }

  // What the closest-target search keeps of this list (its view of a side), made on its first
  // search and gone with the list: a battle's views go with its sides, and a search looks at
  // its own list's view alone. A copy or a move starts without one.
  class SearchView {
   public:
    SearchView() { ++alive_; }
    SearchView(const SearchView&) = delete;
    SearchView& operator=(const SearchView&) = delete;
    virtual ~SearchView() { --alive_; }
    // How many views there are in the process.
    static std::size_t Alive() { return alive_; }

   private:
    inline static std::size_t alive_ = 0;
  };
  SearchView* searchView() const { return searchView_.get(); }
  void KeepSearchView(std::unique_ptr<SearchView> view) const { searchView_ = std::move(view); }

 private:
  static std::uint64_t NewStamp() { return ++lastStamp_; }  // battles run on the main thread
  void Changed() { stamp_ = NewStamp(); }

  inline static std::uint64_t lastStamp_ = 0;
  Storage units_;
  std::uint64_t stamp_ = NewStamp();
  mutable std::unique_ptr<SearchView> searchView_;
};
