// A unit field that the closest-target search keeps in its view of a side (the state and the
// hidden flag). It reads as the plain value; every write counts a change, so the search knows
// when the view it gathered no longer holds and must be gathered again.
#pragma once

#include <cstdint>

// Every write to a search field of any unit, and every unit gone.
struct UnitSearchChanges {
  static std::uint64_t Count() { return count_; }
  static void Note() { ++count_; }

 private:
  inline static std::uint64_t count_ = 0;  // battles run on the main thread
};

template <class T>
class UnitSearchField {
 public:
  UnitSearchField(T value = T{}) : value_(value) {}
  UnitSearchField& operator=(T value) {
    if (value_ == value) return *this;  // the same value changes nothing a search sees
    value_ = value;
    UnitSearchChanges::Note();
    return *this;
  }
  UnitSearchField(const UnitSearchField& other) : value_(other.value_) {}
  UnitSearchField& operator=(const UnitSearchField& other) { return *this = other.value_; }
  operator T() const { return value_; }

 private:
  T value_;
};
