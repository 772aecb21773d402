// A dictionary that remembers the order in which keys were first added: iteration walks the
// entries in that order, lookups go through a hash index. The design tables use it because
// their readers list records in table row order. Text keys can be looked up by string_view.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ordered_map_detail {

// Hash and equality that let a std::string-keyed index be searched with a string_view.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct TextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

template <class K>
struct IndexOf {
  using type = std::unordered_map<K, std::size_t>;
};
template <>
struct IndexOf<std::string> {
  using type = std::unordered_map<std::string, std::size_t, TextHash, TextEqual>;
};

}  // namespace ordered_map_detail

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  // Lookup key: string_view for text keys, the key itself otherwise.
  using LookupKey = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

  // Adds a new entry at the end; false (and nothing changes) when the key is already there.
  bool Add(K key, V value) {
    if (index_.find(key) != index_.end()) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  // Replaces the value of an existing key in place, or adds the entry at the end.
  V& Set(K key, V value) {
    if (auto it = index_.find(key); it != index_.end()) {
      return entries_[it->second].second = std::move(value);
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
    return entries_.back().second;
  }

  // The value under a key, default-made and added at the end when the key is new.
  V& operator[](const K& key) {
    if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }

  V* Find(LookupKey key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(LookupKey key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(LookupKey key) const { return index_.find(key) != index_.end(); }

  // Removes an entry; later entries keep their relative order.
  bool Remove(LookupKey key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // The entry added k-th (from 0).
  const value_type& EntryAt(std::size_t k) const { return entries_[k]; }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<value_type> entries_;
  typename ordered_map_detail::IndexOf<K>::type index_;
};
