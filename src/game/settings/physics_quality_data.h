#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gb {

enum class ShreddableObjectQualityVariant : int { Low, Medium, High };
enum class MovingKnifeColliderType : int { Mesh, Box };
enum class FragmentColliderType : int { Mesh, Box, Sphere };
/// One fragment in one, two, three or four gives off particles.
enum class FragmentedParticleSpawnProbability : int { EachFragment, High, Medium, Low };

/// A physics preset. The field names are the keys of the custom preset's file.
struct PhysicsQualityData {
  enum class CollisionDetectionMode : int {
    Discrete,
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative,
  };
  enum class Interpolation : int { None, Interpolate, Extrapolate };

  float fixedTimestep = 0.02f;
  /// The longest frame that the physics catches up with.
  float maximumAllowedTimestep = 0.3333333f;
  CollisionDetectionMode movingKnifeCollisionDetectionMode = CollisionDetectionMode::Discrete;
  Interpolation movingKnifeRigidbodyInterpolation = Interpolation::None;
  MovingKnifeColliderType movingKnifesColliderType = MovingKnifeColliderType::Box;
  CollisionDetectionMode fragmentCollisionDetectionMode = CollisionDetectionMode::Discrete;
  Interpolation fragmentRigidbodyInterpolation = Interpolation::None;
  FragmentColliderType fragmentColliderType = FragmentColliderType::Box;
  bool allowFragmentsToCollideWithEachother = false;
  ShreddableObjectQualityVariant shreddableObjectQuality = ShreddableObjectQualityVariant::High;
  bool useShadowsOnShredder = true;
  int defaultSolverIterations = 6;
  bool fragmentedParticlesEnabled = false;
  FragmentedParticleSpawnProbability fragmentedParticleSpawnProbability =
      FragmentedParticleSpawnProbability::EachFragment;
  int fragmentedParticlesPerFragment = 1;

  /// Missing fields keep the defaults above. Empty if the text is damaged or holds a value that
  /// the physics cannot run with.
  static std::optional<PhysicsQualityData> FromJson(std::string_view json);
  std::string ToJson() const;

  bool operator==(const PhysicsQualityData&) const = default;
};

}  // namespace gb
