/*
 * Picks cluster centres for a cloud of points. Start centres are taken from the points themselves,
 * then each moves to the mean of the points nearest to it, a fixed number of times. There must be
 * at least one point.
 */
#include "models/bake/clusters.h"

#include <algorithm>
#include <random>

namespace gb::baker {
namespace {

/// More rounds would give a honeycomb, which does not look broken.
constexpr int kRelaxations = 2;
constexpr int kCandidates = 6;

double SquaredDistance(const Point& a, const Point& b) {
  return glm::dot(a - b, a - b);
}

/// Each centre is the loneliest of a few random points.
std::vector<Point> Scatter(const std::vector<Point>& points, int count) {
  // The generator keeps its default seed, which makes the result repeatable.
  std::mt19937 random;
  std::vector<Point> centers{points[random() % points.size()]};
  while (std::ssize(centers) < count) {
    std::array<Point, kCandidates> candidates;
    std::ranges::generate(candidates, [&] { return points[random() % points.size()]; });
    centers.push_back(std::ranges::max(candidates, {}, [&](const Point& candidate) {
      return SquaredDistance(candidate, centers[NearestIndex(centers, candidate)]);
    }));
  }
  return centers;
}

}  // namespace

int NearestIndex(const std::vector<Point>& centers, const Point& point) {
  int nearest = 0;
  double least = std::numeric_limits<double>::infinity();
  for (int i = 0; i < std::ssize(centers); ++i) {
    // Ties go to the lower index, so a centre that repeats an earlier one attracts no points.
    if (const double distance = SquaredDistance(centers[i], point); distance < least) {
      least = distance;
      nearest = i;
    }
  }
  return nearest;
}

std::vector<Point> ClusterCenters(const std::vector<Point>& points, int count) {
  std::vector<Point> centers = Scatter(points, count);
  for (int round = 0; round < kRelaxations; ++round) {
    std::vector<glm::dvec4> sums(centers.size(), glm::dvec4(0));
    for (const Point& point : points) {
      // The fourth component counts the points: (0, 0, 0) and (2, 0, 0) sum to (2, 0, 0, 2), whose
      // centre is (1, 0, 0).
      sums[NearestIndex(centers, point)] += glm::dvec4(point, 1);
    }
    centers.clear();
    for (const glm::dvec4& sum : sums) {
      // A centre without points is dropped, as its mean would divide by zero, so the result can
      // hold fewer than count.
      if (sum.w > 0) {
        centers.push_back(Point(sum) / sum.w);
      }
    }
  }
  return centers;
}

}  // namespace gb::baker
