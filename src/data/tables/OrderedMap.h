// A dictionary that remembers the order in which keys were first added: iteration walks the
// entries in that order, lookups go through a hash index. The design tables use it because
// their readers list records in table row order. Text keys can be looked up by string_view.
//
// Each entry lives in a node of its own, so an entry keeps its address for as long as it is in
// the map: adding or removing other entries, moving the map, or taking another map's entries
// with AssignKeepingEntries never moves it. Screens hold records of the player model (a hero)
// by address across the answers that add and remove others.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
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

// Walks a vector of node pointers and shows the entries themselves.
template <class NodeIt, class T>
class EntryIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::remove_const_t<T>;
  using difference_type = std::ptrdiff_t;
  using pointer = T*;
  using reference = T&;

  EntryIterator() = default;
  explicit EntryIterator(NodeIt at) : at_(at) {}
  // A mutable iterator converts to a const one.
  template <class OtherIt, class U, class = std::enable_if_t<std::is_convertible_v<OtherIt, NodeIt>>>
  EntryIterator(const EntryIterator<OtherIt, U>& other) : at_(other.base()) {}

  reference operator*() const { return **at_; }
  pointer operator->() const { return at_->get(); }
  reference operator[](difference_type n) const { return *at_[n]; }
  EntryIterator& operator++() {
    ++at_;
    return *this;
  }
  EntryIterator operator++(int) { return EntryIterator(at_++); }
  EntryIterator& operator--() {
    --at_;
    return *this;
  }
  EntryIterator operator--(int) { return EntryIterator(at_--); }
  EntryIterator& operator+=(difference_type n) {
    at_ += n;
    return *this;
  }
  EntryIterator& operator-=(difference_type n) {
    at_ -= n;
    return *this;
  }
  friend EntryIterator operator+(EntryIterator it, difference_type n) { return it += n; }
  friend EntryIterator operator+(difference_type n, EntryIterator it) { return it += n; }
  friend EntryIterator operator-(EntryIterator it, difference_type n) { return it -= n; }
  friend difference_type operator-(const EntryIterator& a, const EntryIterator& b) { return a.at_ - b.at_; }
  friend bool operator==(const EntryIterator& a, const EntryIterator& b) { return a.at_ == b.at_; }
  friend auto operator<=>(const EntryIterator& a, const EntryIterator& b) { return a.at_ <=> b.at_; }

  NodeIt base() const { return at_; }

 private:
  NodeIt at_{};
};

}  // namespace ordered_map_detail

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;

 private:
  using Node = std::unique_ptr<value_type>;
  using Nodes = std::vector<Node>;

 public:
  using iterator = ordered_map_detail::EntryIterator<typename Nodes::iterator, value_type>;
  using const_iterator = ordered_map_detail::EntryIterator<typename Nodes::const_iterator, const value_type>;
  // Lookup key: string_view for text keys, the key itself otherwise.
  using LookupKey = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

  OrderedMap() = default;
  OrderedMap(OrderedMap&&) = default;
  OrderedMap& operator=(OrderedMap&&) = default;
  // A copy has entries of its own, in the same order.
  OrderedMap(const OrderedMap& other) : index_(other.index_) {
    entries_.reserve(other.entries_.size());
    for (const Node& n : other.entries_) entries_.push_back(std::make_unique<value_type>(*n));
  }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) *this = OrderedMap(other);
    return *this;
  }

  // Adds a new entry at the end; false (and nothing changes) when the key is already there.
  bool Add(K key, V value) {
    if (index_.find(key) != index_.end()) return false;
    Append(std::move(key), std::move(value));
    return true;
  }

  // Replaces the value of an existing key in place, or adds the entry at the end.
  V& Set(K key, V value) {
    if (auto it = index_.find(key); it != index_.end()) return entries_[it->second]->second = std::move(value);
    return Append(std::move(key), std::move(value));
  }

  // The value under a key, default-made and added at the end when the key is new.
  V& operator[](const K& key) {
    if (auto it = index_.find(key); it != index_.end()) return entries_[it->second]->second;
    return Append(key, V{});
  }

  V* Find(LookupKey key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second]->second;
  }
  const V* Find(LookupKey key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second]->second;
  }
  bool Contains(LookupKey key) const { return index_.find(key) != index_.end(); }

  // Removes an entry; later entries keep their relative order (and their addresses).
  bool Remove(LookupKey key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i]->first] = i;
    return true;
  }

  // Takes the keys, order and values of `from`: an entry whose key both maps hold stays where
  // it is in memory and takes the value of `from`; the others come from `from` or go. `from` is
  // left empty.
  void AssignKeepingEntries(OrderedMap&& from) {
    Nodes taken;
    taken.reserve(from.entries_.size());
    for (Node& n : from.entries_) {
      if (auto it = index_.find(n->first); it != index_.end()) {
        Node& mine = entries_[it->second];
        mine->second = std::move(n->second);
        taken.push_back(std::move(mine));
      } else {
        taken.push_back(std::move(n));
      }
    }
    // The positions of `from` are the positions of the taken entries.
    entries_ = std::move(taken);
    index_ = std::move(from.index_);
    from.Clear();
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // The entry added k-th (from 0).
  const value_type& EntryAt(std::size_t k) const { return *entries_[k]; }

  iterator begin() { return iterator(entries_.begin()); }
  iterator end() { return iterator(entries_.end()); }
  const_iterator begin() const { return const_iterator(entries_.cbegin()); }
  const_iterator end() const { return const_iterator(entries_.cend()); }

 private:
  V& Append(K key, V value) {
    auto node = std::make_unique<value_type>(std::move(key), std::move(value));
    index_.emplace(node->first, entries_.size());
    entries_.push_back(std::move(node));
    return entries_.back()->second;
  }

  Nodes entries_;
  typename ordered_map_detail::IndexOf<K>::type index_;
};
