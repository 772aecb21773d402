// Names of the enumerations that the design tables spell out in their cells. Each
// enumeration declares its value names, in number order, through EnumTraits; the cell
// reader accepts a value by its exact name or by its number, and the fusion-training key
// writes values by name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumTraits;  // specialised next to each enumeration: static constexpr names[]

// The name of a value; empty for a number outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto& names = EnumTraits<E>::names;
  const auto index = static_cast<std::size_t>(static_cast<std::underlying_type_t<E>>(value));
  return index < names.size() ? names[index] : std::string_view{};
}

// The value of an exact (case-sensitive) name; nothing when no value has that name.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumTraits<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(static_cast<std::underlying_type_t<E>>(i));
  }
  return std::nullopt;
}

// The value of a number; nothing when the number is outside the enumeration.
template <class E>
constexpr std::optional<E> EnumFromNumber(std::int64_t number) {
  const auto& names = EnumTraits<E>::names;
  if (number < 0 || static_cast<std::uint64_t>(number) >= names.size()) return std::nullopt;
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
}
