/*
 * Turns a collider's shape into a Bullet solid centred on its own origin, and keeps that solid in
 * step with the collider's node. Bounds and solid are made once, at scale 1; after that only the
 * solid's scale changes, through SetScale, which FitScale and MeasureWithin share. A change of
 * size is remembered in resized_ until MeasureWithin reports it.
 */
#include "engine/physics/internal/part.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/internal/faces.h"

namespace gb::physics {
namespace {

// Bullet's own 4 cm would be thicker than a fragment, and debris would jam between the knives.
constexpr float kMargin = 0.001f;
// Half of this, 1.5 mm, still exceeds the margin that btBoxShape takes off each half extent.
constexpr float kSmallestSize = 3 * kMargin;
constexpr float kTolerance = 1e-5f;

bool Differs(Vec3 a, Vec3 b) {
  const Vec3 difference = a - b;
  return glm::dot(difference, difference) > kTolerance * kTolerance;
}

std::unique_ptr<btConvexShape> MakeSolid(const Shape& shape, const BoxShape& bounds) {
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
    return std::make_unique<btSphereShape>(sphere->radius);
  }
  const auto* hull = std::get_if<HullShape>(&shape);
  if (!hull || hull->points.empty()) {
    auto box = std::make_unique<btBoxShape>(ToBullet(bounds.size * 0.5f));
    box->setMargin(kMargin);
    return box;
  }
  auto solid = std::make_unique<btConvexHullShape>();
  solid->setMargin(kMargin);
  for (const Vec3& point : hull->points) {
    solid->addPoint(ToBullet(point - bounds.center), false);
  }
  solid->recalcLocalAabb();
  return solid;
}

}  // namespace

BoxShape BoundsOf(const Shape& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) {
    return *box;
  }
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
    return {Vec3(sphere->radius * 2), sphere->center};
  }
  const std::vector<Vec3>& points = std::get<HullShape>(shape).points;
  Vec3 min = points.empty() ? Vec3(0) : points.front();
  Vec3 max = min;
  for (const Vec3& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {max - min, (min + max) * 0.5f};
}

Part::Part(Collider& collider, std::uint64_t id)
    : collider_(collider), id_(id), bounds_(BoundsOf(collider.GetShape())) {
  // A flat hull has no size along one axis, and SetScale divides by the size.
  bounds_.size = glm::max(bounds_.size, kSmallestSize);
  solid_ = MakeSolid(collider.GetShape(), bounds_);
  if (solid_->isPolyhedral()) {
    FindFaces(static_cast<btPolyhedralConvexShape&>(*solid_));
  }
}

void Part::FitScale() {
  SetScale(collider_.GetNode().Scale());
}

Pose Part::WorldPose() const {
  const Node& node = collider_.GetNode();
  return {node.TransformPoint(bounds_.center), node.Rotation()};
}

bool Part::MeasureWithin(const Node& frame) {
  // From the local poses, which stay exactly the same while the body moves.
  Pose pose{bounds_.center};
  Vec3 scale(1);
  for (const Node* node = &collider_.GetNode(); node != &frame; node = node->Parent()) {
    pose.position =
        node->LocalPosition() + node->LocalRotation() * (pose.position * node->LocalScale());
    pose.rotation = node->LocalRotation() * pose.rotation;
    scale *= node->LocalScale();
  }
  // The climb stops below the frame, so the frame's own scale is still to be applied: a centre at
  // 2 under a frame scaled by 3 lies at 6.
  const Vec3 frameScale = frame.Scale();
  pose.position *= frameScale;
  SetScale(scale * frameScale);

  // Compared with the pose last reported, so that slow drift adds up until it counts.
  const bool moved = Differs(pose.position, inBody_.position) || pose.rotation != inBody_.rotation;
  if (moved) {
    inBody_ = pose;
  }
  // The exchange comes first: after a true moved it would be skipped, and the same resize reported
  // again by the next call.
  return std::exchange(resized_, false) || moved;
}

void Part::SetScale(Vec3 scale) {
  // Mirroring is dropped, and no side gets thinner than kSmallestSize: a size of 0.1 scaled by
  // 0.01 is held at 0.03, which makes 3 mm.
  scale = glm::max(glm::abs(scale), kSmallestSize / bounds_.size);
  if (!Differs(scale, scale_)) {
    return;
  }
  solid_->setLocalScaling(ToBullet(scale));
  if (solid_->isPolyhedral()) {
    // The faces take the change, not the whole scale: from 2 to 3 it is 1.5. So scale_ must still
    // hold the old value here.
    StretchFaces(static_cast<btPolyhedralConvexShape&>(*solid_), ToBullet(scale / scale_));
  }
  scale_ = scale;
  resized_ = true;
}

}  // namespace gb::physics
