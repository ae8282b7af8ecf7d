/*
 * Builds one toothed disc from simple collider shapes and turns its contacts into damage. The
 * constructor makes a kinematic body, a spacer and two interchangeable sets of edges. The physics
 * quality then decides which set is active, first in OnStart and again at each change of quality.
 * From there the disc works by events alone: a beginning contact reaches Bite, which passes the
 * damage on to the fragment.
 */
#include "game/machine/shredder_moving_knife.h"

#include <span>

#include "engine/scene/node.h"
#include "game/loop/game_manager.h"
#include "game/machine/machine_effects.h"
#include "game/project_constants.h"
#include "game/settings/quality_controller.h"
#include "game/shredding/shredded_object.h"
#include "game/shredding/shredded_object_fragment.h"
#include "game/shredding/shredding_physics.h"

namespace gb {
namespace {

// These follow the model of the blades.
constexpr int kTeeth = 6;
constexpr float kThickness = 0.027f;
constexpr float kRootRadius = 0.092f;
constexpr float kTipRadius = 0.128f;
constexpr float kSpacerRadius = 0.07f;
constexpr float kDiscPitch = 0.06f;

// Polar coordinates about the disc's axis: angle 0 lies along the local x axis, and the angle
// turns about z.
struct PolarPoint {
  float radius;
  float degrees;
};

/// A tooth whose tip is at angle 0 and leads.
constexpr PolarPoint kToothOutline[] = {
    {kTipRadius, 0}, {0.118f, -17}, {kRootRadius, -38}, {0.08f, -8}};

// Sweeps a flat outline along z, centred on the disc's plane. Each outline point gives a front and
// a back corner, so the four points of a tooth become eight.
HullShape Prism(std::span<const PolarPoint> outline, float thickness) {
  HullShape hull;
  for (const auto& [radius, degrees] : outline) {
    const Vec3 corner = AngleAxis(degrees, kForward) * kRight * radius;
    hull.points.push_back(corner + kForward * (thickness / 2));
    hull.points.push_back(corner - kForward * (thickness / 2));
  }
  return hull;
}

// A round disc approximated by twelve points, 30 degrees apart. Its flat sides cut inside the
// circle: at radius 0.092 their middles are about 0.089 from the axis, still outside a tooth's
// inner corner at 0.08, so tooth and wheel overlap without a gap.
HullShape Wheel(float radius, float thickness) {
  constexpr int kSides = 12;
  std::vector<PolarPoint> outline;
  outline.reserve(kSides);
  for (int side = 0; side < kSides; ++side) {
    outline.push_back({radius, 360.0f * static_cast<float>(side) / kSides});
  }
  return Prism(outline, thickness);
}

void AddEdge(Node& parent, Shape shape, float degrees = 0) {
  Node& edge = parent.AddChild("Edge");
  edge.SetTag(ProjectConstants::tagShredderKnife);
  edge.SetLocalEuler({0, 0, degrees}).Add<Collider>(std::move(shape));
}

}  // namespace

ShredderMovingKnife::ShredderMovingKnife()
    : rigidbody_(GetNode().Add<RigidBody>(BodySettings{.kinematic = true})),
      containerMeshColliders_(GetNode().AddChild("containerMeshColliders")),
      containerBoxColliders_(GetNode().AddInactiveChild("containerBoxColliders")) {
  // Hangs on the disc's own node and not in a container, so it stays whichever set of colliders is
  // active.
  AddEdge(GetNode(), Wheel(kSpacerRadius, kDiscPitch));
  AddEdge(containerMeshColliders_, Wheel(kRootRadius, kThickness));
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const float degrees = 360.0f * static_cast<float>(tooth) / kTeeth;
    AddEdge(containerMeshColliders_, Prism(kToothOutline, kThickness), degrees);
    AddEdge(containerBoxColliders_, BoxShape{{0.06f, 0.045f, kThickness}, {0.095f, -0.02f, 0}},
            degrees);
  }
  rigidbody_.contacts.began.Subscribe(this, Bite);
  QualityController::Instance().onPhysicsQualityChange.Subscribe(
      this, &ShredderMovingKnife::ApplyPhysicsQualitySettings);
}

void ShredderMovingKnife::ApplyPhysicsQualitySettings() {
  using Preset = PhysicsQualityData;
  const Preset& preset = QualityController::Instance().CurrentPhysicsQualityData();
  rigidbody_.Settings().continuous =
      preset.movingKnifeCollisionDetectionMode != Preset::CollisionDetectionMode::Discrete;
  rigidbody_.Settings().interpolated =
      preset.movingKnifeRigidbodyInterpolation != Preset::Interpolation::None;
  if (preset.movingKnifesColliderType == MovingKnifeColliderType::Box) {
    ActivateBoxColliders();
  } else {
    ActivateMeshColliders();
  }
}

// Both containers are switched together, so that exactly one set of edges is active.
void ShredderMovingKnife::UseBoxes(bool boxes) {
  containerMeshColliders_.SetActive(!boxes);
  containerBoxColliders_.SetActive(boxes);
}

void ShredderMovingKnife::Bite(const Contact& contact) {
  ShreddedObjectFragment* fragment = ShreddedObjectFragment::Of(contact.other);
  if (!fragment) {
    return;
  }
  // Must be asked before AddDamage below, because the jolt and the bite effect belong to a
  // fragment that is still intact. Such a fragment needs a RigidBody among its parents, since the
  // result is dereferenced unchecked.
  if (fragment->IsIntact()) {
    Jolt(*fragment->GetNode().GetInParents<RigidBody>());
    const ShreddedObject* owner = fragment->Owner();
    MachineEffects::Instance().ShowBite(fragment->GetNode().Position(),
                                        owner ? owner->ColorFragmentedParticle() : kWhite);
  }
  fragment->AddDamage(GameManager::Damage());
}

}  // namespace gb
