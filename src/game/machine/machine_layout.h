#pragma once

#include "base/math.h"

/// Where things stand, in metres. The machine's model is built to the same measures.
namespace gb::MachineLayout {

inline constexpr Vec3 kPosition{0, 0, -2.25f};
/// The machine's turn about the vertical, in degrees.
inline constexpr float kHeading = -90;

// From the machine's position, along the world's axes.
inline constexpr float kMouthHalfWidth = 0.25f;
inline constexpr float kMouthHalfDepth = 0.28f;
inline constexpr float kRimHeight = 0.35f;
inline constexpr float kRollHeight = 0.1f;
inline constexpr float kRollOffset = 0.11f;
inline constexpr float kBottomHeight = -0.3f;
inline constexpr float kGroundHeight = -0.6f;
inline constexpr float kTableHeight = 0.36f;
inline constexpr float kTableHalfWidth = 0.35f;
inline constexpr float kTableEnd = 1.05f;
inline constexpr Vec3 kSpawnOffset{0, 0.55f, 0.62f};

}  // namespace gb::MachineLayout
