// A unit field that the closest-target search keeps in its view of a side (the state and the
// hidden flag). It reads as the plain value; every write that changes what the search sees of
// it counts a change, so the search knows when the view it gathered no longer holds and must
// be gathered again. Seen gives what the search sees of a value: the value itself, or for the
// state only whether the unit is down.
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
constexpr T SeenAsIs(T value) {
  return value;
}

template <class T, auto Seen = &SeenAsIs<T>>
class UnitSearchField {
 public:
  UnitSearchField(T value = T{}) : value_(value) {}
  UnitSearchField& operator=(T value) {
    const bool seen = Seen(value_) != Seen(value);  // else nothing a search sees changes
    value_ = value;
    if (seen) UnitSearchChanges::Note();
    return *this;
  }
  UnitSearchField(const UnitSearchField& other) : value_(other.value_) {}
  UnitSearchField& operator=(const UnitSearchField& other) { return *this = other.value_; }
  operator T() const { return value_; }

 private:
  T value_;
};
