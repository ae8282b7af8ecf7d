/*
 * Runs each physics step through Bullet and answers raycasts from the scene as it stands. A step
 * first gives every solid part a body, then lets the bodies prepare, moves the world, lets the
 * bodies finish, and last gathers touches and overlaps for one report. Bodies come from RigidBody
 * components, or are made here for solid colliders that have none above them. Parts point to their
 * bodies without owning them, so bodies are destroyed through DropBody, which clears those
 * pointers.
 */
#include "engine/physics/internal/simulation.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

namespace gb::physics {
namespace {

// Colliders touch while they are closer than this. Bullet also grows every body's box by it, and
// its own 2 cm would pair each fragment with a dozen others.
constexpr float kContactDistance = 0.003f;

// A body without a source was made by AssignParts for one lone collider, and has to go when that
// collider goes or changes owner.
bool IsStanding(const Body* body) {
  return body && !body->Source();
}

}  // namespace

// While this callback is set, it replaces Bullet's own test of collision groups and masks.
bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                     btBroadphaseProxy* b) const {
  const auto bodyOf = [](const btBroadphaseProxy* proxy) -> const Body& {
    return Body::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  };
  return bodyOf(a).Meets(bodyOf(b));
}

Simulation::Simulation() {
  // A global of Bullet's, shared by every world in the process.
  gContactBreakingThreshold = kContactDistance;
  // Setting the flags also clears Bullet's default of scaling the contact distance by the size of
  // the shapes, so kContactDistance holds in metres for each pair. The flag itself marks the
  // warning about two static bodies as already given.
  dispatcher_.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
  broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
}

void Simulation::Add(Collider& collider) {
  parts_.push_back(std::make_unique<Part>(collider, nextPartId_++));
}

void Simulation::Remove(const Collider& collider) {
  const auto place =
      std::ranges::find(parts_, &collider, [](const auto& part) { return &part->GetCollider(); });
  if (place == parts_.end()) {
    return;
  }
  // Dropped while the part is still in parts_, where DropBody looks for pointers to clear.
  if (IsStanding((*place)->body)) {
    DropBody((*place)->body);
  }
  removedParts_.push_back(std::move(*place));
  parts_.erase(place);
}

void Simulation::Add(RigidBody& body) {
  bodies_.push_back(std::make_unique<Body>(world_, body.GetNode(), &body));
  bodyOfNode_[&body.GetNode()] = bodies_.back().get();
}

void Simulation::Remove(const RigidBody& body) {
  const auto place = std::ranges::find(bodies_, &body, &Body::Source);
  if (place != bodies_.end()) {
    bodyOfNode_.erase(&body.GetNode());
    // The body's parts are left without one, and the next AssignParts finds them another.
    DropBody(place->get());
  }
}

void Simulation::SetLayersCollide(int first, int second, bool collide) {
  // Both layers note the other, so a test may look at either one. Parting 2 and 5 sets bit 5 for
  // layer 2 and bit 2 for layer 5.
  for (const auto& [one, other] : {std::pair(first, second), std::pair(second, first)}) {
    std::uint32_t& ignored = ignoredLayers_.at(static_cast<size_t>(one));
    ignored = collide ? ignored & ~(1u << other) : ignored | 1u << other;
  }
}

void Simulation::Step(float seconds, int solverIterations) {
  time_.seconds = seconds;
  AssignParts();
  for (const auto& body : bodies_) {
    body->BeforeStep(time_, ignoredLayers_);
  }
  // Not before every body has been through BeforeStep, as until then Bullet may still use these
  // solids.
  removedParts_.clear();

  world_.getSolverInfo().m_numIterations = std::max(solverIterations, 1);
  // With 0 substeps Bullet takes the whole time as a single step, instead of dividing it by a
  // clock of its own.
  world_.stepSimulation(seconds, 0);
  time_.start += seconds;

  for (const auto& body : bodies_) {
    body->AfterStep();
  }
  FindTouches();
  for (const auto& part : parts_) {
    // After AssignParts only triggers are without a body.
    if (!part->body) {
      FindOverlaps(*part);
    }
  }
  contacts_.Report();
}

void Simulation::EndFrame(double gameTime, float stepFraction) {
  time_.scene = gameTime;
  // The fraction of a step left over is not simulated yet, so the next step starts that much
  // before the game time: at 10 s, with 0.25 of a 0.02 s step left, at 9.995 s. Starting from the
  // game time each frame also keeps the additions in Step from drifting.
  time_.start = gameTime - stepFraction * time_.seconds;
  for (const auto& body : bodies_) {
    body->Interpolate(stepFraction);
  }
}

