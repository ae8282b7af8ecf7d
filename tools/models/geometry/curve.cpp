/*
 * Turns knots into polylines, and polylines into offsets and strokes. Trace has a Tracer keep or
 * round the corners, or run a Bezier curve through each span, and then drops the repeated points
 * left where the pieces meet. ArcSegments ties the number of straight pieces to a tolerance.
 * LeftOffsets gives a mitred shift per point, from which Stroke builds its quads.
 */
#include "models/geometry/curve.h"

#include <algorithm>
#include <cmath>

namespace gb::baker {
namespace {

constexpr double kWidestArcStep = 45;
constexpr int kMostCurveSegments = 12;
/// Limits a mitre to this many times the offset.
constexpr double kLongestMitre = 1.6;
constexpr double kSamePoint = 1e-9;

double Length(const PathPoint& span) {
  return glm::length(Point(span));
}

// Adds both ends of the curve, so curves laid end to end repeat a point until Trace removes it.
// The radius in w is blended like the position.
void AddBezier(Path& path, const std::array<PathPoint, 4>& control, int segments) {
  for (int i = 0; i <= segments; ++i) {
    const double t = static_cast<double>(i) / segments;
    const double s = 1 - t;
    path.push_back(s * s * s * control[0] + 3 * s * s * t * control[1] +
                   3 * s * t * t * control[2] + t * t * t * control[3]);
  }
}

void AddRoundedCorner(Path& path, const PathPoint& before, const Knot& knot, const PathPoint& after,
                      double tolerance) {
  const PathPoint back = before - knot.point;
  const PathPoint ahead = after - knot.point;
  const double cosine = -glm::dot(Point(back), Point(ahead)) / (Length(back) * Length(ahead));
  const double turn = std::acos(std::clamp(cosine, -1.0, 1.0));
  // An arc touches its legs at radius * tan(turn / 2) from the corner: with a radius of 2, a right
  // angle is cut 2 before it. Stopping at half of each leg keeps neighbouring corners from
  // overlapping.
  const double reach =
      std::min({*knot.rounding * std::tan(turn / 2), Length(back) / 2, Length(ahead) / 2});
  const PathPoint from = knot.point + back * (reach / Length(back));
  const PathPoint to = knot.point + ahead * (reach / Length(ahead));
  constexpr double kCircularHandle = 0.57;
  AddBezier(path,
            {from, glm::mix(from, knot.point, kCircularHandle),
             glm::mix(to, knot.point, kCircularHandle), to},
            ArcSegments(*knot.rounding, glm::degrees(turn), tolerance));
}

class Tracer {
 public:
  Tracer(const std::vector<Knot>& knots, const CurveStyle& style)
      : knots_(knots), style_(style), count_(static_cast<int>(knots.size())) {}

  Path Straight() const {
    Path path;
    for (int i = 0; i < count_; ++i) {
      if (IsEnd(i) || knots_[i].rounding.value_or(0) <= 0) {
        path.push_back(At(i));
      } else {
        AddRoundedCorner(path, At(i - 1), knots_[i], At(i + 1), style_.tolerance);
      }
    }
    return path;
  }

  Path Smooth() const {
    Path path;
    for (int i = 0; i < (style_.closed ? count_ : count_ - 1); ++i) {
      const PathPoint span = At(i + 1) - At(i);
      const PathPoint leave = Handle(i, span);
      const PathPoint arrive = Handle((i + 1) % count_, span);
      const double bulge = glm::length(leave - span / 3.0) + glm::length(arrive - span / 3.0);
      // A straight span has no bulge and gets one piece. A bulge of 0.3 at a tolerance of 0.01
      // gives sqrt(10.5) = 3.24, so 4 pieces.
      const int segments = static_cast<int>(std::ceil(std::sqrt(0.35 * bulge / style_.tolerance)));
      AddBezier(path, {At(i), At(i) + leave, At(i + 1) - arrive, At(i + 1)},
                std::clamp(segments, 1, kMostCurveSegments));
    }
    return path;
  }

 private:
  const PathPoint& At(int i) const { return knots_[(i + count_) % count_].point; }
  bool IsEnd(int i) const { return !style_.closed && (i == 0 || i == count_ - 1); }

