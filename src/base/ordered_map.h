#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace gb {

/// A map that enumerates in the order of insertion. Like a vector's, its references last until the
/// next insertion or removal. Keys must not be changed through an iterator.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using value_type = Entry;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) {
      Set(key, value);
    }
  }

  template <class Lookup>
  const Value* Find(const Lookup& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &entries_[found->second].second;
  }

  template <class Lookup>
  Value* Find(const Lookup& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }

  template <class Lookup>
  bool Contains(const Lookup& key) const {
    return positions_.contains(key);
  }

  /// Adds the entry unless its key is taken, and tells whether it did.
  bool Add(Key key, Value value) {
    const bool added = positions_.try_emplace(key, entries_.size()).second;
    if (added) {
      entries_.emplace_back(std::move(key), std::move(value));
    }
    return added;
  }

  /// Adds the entry, or replaces the value and keeps its place.
  Value& Set(Key key, Value value) {
    if (Value* existing = Find(key)) {
      return *existing = std::move(value);
    }
    Add(std::move(key), std::move(value));
    return entries_.back().second;
  }

  Value& operator[](const Key& key) {
    Value* existing = Find(key);
    return existing ? *existing : Set(key, Value{});
  }

  template <class Lookup>
  bool Remove(const Lookup& key) {
    const auto found = positions_.find(key);
    if (found == positions_.end()) {
      return false;
    }
    const std::size_t removed = found->second;
    positions_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
    for (auto& [other, position] : positions_) {
      position -= position > removed ? 1 : 0;
    }
    return true;
  }

  void Clear() {
    positions_.clear();
    entries_.clear();
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) {
      keys.push_back(entry.first);
    }
    return keys;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<Entry> entries_;
  std::map<Key, std::size_t, std::less<>> positions_;
};

}  // namespace gb