// Goes through the parts itself instead of asking Bullet's world, which knows the nodes only as
// they were at the last step. The ray's direction must have length 1, since dot products with it
// serve as distances.
std::optional<RayHit> Simulation::Raycast(const Ray& ray, float maxDistance) {
  std::optional<RayHit> nearest;
  // Bullet wants an object to name in its result; the loop already knows the part, so one blank
  // object serves for all.
  btCollisionObject standIn;
  for (const auto& part : parts_) {
    part->FitScale();
    const Pose pose = part->WorldPose();
    // Only the stretch that can meet the solid is cast, which also keeps the cast precise.
    const float reach = glm::length(part->HalfSize()) + kContactDistance;
    const float closest = glm::dot(pose.position - ray.origin, ray.direction);
    const float from = std::max(closest - reach, 0.0f);
    // Ending at the nearest hit so far means that a later hit can only be nearer, so it may simply
    // replace the old one.
    const float to = std::min(closest + reach, nearest ? nearest->distance : maxDistance);
    if (part->GetCollider().IsTrigger() || from >= to ||
        glm::distance(ray.PointAt(closest), pose.position) > reach) {
      continue;
    }
    const btTransform start = Pose{ray.PointAt(from)}.Transform();
    const btTransform end = Pose{ray.PointAt(to)}.Transform();
    btCollisionWorld::ClosestRayResultCallback hit(start.getOrigin(), end.getOrigin());
    hit.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(start, end, &standIn, &part->Solid(), pose.Transform(), hit);
    if (hit.hasHit()) {
      // The fraction is of the stretch, not of the whole ray: 0.25 between 9 and 11 is a distance
      // of 9.5.
      const float distance = Lerp(from, to, hit.m_closestHitFraction);
      nearest = {&part->GetCollider(), ray.PointAt(distance), distance};
    }
  }
  return nearest;
}

int Simulation::DynamicBodyCount() const {
  return static_cast<int>(std::ranges::count_if(bodies_, &Body::IsDynamic));
}

// The node itself counts, and the closest body wins. Bodies made for lone colliders are not in the
// map, so they never take in the colliders below them.
Body* Simulation::BodyAbove(const Node* node) const {
  for (; node; node = node->Parent()) {
    if (const auto found = bodyOfNode_.find(node); found != bodyOfNode_.end()) {
      return found->second;
    }
  }
  return nullptr;
}

void Simulation::AssignParts() {
  for (const auto& part : parts_) {
    Node& node = part->GetCollider().GetNode();
    const bool solid = !part->GetCollider().IsTrigger();
    Body* owner = solid ? BodyAbove(&node) : nullptr;
    if (solid && !owner) {
      // A lone collider keeps the body it was given in an earlier step.
      owner = IsStanding(part->body)
                  ? part->body
                  : bodies_.emplace_back(std::make_unique<Body>(world_, node, nullptr)).get();
    } else if (IsStanding(part->body)) {
      // The part has become a trigger or come under a rigid body, so its own body has no more use.
      DropBody(part->body);
    }
    part->body = owner;
    if (owner) {
      owner->Claim(*part);
    }
  }
}

// The body must be in bodies_. Pointers are cleared first, because the erase destroys it.
void Simulation::DropBody(const Body* body) {
  for (const auto& part : parts_) {
    if (part->body == body) {
      part->body = nullptr;
    }
  }
  bodies_.erase(std::ranges::find(bodies_, body, &std::unique_ptr<Body>::get));
}

void Simulation::FindTouches() {
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    // Every pair of children has a manifold of its own, so one point speaks for all.
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      const Part* a = Body::Of(*manifold.getBody0()).PartAt(point.m_index0);
      const Part* b = Body::Of(*manifold.getBody1()).PartAt(point.m_index1);
      // Manifolds also keep points that are further apart. Such a point counts only if the solver
      // pushed at it: 5 mm without an impulse is no touch.
      if (a && b && (point.getDistance() <= kContactDistance || point.getAppliedImpulse() > 0)) {
        contacts_.AddTouch(*a, *b);
        break;
      }
    }
  }
}

// Boxes are compared: an exact test would search out how deep each of a hundred fragments lies.
void Simulation::FindOverlaps(Part& trigger) {
  trigger.FitScale();
  // In the trigger's own frame its box is upright and centred on the origin. The other solid's box
  // is drawn upright in that frame too, so a turned solid may overlap a little early.
  const btTransform toTrigger = trigger.WorldPose().Transform().inverse();
  const btVector3 half = ToBullet(trigger.HalfSize());
  const std::uint32_t ignored =
      ignoredLayers_.at(static_cast<size_t>(trigger.GetCollider().GetNode().Layer()));
  for (const auto& part : parts_) {
    if (!part->body || !part->body->IsDynamic() ||
        (ignored >> part->GetCollider().GetNode().Layer() & 1) != 0) {
      continue;
    }
    btVector3 min;
    btVector3 max;
    part->Solid().getAabb(toTrigger * part->body->WorldTransformOf(*part), min, max);
    if (TestAabbAgainstAabb2(min, max, -half, half)) {
      contacts_.AddOverlap(trigger, *part);
    }
  }
}

}  // namespace gb::physics
