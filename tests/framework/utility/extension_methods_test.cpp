/*
 * Exercises the sort by dependencies and the list helpers, including cycles and lists of no or one
 * element. The random helpers are judged by properties that hold for any seed, not by an exact
 * order.
 */
#include "framework/utility/extension_methods.h"

#include <gmock/gmock.h>

#include <map>

namespace gb::Vorlen {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Graph = std::map<char, std::vector<char>>;

// Adapts a map to the callbacks the sort takes: an item absent from the graph has no dependencies,
// and items are named by their letter in errors.
std::vector<char> Sorted(const std::vector<char>& source, const Graph& graph, bool throwOnCycle) {
  const auto dependencies = [&graph](char item) {
    const auto found = graph.find(item);
    return found == graph.end() ? std::vector<char>() : found->second;
  };
  return ExtensionMethods::TopologicalSort(source, dependencies, throwOnCycle,
                                           [](char item) { return std::string(1, item); });
}

TEST(ExtensionMethods, SortPutsDependenciesFirstAndOtherwiseKeepsTheOrder) {
  // In the last case A needs C and B, and B needs C, so C comes first although the source lists it
  // last.
  const std::pair<Graph, std::vector<char>> cases[] = {
      {{}, {'A', 'B', 'C'}},
      {{{'A', {'B'}}}, {'B', 'A', 'C'}},
      {{{'A', {'D'}}}, {'D', 'A', 'B', 'C'}},
      {{{'A', {'C', 'B'}}, {'B', {'C'}}}, {'C', 'B', 'A'}},
  };
  for (const auto& [graph, expected] : cases) {
    EXPECT_EQ(Sorted({'A', 'B', 'C'}, graph, true), expected);
  }

  const Graph cycle = {{'A', {'B'}}, {'B', {'A'}}};
  // Without the exception the link that closes the cycle is ignored: A asks for B, B's wish for A
  // is dropped, and B is placed first.
  EXPECT_THAT(Sorted({'A', 'B'}, cycle, false), ElementsAre('B', 'A'));
  try {
    Sorted({'A', 'B'}, cycle, true);
    ADD_FAILURE() << "a cycle must be refused";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Cyclic dependency found on item 'A'");
  }
}

TEST(ExtensionMethods, ListHelpersKeepEveryElementAndTolerateEmptyLists) {
  RandomGenerator random(7);
  std::vector<int> list = {1, 2, 3, 4, 5};
  ExtensionMethods::Shuffle(list, random);
  EXPECT_THAT(list, UnorderedElementsAre(1, 2, 3, 4, 5));
  std::vector<int> single = {9};
  ExtensionMethods::Shuffle(single, random);
  EXPECT_THAT(single, ElementsAre(9));

  // An empty list gives the type's zero value instead of an error.
  EXPECT_EQ(ExtensionMethods::PickRandom(std::vector<int>(), random), 0);
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_THAT(list, testing::Contains(ExtensionMethods::PickRandom(list, random)));
  }

  const std::vector<std::string> words = {"apple", "avocado", "banana", "blueberry", "cherry"};
  // The key is the first letter, and the first word of each key stays.
  EXPECT_THAT(ExtensionMethods::DistinctBy(words, [](const std::string& word) { return word[0]; }),
              ElementsAre("apple", "banana", "cherry"));
}

}  // namespace
}  // namespace gb::Vorlen
