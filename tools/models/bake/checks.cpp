/*
 * Decides whether a finished model can be used, and puts the first reason against it into words.
 * The public FindFault tests size, sound and fragment count, then hands both fragment lists to the
 * private overload, which tests meshes, hulls, links and the triangle total. An empty optional
 * means that no fault was found.
 */
#include "models/bake/checks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace gb::baker {
namespace {

// A hair under 0.15, so that float rounding does not turn away an object of 15 cm.
constexpr float kShortestObject = 0.1499f;
/// Anything up to this long drops through the hopper whichever way it is turned.
constexpr float kLongestObject = 0.3501f;
constexpr std::array<std::string_view, 6> kSounds = {"ceramic", "glass",   "wood",
                                                     "metal",   "plastic", "soft"};

std::optional<std::string> FindFault(const std::vector<ModelFragment>& fragments) {
  for (std::size_t i = 0; i < fragments.size(); ++i) {
    if (fragments[i].mesh.indices.empty() || fragments[i].hull.size() < 3) {
      return fmt::format("fragment {} is empty", i);
    }
    // Links must be mutual and single. If 2 lists 5, then 5 must list 2 exactly once; a doubled
    // entry in 2 is caught when the list of 5 is walked. The range test comes first because it
    // guards the index into fragments.
    for (const std::size_t other : fragments[i].neighbours) {
      if (other == i || other >= fragments.size() ||
          std::ranges::count(fragments[other].neighbours, i) != 1) {
        return fmt::format("fragment {} has the one-sided neighbour {}", i, other);
      }
    }
  }
  if (const int count = CountTriangles(fragments); count > kMostFragmentTriangles) {
    return fmt::format("its fragments have {} triangles; the most is {}", count,
                       kMostFragmentTriangles);
  }
  return std::nullopt;
}

}  // namespace

int CountTriangles(const std::vector<ModelFragment>& fragments) {
  int count = 0;
  for (const ModelFragment& fragment : fragments) {
    count += static_cast<int>(fragment.mesh.indices.size() / 3);
  }
  return count;
}

std::optional<std::string> FindFault(const Model& object) {
  const float longest = std::max({object.size.x, object.size.y, object.size.z});
  if (longest < kShortestObject || longest > kLongestObject) {
    return fmt::format("the object is {:.0f} cm long; the hopper takes {:.0f} to {:.0f}",
                       longest * 100, kShortestObject * 100, kLongestObject * 100);
  }
  if (std::ranges::count(kSounds, object.sound) == 0) {
    return fmt::format("the sound '{}' is none of {}", object.sound, fmt::join(kSounds, ", "));
  }
  // Only this list has a minimum; coarseFragments may hold fewer, or none.
  if (object.fragments.size() < kFewestFragments) {
    return fmt::format("it breaks into only {} fragments", object.fragments.size());
  }
  const std::optional<std::string> fault = FindFault(object.fragments);
  return fault ? fault : FindFault(object.coarseFragments);
}

}  // namespace gb::baker
