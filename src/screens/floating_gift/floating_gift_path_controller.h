#pragma once

#include <vector>

#include "base/math.h"

namespace gb {

struct UIFloatingGiftPathWaypoint {
  /// A corner of the zigzag, on the band's top or bottom edge.
  Vec2 corner{0};
  /// How far from the corner the gift really passes.
  Vec2 waypointCircleSpreadModifier{0};

  Vec2 Position() const { return corner + waypointCircleSpreadModifier; }
};

/// Draws the floating gift's paths: zigzags through a level band, from beyond one side of the
/// screen to beyond the other. Positions are canvas units from the middle of the screen.
struct UIFloatingGiftPathController {
  /// In the order of the flight.
  std::vector<UIFloatingGiftPathWaypoint> GenerateWaypoints(float screenWidth) const;

  int waypointsQtyMin = 4;
  int waypointsQtyMax = 10;
  /// The height at which the band's middle lies.
  float waypointRegionPosHorizontalMin = 300;
  float waypointRegionPosHorizontalMax = 700;
  float waypointRegionHeightMin = 200;
  float waypointRegionHeightMax = 500;
};

}  // namespace gb
