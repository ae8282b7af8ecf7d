#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/settings/physics_quality_data.h"

// The physical feel of shredding, in one place. How long an object takes follows from these
// numbers, so run the test that shreds the whole catalogue after changing any.
namespace gb {

BodySettings ObjectBodySettings();
BodySettings FragmentBodySettings(const PhysicsQualityData& preset);

/// A free fragment gets a smaller shape than it shows, as if crushed: it slips between the discs
/// instead of being squeezed out at speed.
Shape FragmentShape(std::span<const Vec3> hull, FragmentColliderType type, bool isFree);

/// Sets a fragment flying and tumbling as it breaks off `formerBody`, which may be null.
void Scatter(RigidBody& fragment, const RigidBody* formerBody);

/// Sends a large piece away from the rest of its object, so that the split can be seen.
void SplitOff(RigidBody& piece, Vec3 outwards);

/// The jolt that a tooth gives a body when it bites. It keeps the body juddering on the rolls,
/// and so being bitten anew.
void Jolt(RigidBody& body);

Vec3 RandomDirection();

}  // namespace gb
