/*
 * Reads a hero cell's row with checks on position and kind, so callers test for null or an empty
 * optional and need no exceptions. CellRowList::At finds the row first, then the CellRow readers
 * take values out of it.
 */
#include "heroes/cell/HeroCellRow.h"

namespace heroes {

const HeroInfo* CellRow::Hero(std::size_t i) const {
  if (i >= values_.size()) return nullptr;
  const auto* h = std::get_if<const HeroInfo*>(&values_[i]);
  return h ? *h : nullptr;
}

// Tells a stored null hero from a value of another kind, since Hero returns null for both.
bool CellRow::IsHero(std::size_t i) const {
  return i < values_.size() && std::holds_alternative<const HeroInfo*>(values_[i]);
}

std::optional<std::string> CellRow::Text(std::size_t i) const {
  if (i >= values_.size()) return std::nullopt;
  if (const auto* s = std::get_if<std::string>(&values_[i])) return *s;
  return std::nullopt;
}

std::optional<std::int64_t> CellRow::Int(std::size_t i) const {
  if (i >= values_.size()) return std::nullopt;
  if (const auto* n = std::get_if<std::int64_t>(&values_[i])) return *n;
  return std::nullopt;
}

std::optional<bool> CellRow::Bool(std::size_t i) const {
  if (i >= values_.size()) return std::nullopt;
  if (const auto* b = std::get_if<bool>(&values_[i])) return *b;
  return std::nullopt;
}

engine::GameObject* CellRow::Object(std::size_t i) const {
  if (i >= values_.size()) return nullptr;
  if (const auto* o = std::get_if<engine::Ref<engine::GameObject>>(&values_[i])) return o->Get();
  return nullptr;
}

const CellRow* CellRowList::At(const engine::Value& index) const {
  if (index.kind() != engine::Value::Kind::Int) return nullptr;
  const std::int64_t i = index.AsInt();
  // With three rows, 0 to 2 pass, while 3 and -1 give null. The returned pointer aims into rows,
  // so changing that vector can leave it dangling.
  if (i < 0 || static_cast<std::uint64_t>(i) >= rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(i)];
}

}  // namespace heroes
