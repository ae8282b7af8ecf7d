/*
 * Keeps a Bullet body and a scene node in step, in both directions. Before a step the claimed
 * parts settle shape, mass and filter; then a dynamic body gets its velocities and settings from
 * the component, while a kinematic one gets its velocity from how the node moved. After the step a
 * dynamic body's pose and velocities are read back. The stored poses are the node's, and Place and
 * AfterStep convert to and from the centre of mass. A node that differs from shown_ was moved from
 * outside.
 */
#include "engine/physics/internal/body.h"

#include <algorithm>

namespace gb::physics {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};

Vec3 FreeAxes(FrozenAxes frozen) {
  return {!frozen.x, !frozen.y, !frozen.z};
}

Vec3 Limited(Vec3 vector, float longest) {
  const float length = glm::length(vector);
  return length > longest ? vector * (longest / length) : vector;
}

/// The shortest turn from one rotation to the other: its axis, times its angle in radians.
Vec3 TurnBetween(Quat from, Quat to) {
  Quat turn = to * glm::conjugate(from);
  // A quaternion and its negative are the same rotation, and the one with w >= 0 turns by at most
  // half a circle. A turn of 270 degrees has w = -0.71; negated, it is 90 degrees the other way.
  turn = turn.w < 0 ? -turn : turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  return DirectionOf(axis) * (2 * std::atan2(glm::length(axis), turn.w));
}

// This is an eighth of the box's volume. MeasureMass uses it only in ratios, where the factor
// cancels out.
float VolumeOf(const Part& part) {
  const Vec3 half = part.HalfSize();
  return half.x * half.y * half.z;
}

}  // namespace

