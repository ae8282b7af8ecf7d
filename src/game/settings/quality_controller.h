#pragma once

#include <array>
#include <string_view>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/settings/physics_quality_data.h"

namespace gb {

/// The device's quality setting, and the physics preset and graphics level that follow from it.
class QualityController : public Component, public SceneInstance<QualityController> {
 public:
  enum class GameQuality : int { VeryLow, Low, Medium, High, Ultra };
  enum class PhysicsQuality : int {
    Custom,
    Shitty,
    JustFine,
    PrettyNice,
    KindaRealistic,
    FuckingRealistic,
  };
  enum class GraphicsQuality : int { Shitty, JustFine, PrettyNice, FuckingRealistic };
  using MovingKnifeColliderType = gb::MovingKnifeColliderType;
  using FragmentColliderType = gb::FragmentColliderType;

  Event<> onPhysicsQualityChange;

  static constexpr GameQuality GetDefaultGameQuality() { return GameQuality::Low; }
  GameQuality CurrentGameQuality() const { return currentGameQuality_; }
  void LoadGameQuality(bool initialLoad);
  /// A value outside the enumeration is stored, but changes no preset.
  void SetGameQuality(GameQuality quality);

  GraphicsQuality CurrentGraphicsQuality() const { return currentGraphicsQuality_; }
  void LoadGraphicsQuality(bool initialLoad);
  void SetGraphicsQuality(GraphicsQuality graphicsQuality, bool initialLoad);

  PhysicsQuality CurrentPhysicsQuality() const { return currentPhysicsQuality_; }
  const PhysicsQualityData& CurrentPhysicsQualityData() const { return currentPhysicsQualityData_; }
  void LoadPhysicsQualityData(bool initialLoad);
  /// Does nothing for the current preset, unless `forceSet`.
  void SetPhysicsQualityData(PhysicsQuality physicsQuality, bool ignoreSave, bool forceSet);

  /// The preset that the developer screen edits. Changes take effect when it is next set.
  PhysicsQualityData& PhysicsQualityDataCustom() { return presets_[0]; }
  void LoadDataQualityPhysicsCustom();
  void SaveDataQualityPhysicsCustom() const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::array<PhysicsQualityData, 6> presets_;
  PhysicsQualityData currentPhysicsQualityData_;
  PhysicsQuality currentPhysicsQuality_ = PhysicsQuality::Custom;
  GraphicsQuality currentGraphicsQuality_ = GraphicsQuality::Shitty;
  GameQuality currentGameQuality_ = GetDefaultGameQuality();
};

/// The enumerator's name; empty for a value outside the enumeration.
std::string_view ToString(QualityController::GameQuality quality);
std::string_view ToString(QualityController::PhysicsQuality quality);
std::string_view ToString(QualityController::GraphicsQuality quality);

}  // namespace gb
