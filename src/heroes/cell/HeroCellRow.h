// The row a list screen gives one hero cell: an array of boxed values (the hero, the sort key,
// the owner's object, then the mode's own values). Readers are checked: a value of another
// kind reads as missing, so a malformed row never reaches a dereference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace heroes {

using CellBox =
    std::variant<std::monostate, bool, std::int64_t, std::string, const HeroInfo*, engine::Ref<engine::GameObject>>;

class CellRow {
 public:
  CellRow() = default;
  template <class... T>
  explicit CellRow(T&&... values) {
    values_.reserve(sizeof...(T));
    (Add(std::forward<T>(values)), ...);
  }
  void Add(const HeroInfo* hero) { values_.emplace_back(std::in_place_type<const HeroInfo*>, hero); }
  void Add(std::nullptr_t) { Add(static_cast<const HeroInfo*>(nullptr)); }
  void Add(bool b) { values_.emplace_back(std::in_place_type<bool>, b); }
  void Add(std::int64_t n) { values_.emplace_back(std::in_place_type<std::int64_t>, n); }
  void Add(int n) { Add(static_cast<std::int64_t>(n)); }
  void Add(std::string text) { values_.emplace_back(std::in_place_type<std::string>, std::move(text)); }
  void Add(const char* text) { Add(std::string(text)); }
  void Add(engine::GameObject* object) {
    values_.emplace_back(std::in_place_type<engine::Ref<engine::GameObject>>, object);
  }
  std::size_t size() const { return values_.size(); }

  // The hero at i, or none (also for a value of another kind).
  const HeroInfo* Hero(std::size_t i) const;
  // The text at i, or nothing when missing or not a text.
  std::optional<std::string> Text(std::size_t i) const;
  std::optional<std::int64_t> Int(std::size_t i) const;
  std::optional<bool> Bool(std::size_t i) const;
  // The object at i, or null when missing, gone or not an object.
  engine::GameObject* Object(std::size_t i) const;
  // Whether i holds a hero value (a null hero counts).
  bool IsHero(std::size_t i) const;

 private:
  std::vector<CellBox> values_;
};

// The rows of one list screen as a recycling grid hands them out: the grid's data are row
// numbers, and each cell reads its row here (the cells made by the screen's template share
// the list). The screen refills the rows in place before it gives the grid new numbers.
struct CellRowList {
  std::vector<CellRow> rows;
  // The row of a number, or null for a number out of range or a value that is no number.
  const CellRow* At(const engine::Value& index) const;
};

}  // namespace heroes
