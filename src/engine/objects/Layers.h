// Numbered object layers (0 to 31) with names. The engine's own names come first; game code
// names the layers it adds ("BackGround") once at start-up. Drawing and cameras select objects
// by layer masks made from these numbers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  // The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  // The layer's name, or "" when it has none or is out of range.
  static std::string LayerToName(int layer);
  // Names a layer; out-of-range numbers are ignored.
  static void Define(int layer, std::string name);
  // The mask with the bits of the named layers (unknown names add nothing).
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
