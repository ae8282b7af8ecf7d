#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "base/random.h"

// Operations on lists that the standard library lacks.
namespace gb::Vorlen::ExtensionMethods {

/// A uniformly drawn element; the default value for an empty list.
template <class T>
T PickRandom(const std::vector<T>& list, RandomGenerator& random = Random::Generator()) {
  return list.empty() ? T() : list[random.Range(0, static_cast<int>(list.size()))];
}

template <class List>
void Shuffle(List& list, RandomGenerator& random = Random::Generator()) {
  for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
    std::swap(list[random.Range(0, count)], list[count - 1]);
  }
}

/// The elements in order, without those whose key an earlier one had.
template <class T, class KeySelector>
std::vector<T> DistinctBy(std::vector<T> source, KeySelector keySelector) {
  std::set<std::decay_t<decltype(keySelector(source.front()))>> seen;
  std::erase_if(source, [&](const T& item) { return !seen.insert(keySelector(item)).second; });
  return source;
}

/// Orders the items depth first, each after those that `dependencies` lists for it and otherwise
/// as given. Without `throwOnCycle`, a cycle is cut at the item that is met again.
/// @throws std::runtime_error naming, through `toString`, an item on a cycle.
template <class T, class Dependencies, class ToString>
std::vector<T> TopologicalSort(const std::vector<T>& source, Dependencies dependencies,
                               bool throwOnCycle, ToString toString) {
  std::vector<T> sorted;
  std::set<T> visited;
  const auto visit = [&](const auto& self, const T& item) -> void {
    if (visited.insert(item).second) {
      for (const T& dependency : dependencies(item)) {
        self(self, dependency);
      }
      sorted.push_back(item);
    } else if (throwOnCycle && std::find(sorted.begin(), sorted.end(), item) == sorted.end()) {
      throw std::runtime_error(
          fmt::format("Cyclic dependency found on item '{0}'", toString(item)));
    }
  };
  for (const T& item : source) {
    visit(visit, item);
  }
  return sorted;
}

}  // namespace gb::Vorlen::ExtensionMethods
