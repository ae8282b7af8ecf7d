/*
 * Draws a random band, spaces corners evenly across it, alternating between its two edges, and
 * scatters each one a little. Direction and starting edge are each a coin toss.
 */
#include "screens/floating_gift/floating_gift_path_controller.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"

namespace gb {
namespace {

constexpr int kFewestWaypoints = 4;
constexpr float kBeyondEdge = 250;
constexpr float kSpreadMin = 40;
constexpr float kSpreadMax = 80;

bool TossCoin() {
  return Random::Range(0, 2) == 0;
}

Vec2 DrawSpread() {
  const float angle = Random::Range(0.0f, 2 * kPi);
  // The root spreads the points evenly over the disc; without it they would crowd around the
  // corner.
  const float inUnitCircle = std::sqrt(Random::Value());
  return Vec2(std::cos(angle), std::sin(angle)) * inUnitCircle *
         Random::Range(kSpreadMin, kSpreadMax);
}

}  // namespace

std::vector<UIFloatingGiftPathWaypoint> UIFloatingGiftPathController::GenerateWaypoints(
    float screenWidth) const {
  bool onTop = TossCoin();
  const bool rightToLeft = TossCoin();
  const int fewest = std::max(waypointsQtyMin, kFewestWaypoints);
  // The upper bound is exclusive, hence the + 1. With the defaults 4 and 10 this gives 2 to 5 per
  // side, so 5 to 11 waypoints. The minimum of 4 also keeps the divisor of `step` above zero.
  const int perSide = Random::Range(fewest / 2, std::max(waypointsQtyMax, fewest) / 2 + 1);
  const float middle =
      Random::Range(waypointRegionPosHorizontalMin, waypointRegionPosHorizontalMax);
  const float height = Random::Range(waypointRegionHeightMin, waypointRegionHeightMax);
  // For a width of 1080 and 2 per side the step is 395, and the path runs from -790 to 790.
  const float step = (screenWidth / 2 + kBeyondEdge) / perSide;

  std::vector<UIFloatingGiftPathWaypoint> waypoints;
  for (int i = -perSide; i <= perSide; ++i, onTop = !onTop) {
    waypoints.push_back({{i * step, middle + (onTop ? height : -height) / 2}, DrawSpread()});
  }
  if (rightToLeft) {
    std::ranges::reverse(waypoints);
  }
  return waypoints;
}

}  // namespace gb