Body::Body(btDiscreteDynamicsWorld& world, Node& node, RigidBody* source)
    : world_(world), node_(node), source_(source), bullet_(0, nullptr, &empty_) {
  bullet_.setUserPointer(this);
  // Otherwise Bullet would set the world's gravity on a dynamic body when it is added;
  // PrepareDynamic sets it for each step instead.
  bullet_.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Body::~Body() {
  if (bullet_.isInWorld()) {
    world_.removeRigidBody(&bullet_);
  }
}

bool Body::Meets(const Body& other) const {
  // Both sides must agree, so it is enough for one of them to ignore the other's layers. Two
  // bodies that are not dynamic never meet.
  return (filter_.dynamic || other.filter_.dynamic) &&
         (filter_.metLayers & other.filter_.layers) != 0 &&
         (other.filter_.metLayers & filter_.layers) != 0;
}

void Body::BeforeStep(const StepTime& time, const IgnoredLayers& ignored) {
  if (!bullet_.isInWorld()) {
    // With the node's present pose and time as the starting point, the first step sees no movement
    // that PrepareKinematic could take for speed.
    pose_ = previous_ = shown_ = Pose::Of(node_);
    shownTime_ = time.scene;
  }
  UpdateShape(ignored);
  if (IsDynamic()) {
    PrepareDynamic();
  } else {
    PrepareKinematic(time);
  }
  Place(pose_);
}

void Body::AfterStep() {
  if (!IsDynamic()) {
    return;
  }
  previous_ = pose_;
  pose_ = Pose::Of(bullet_.getWorldTransform()).Shifted(-centerOfMass_);
  source_->velocity_ = FromBullet(bullet_.getLinearVelocity());
  source_->angularVelocity_ = FromBullet(bullet_.getAngularVelocity());
  if (!source_->settings_.interpolated) {
    Show(pose_);
  }
}

void Body::Interpolate(float fraction) {
  if (IsDynamic() && source_->settings_.interpolated && bullet_.isInWorld()) {
    // Show overwrites the node, so a move made since the last Show has to be carried into both
    // poses first, or it would be lost.
    FollowMovesByHand();
    Show({Lerp(previous_.position, pose_.position, fraction),
          glm::slerp(previous_.rotation, pose_.rotation, fraction)});
  }
}

Part* Body::PartAt(int child) const {
  if (parts_.size() == 1) {
    return parts_.front();
  }
  return child >= 0 && child < std::ssize(parts_) ? parts_[static_cast<size_t>(child)] : nullptr;
}

btTransform Body::WorldTransformOf(const Part& part) const {
  return pose_.Transform() * part.PoseInBody().Transform();
}

void Body::UpdateShape(const IgnoredLayers& ignored) {
  bool reshaped = claimed_ != parts_ || !bullet_.isInWorld();
  parts_.swap(claimed_);
  claimed_.clear();
  for (Part* part : parts_) {
    // The |= does not short-circuit, so each part is measured even when an earlier one has already
    // changed.
    reshaped |= part->MeasureWithin(node_);
  }
  const Filter filter = FilterOfParts(ignored);
  // Bullet has to forget the pairs and contact points that it found for the body as it was.
  if ((reshaped || filter != filter_) && bullet_.isInWorld()) {
    world_.removeRigidBody(&bullet_);
  }
  if (reshaped) {
    // Must come before BuildShape, which places the children relative to the new centre of mass.
    MeasureMass();
    bullet_.setCollisionShape(BuildShape());
  }
  const float mass = filter.dynamic ? source_->settings_.mass : 0;
  bullet_.setMassProps(mass, ToBullet(inertiaPerKilogram_ * mass));
  // Must follow setMassProps, which marks a body without mass as static; this overwrites that
  // mark.
  bullet_.setCollisionFlags(filter.dynamic ? btCollisionObject::CF_DYNAMIC_OBJECT
                                           : btCollisionObject::CF_KINEMATIC_OBJECT);
  if (!parts_.empty()) {
    // Bullet multiplies the frictions of the two sides.
    bullet_.setFriction(std::sqrt(parts_.front()->GetCollider().Friction()));
  }
  if (!bullet_.isInWorld()) {
    filter_ = filter;
    Place(pose_);
    // Left to itself, Bullet would choose masks that keep kinematic bodies from pairing with each
    // other. These let every pair through.
    world_.addRigidBody(&bullet_, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    bullet_.forceActivationState(DISABLE_DEACTIVATION);
  }
}

Body::Filter Body::FilterOfParts(const IgnoredLayers& ignored) const {
  Filter filter{.dynamic = IsDynamic()};
  for (const Part* part : parts_) {
    const auto layer = static_cast<size_t>(part->GetCollider().GetNode().Layer());
    filter.layers |= 1u << layer;
    // The masks are unions: parts on layers 0 and 3 give layers = 9, and the body meets whatever
    // at least one of them meets. The component's own ignored layers are then taken away for all
    // parts.
    filter.metLayers |= ~ignored.at(layer);
  }
  if (source_) {
    filter.metLayers &= ~source_->settings_.ignoredLayers;
  }
  return filter;
}

// Each part counts as the box around it, and all are equally dense.
void Body::MeasureMass() {
  // Without parts the volume would be zero and the divisions below would fail, so the last centre
  // and inertia are kept.
  if (parts_.empty()) {
    return;
  }
  float volume = 0;
  Vec3 moment(0);
  for (const Part* part : parts_) {
    volume += VolumeOf(*part);
    moment += part->PoseInBody().position * VolumeOf(*part);
  }
  centerOfMass_ = moment / volume;

  Vec3 spread(0);
  for (const Part* part : parts_) {
    const Vec3 offset = part->PoseInBody().position - centerOfMass_;
    Vec3 squares = offset * offset;
    for (const Vec3 axis : {kRight, kUp, kForward}) {
      const Vec3 reach = part->PoseInBody().rotation * (axis * part->HalfSize());
      // A uniform box reaching h to either side has a mean square distance of h * h / 3 along that
      // axis. A unit cube gives 0.25 / 3 = 0.083 per axis, and so the known inertia of 1/6 per
      // kilogram.
      squares += reach * reach / 3.0f;
    }
    spread += squares * (VolumeOf(*part) / volume);
  }
  inertiaPerKilogram_ = {spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
}

btCollisionShape* Body::BuildShape() {
  if (parts_.empty()) {
    return &empty_;
  }
  // A sole part lies at the centre of mass and needs no offset, but on another node it may be
  // turned against the body, which takes a compound to express.
  if (parts_.size() == 1 && &parts_.front()->GetCollider().GetNode() == &node_) {
    return &parts_.front()->Solid();
  }
  compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(parts_.size()));
  for (const Part* part : parts_) {
    const Pose& pose = part->PoseInBody();
    compound_->addChildShape(Pose{pose.position - centerOfMass_, pose.rotation}.Transform(),
                             &part->Solid());
  }
  return compound_.get();
}

void Body::PrepareDynamic() {
  FollowMovesByHand();
  const BodySettings& settings = source_->settings_;
  const Vec3 sliding = FreeAxes(settings.frozenPosition);
  const Vec3 turning = FreeAxes(settings.frozenRotation);
  bullet_.setLinearFactor(ToBullet(sliding));
  bullet_.setAngularFactor(ToBullet(turning));
  bullet_.setLinearVelocity(ToBullet(Limited(source_->velocity_ * sliding, settings.maxSpeed)));
  bullet_.setAngularVelocity(
      ToBullet(Limited(source_->angularVelocity_ * turning, settings.maxAngularSpeed)));
  // Bullet's damping is the share lost in a second; ours is an exponential rate.
  bullet_.setDamping(1 - std::exp(-settings.linearDamping), 1 - std::exp(-settings.angularDamping));
  // An acceleration lasts for one step and has to be given anew for the next. Bullet turns it into
  // a force using the mass, which UpdateShape has set by now.
  const Vec3 pushed = std::exchange(source_->acceleration_, Vec3(0));
  bullet_.setGravity(ToBullet(settings.gravity ? pushed + kGravity : pushed));

  float sweptRadius = 0;
  if (settings.continuous && parts_.size() == 1) {
    const Vec3 half = parts_.front()->HalfSize();
    sweptRadius = std::min({half.x, half.y, half.z});
  }
  // Zero turns Bullet's sweep off. Half sizes of 0.5, 0.1 and 0.3 give a threshold of 0.1 and a
  // swept radius of 0.05.
  bullet_.setCcdMotionThreshold(sweptRadius);
  bullet_.setCcdSweptSphereRadius(sweptRadius / 2);
}

// Nodes move in frames, which do not keep time with the steps. So the speed is taken over the
// frames' own time, and the body is put where that speed has it at the start of the step.
void Body::PrepareKinematic(const StepTime& time) {
  const Pose now = Pose::Of(node_);
  if (!source_) {
    pose_ = now;
    return;
  }
  const auto elapsed = static_cast<float>(time.scene - std::exchange(shownTime_, time.scene));
  const Pose center = now.Shifted(centerOfMass_);
  // Further steps within the same frame find no new time and no move, and keep the speed. A move
  // without elapsed time is spread over the step's length, which avoids dividing by zero.
  if (now != shown_ || elapsed > 0) {
    const float span = elapsed > 0 ? elapsed : time.seconds;
    source_->velocity_ = (center.position - shown_.Shifted(centerOfMass_).position) / span;
    source_->angularVelocity_ = TurnBetween(shown_.rotation, now.rotation) / span;
    shown_ = now;
  }
  bullet_.setLinearVelocity(ToBullet(source_->velocity_));
  bullet_.setAngularVelocity(ToBullet(source_->angularVelocity_));

  // A node that moved 0.2 in a frame of 0.1 s has speed 2; for a step that starts 0.02 s after the
  // frame, the body is put 0.04 ahead of it.
  const auto ahead = static_cast<float>(time.start - time.scene);
  const Vec3 spin = source_->angularVelocity_;
  const Pose carried{center.position + source_->velocity_ * ahead,
                     glm::angleAxis(glm::length(spin) * ahead, DirectionOf(spin)) * now.rotation};
  pose_ = previous_ = carried.Shifted(-centerOfMass_);
}

// Only the difference is taken over, since an interpolated node lags behind its body.
void Body::FollowMovesByHand() {
  const Pose now = Pose::Of(node_);
  if (now == shown_) {
    return;
  }
  const Quat turn = now.rotation * glm::conjugate(shown_.rotation);
  // Moving both poses keeps interpolation from sweeping across the gap. With poses at 4 and 5 and
  // the node moved from 4.5 to 10.5, they become 10 and 11.
  for (Pose* pose : {&pose_, &previous_}) {
    pose->position += now.position - shown_.position;
    pose->rotation = glm::normalize(turn * pose->rotation);
  }
  shown_ = now;
}

void Body::Show(const Pose& pose) {
  node_.SetPosition(pose.position).SetRotation(pose.rotation);
  // Read back from the node, since a pose that is rounded on its way through the node would
  // otherwise look like a move by hand.
  shown_ = Pose::Of(node_);
}

void Body::Place(const Pose& pose) {
  const btTransform transform = pose.Shifted(centerOfMass_).Transform();
  bullet_.setWorldTransform(transform);
  bullet_.setInterpolationWorldTransform(transform);
  // The inertia in world axes depends on the rotation just set.
  bullet_.updateInertiaTensor();
}

}  // namespace gb::physics
