// A routine's name made into a small number once, so that stopping routines by name compares
// numbers rather than texts. The same text always gives the same number, whichever class
// registered it; number 0 is "no name" (a routine started directly).
//
//   static const engine::RoutineName kIdle("IdleState");  // made once
//   StopRoutine(kIdle);                                    // no text compared
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class RoutineName {
 public:
  RoutineName() = default;
  // Makes (or finds) the number of that text; an empty text is no name.
  explicit RoutineName(std::string_view text);
  // The number of a text already made, or no name when it never was: nothing can have been
  // started under a name that was never made.
  static RoutineName Find(std::string_view text);

  std::uint32_t id() const { return id_; }
  // The text the number was made from; "" for no name. Stays valid for the program's life.
  const char* text() const;
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const RoutineName&) const = default;

 private:
  std::uint32_t id_ = 0;
};

}  // namespace engine
