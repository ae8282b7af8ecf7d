/*
 * Reads and writes a physics preset as JSON. ForEachField is the one list of keys that both
 * directions walk, so a field added to the struct has to be added there too, or it is neither
 * loaded nor saved. Loading starts from the struct's defaults, overwrites what the text provides
 * and then checks the result; one value that fails the check rejects the entire preset.
 */
#include "game/settings/physics_quality_data.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace gb {
namespace {

using Json = nlohmann::ordered_json;

// The limit itself is allowed: 255 passes, 256 rejects the preset.
constexpr int kMaxSolverIterations = 255;

/// Calls `visit(name, field)` for each field, in the order of the file.
template <class Data, class Visitor>
void ForEachField(Data& data, Visitor visit) {
  visit("fixedTimestep", data.fixedTimestep);
  visit("maximumAllowedTimestep", data.maximumAllowedTimestep);
  visit("movingKnifeCollisionDetectionMode", data.movingKnifeCollisionDetectionMode);
  visit("movingKnifeRigidbodyInterpolation", data.movingKnifeRigidbodyInterpolation);
  visit("movingKnifesColliderType", data.movingKnifesColliderType);
  visit("fragmentCollisionDetectionMode", data.fragmentCollisionDetectionMode);
  visit("fragmentRigidbodyInterpolation", data.fragmentRigidbodyInterpolation);
  visit("fragmentColliderType", data.fragmentColliderType);
  visit("allowFragmentsToCollideWithEachother", data.allowFragmentsToCollideWithEachother);
  visit("shreddableObjectQuality", data.shreddableObjectQuality);
  visit("useShadowsOnShredder", data.useShadowsOnShredder);
  visit("defaultSolverIterations", data.defaultSolverIterations);
  visit("fragmentedParticlesEnabled", data.fragmentedParticlesEnabled);
  visit("fragmentedParticleSpawnProbability", data.fragmentedParticleSpawnProbability);
  visit("fragmentedParticlesPerFragment", data.fragmentedParticlesPerFragment);
}

// Enumerations travel as plain numbers, and the conversion from JSON checks no range. The test
// relies on enumerators that run from 0 without gaps: for fragmentColliderType, 2 passes as Sphere
// and 3 fails.
template <class Enum>
bool IsUpTo(Enum value, Enum last) {
  return value >= Enum{} && value <= last;
}

bool IsUsableStep(float seconds) {
  // NaN fails the comparison, but infinity needs the second test.
  return seconds > 0 && std::isfinite(seconds);
}

bool IsUsable(const PhysicsQualityData& data) {
  constexpr auto kLastMode = PhysicsQualityData::CollisionDetectionMode::ContinuousSpeculative;
  constexpr auto kLastInterpolation = PhysicsQualityData::Interpolation::Extrapolate;
  return IsUsableStep(data.fixedTimestep) && IsUsableStep(data.maximumAllowedTimestep) &&
         data.defaultSolverIterations > 0 && data.defaultSolverIterations <= kMaxSolverIterations &&
         IsUpTo(data.movingKnifeCollisionDetectionMode, kLastMode) &&
         IsUpTo(data.fragmentCollisionDetectionMode, kLastMode) &&
         IsUpTo(data.movingKnifeRigidbodyInterpolation, kLastInterpolation) &&
         IsUpTo(data.fragmentRigidbodyInterpolation, kLastInterpolation) &&
         IsUpTo(data.movingKnifesColliderType, MovingKnifeColliderType::Box) &&
         IsUpTo(data.fragmentColliderType, FragmentColliderType::Sphere) &&
         IsUpTo(data.shreddableObjectQuality, ShreddableObjectQualityVariant::High) &&
         IsUpTo(data.fragmentedParticleSpawnProbability, FragmentedParticleSpawnProbability::Low);
}

}  // namespace

std::optional<PhysicsQualityData> PhysicsQualityData::FromJson(std::string_view json) {
  PhysicsQualityData data;
  try {
    const Json file = Json::parse(json);
    // value() returns the field's present default when the key is absent. It throws when the value
    // has the wrong type or the text is not an object, which ends in nullopt just like a parse
    // error.
    ForEachField(data, [&](const char* name, auto& field) { field = file.value(name, field); });
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  return IsUsable(data) ? std::optional(data) : std::nullopt;
}

std::string PhysicsQualityData::ToJson() const {
  Json file;
  ForEachField(*this, [&](const char* name, const auto& field) { file[name] = field; });
  return file.dump(4);
}

}  // namespace gb
