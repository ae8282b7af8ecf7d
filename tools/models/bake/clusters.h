#pragma once

#include <vector>

#include "models/geometry/solid.h"

namespace gb::baker {

int NearestIndex(const std::vector<Point>& centers, const Point& point);

/// Centres that split the points into that many compact clusters of similar reach. The same points
/// always give the same centres.
std::vector<Point> ClusterCenters(const std::vector<Point>& points, int count);

}  // namespace gb::baker