  // A third of the span as the handle lets the curve leave straight. Elsewhere the two spans at a
  // knot share one tangent direction, so they meet without a kink.
  PathPoint Handle(int i, const PathPoint& span) const {
    if (IsEnd(i) || knots_[i].rounding) {
      return span / 3.0;
    }
    const PathPoint in = At(i) - At(i - 1);
    const PathPoint out = At(i + 1) - At(i);
    const PathPoint tangent = in / Length(in) + out / Length(out);
    return tangent * (Length(span) / (3 * std::max(Length(tangent), kSamePoint)));
  }

  const std::vector<Knot>& knots_;
  CurveStyle style_;
  int count_;
};

Point2 LeftOf(const Point2& from, const Point2& to) {
  const Point2 along = glm::normalize(to - from);
  return {-along.y, along.x};
}

}  // namespace

Path Trace(const std::vector<Knot>& knots, const CurveStyle& style) {
  const Tracer tracer(knots, style);
  Path path = style.smooth ? tracer.Smooth() : tracer.Straight();
  const auto same = [](const PathPoint& a, const PathPoint& b) {
    // The radius is not compared, so of several points in one place the first one's radius stays.
    return Length(a - b) < kSamePoint;
  };
  path.erase(std::unique(path.begin(), path.end(), same), path.end());
  if (style.closed && same(path.front(), path.back())) {
    path.pop_back();
  }
  return path;
}

int ArcSegments(double radius, double degrees, double tolerance) {
  // A chord across an angle a strays radius * (1 - cos(a / 2)) from its arc, solved here for a.
  // Radius 1 and tolerance 0.01 allow 16.2 degrees, so a right angle takes 6 pieces.
  const double step = 2 * glm::degrees(std::acos(std::max(1 - tolerance / radius, 0.0)));
  // A corner that is hardly larger than the tolerance is served by a single bevel.
  const bool isBevel = degrees < 100 && step > 60;
  return isBevel
             ? 1
             : std::max(
                   1, static_cast<int>(std::ceil(degrees / std::min(step, kWidestArcStep) - 1e-6)));
}

Point2 Direction(double degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

double SignedArea(const Contour& contour) {
  double area = 0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const Point2& next = contour[(i + 1) % contour.size()];
    area += contour[i].x * next.y - next.x * contour[i].y;
  }
  return area / 2;
}

Contour LeftOffsets(const Contour& contour, bool closed) {
  const std::size_t count = contour.size();
  Contour offsets;
  for (std::size_t i = 0; i < count; ++i) {
    // At either end of an open line, its one segment there counts twice.
    const std::size_t in = closed || i > 0 ? (i + count - 1) % count : 0;
    const std::size_t out = closed || i + 1 < count ? i : count - 2;
    const Point2 sum = LeftOf(contour[in], contour[(in + 1) % count]) +
                       LeftOf(contour[out], contour[(out + 1) % count]);
    const double length = std::max(glm::length(sum), kSamePoint);
    // Two unit normals add up to a length of 2 * cos(turn / 2), so 2 / length is the mitre: 1 on a
    // straight run, 1.41 at a right angle. Beyond a turn of about 103 degrees the limit applies.
    offsets.push_back(sum / length * std::min(2 / length, kLongestMitre));
  }
  return offsets;
}

std::vector<Contour> Stroke(Contour line, double width) {
  const double half = width / 2;
  // Counted before the closing point goes, so on a closed line it equals the points left and `b`
  // wraps to the first.
  const std::size_t segments = line.size() - 1;
  const bool closed = glm::distance(line.front(), line.back()) < kSamePoint;
  if (closed) {
    line.pop_back();
  } else {
    line.front() += glm::normalize(line[0] - line[1]) * half;
    line.back() += glm::normalize(line[segments] - line[segments - 1]) * half;
  }
  const Contour left = LeftOffsets(line, closed);
  std::vector<Contour> quads;
  for (std::size_t a = 0; a < segments; ++a) {
    const std::size_t b = (a + 1) % line.size();
    quads.push_back({line[a] - left[a] * half, line[b] - left[b] * half, line[b] + left[b] * half,
                     line[a] + left[a] * half});
  }
  return quads;
}

}  // namespace gb::baker
