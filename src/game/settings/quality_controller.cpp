/*
 * Turns one game quality into a physics preset and a graphics level, applies them to the clock,
 * the physics and the renderer, and keeps the choices in the device's preferences. OnCreate fills
 * the presets, slot 0 from the editable custom file and the others from packaged resources.
 * OnStart applies the saved quality afterwards, since applying copies out of those slots. The
 * physics and graphics setters skip a value already in force unless told otherwise.
 */
#include "game/settings/quality_controller.h"

#include <algorithm>

#include "base/clock.h"
#include "base/diagnostics.h"
#include "base/files.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "game/machine/shredder_controller.h"
#include "game/project_constants.h"
#include "game/save/save_keys.h"
#include "game/scene/vibration.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using GameQuality = QualityController::GameQuality;
using GraphicsQuality = QualityController::GraphicsQuality;
using PhysicsQuality = QualityController::PhysicsQuality;

/// Shorter steps than this would take longer to compute than they last.
constexpr float kShortestStep = 0.001f;

struct QualityLevel {
  PhysicsQuality physics;
  GraphicsQuality graphics;
};

/// By `GameQuality`.
constexpr QualityLevel kQualityLevels[] = {
    {PhysicsQuality::Shitty, GraphicsQuality::JustFine},
    {PhysicsQuality::JustFine, GraphicsQuality::PrettyNice},
    {PhysicsQuality::PrettyNice, GraphicsQuality::PrettyNice},
    {PhysicsQuality::KindaRealistic, GraphicsQuality::PrettyNice},
    {PhysicsQuality::KindaRealistic, GraphicsQuality::FuckingRealistic},
};

// The views point at string literals, so they outlive the temporary list.
std::string_view NameAt(std::initializer_list<std::string_view> names, int index) {
  return index >= 0 && index < std::ssize(names) ? names.begin()[index] : std::string_view();
}

// Falls back to the struct's defaults, so the caller gets a usable preset even when the resource
// is absent: the empty text fails to parse and takes the same path as a damaged one. Index 2 reads
// the resource whose name ends in qualityDataPhysics_2_JustFine.
PhysicsQualityData PackagedPreset(int index) {
  const std::string name =
      fmt::format("{}/qualityDataPhysics_{}_{}", ProjectConstants::pathDirectoryScriptableObjects,
                  index, ToString(PhysicsQuality{index}));
  const auto preset =
      PhysicsQualityData::FromJson(platform::Device::Current().LoadResource(name).value_or(""));
  if (!preset) {
    LogError("The physics preset {} is missing or damaged", name);
  }
  return preset.value_or(PhysicsQualityData{});
}

std::string CustomPresetPath() {
  return fmt::format("{}/{}", platform::Device::Current().Paths().persistentData,
                     ProjectConstants::filenameJsonQualityDataPhysicsCustom);
}

}  // namespace

std::string_view ToString(GameQuality quality) {
  return NameAt({"VeryLow", "Low", "Medium", "High", "Ultra"}, static_cast<int>(quality));
}

// These names are part of the packaged presets' resource names, so changing one here means
// renaming its resource.
std::string_view ToString(PhysicsQuality quality) {
  return NameAt(
      {"Custom", "Shitty", "JustFine", "PrettyNice", "KindaRealistic", "FuckingRealistic"},
      static_cast<int>(quality));
}

std::string_view ToString(GraphicsQuality quality) {
  return NameAt({"Shitty", "JustFine", "PrettyNice", "FuckingRealistic"},
                static_cast<int>(quality));
}

void QualityController::OnCreate() {
  for (int index = 1; index < std::ssize(presets_); ++index) {
    presets_[index] = PackagedPreset(index);
  }
  LoadDataQualityPhysicsCustom();
  // Holds until a quality is chosen, and for good if the saved one is unknown.
  currentPhysicsQualityData_ = PhysicsQualityDataCustom();
}

void QualityController::OnStart() {
  LoadGameQuality(true);
}

void QualityController::LoadGameQuality(bool initialLoad) {
  currentGameQuality_ = GameQuality{platform::Prefs().GetInt(
      DeviceKeys::kSettingsQualityGame, static_cast<int>(GetDefaultGameQuality()))};
  // Without initialLoad only the member changes, and nothing is applied.
  if (initialLoad) {
    SetGameQuality(currentGameQuality_);
  }
}

void QualityController::SetGameQuality(GameQuality quality) {
  const int index = static_cast<int>(quality);
  if (index >= 0 && index < std::ssize(kQualityLevels)) {
    // No row holds Custom physics or Shitty graphics, so the fields' initial values do not make
    // the start-up call look like a repeat. Going from High to Ultra later changes the graphics
    // alone, as both rows share a physics preset.
    SetPhysicsQualityData(kQualityLevels[index].physics, false, false);
    SetGraphicsQuality(kQualityLevels[index].graphics, false);
  }
  currentGameQuality_ = quality;
  platform::Prefs().SetInt(DeviceKeys::kSettingsQualityGame, index);
  static_cast<void>(platform::Prefs().Save());
  if (Vibration* vibration = Vibration::FindInstance()) {
    vibration->SetupVibrationDelay();
  }
}

void QualityController::LoadGraphicsQuality(bool initialLoad) {
  SetGraphicsQuality(GraphicsQuality{platform::Prefs().GetInt(DeviceKeys::kGraphicsQualityData)},
                     initialLoad);
}

void QualityController::SetGraphicsQuality(GraphicsQuality graphicsQuality, bool initialLoad) {
  // The initial load has to get past this test: a saved level equal to the field's initial value
  // would otherwise not reach Graphics.
  if (!initialLoad && graphicsQuality == currentGraphicsQuality_) {
    return;
  }
  const int level = static_cast<int>(graphicsQuality);
  platform::Prefs().SetInt(DeviceKeys::kGraphicsQualityData, level);
  Graphics::Current().SetQualityLevel(level);
  currentGraphicsQuality_ = graphicsQuality;
}

void QualityController::LoadPhysicsQualityData(bool initialLoad) {
  SetPhysicsQualityData(PhysicsQuality{platform::Prefs().GetInt(DeviceKeys::kPhysicsQualityData)},
                        true, initialLoad);
}

void QualityController::SetPhysicsQualityData(PhysicsQuality physicsQuality, bool ignoreSave,
                                              bool forceSet) {
  // The data in force is a copy, so edits to the custom preset while it is current need forceSet
  // to take effect.
  if (!forceSet && physicsQuality == currentPhysicsQuality_) {
    return;
  }
  currentPhysicsQuality_ = physicsQuality;
  const int index = static_cast<int>(physicsQuality);
  // An unknown index leaves the previous preset data in place, though the number is still
  // recorded.
  if (index >= 0 && index < std::ssize(presets_)) {
    currentPhysicsQualityData_ = presets_[index];
  }

  // The limit applies to the clock only: with a fixedTimestep of 0.0001 the clock gets 0.001,
  // while CurrentPhysicsQualityData still reports 0.0001.
  const float step = std::max(currentPhysicsQualityData_.fixedTimestep, kShortestStep);
  Clock::SetFixedDeltaTime(step);
  Physics::Current().SetLongestCatchUp(currentPhysicsQualityData_.maximumAllowedTimestep);
  Physics::Current().SetSolverIterations(currentPhysicsQualityData_.defaultSolverIterations);
  // Raised after the data and the engine are updated, so that listeners read the new preset.
  onPhysicsQualityChange.Raise();
  if (ShredderController* machine = ShredderController::FindInstance()) {
    machine->ApplyQuality();
  }
  if (!ignoreSave) {
    platform::Prefs().SetInt(DeviceKeys::kPhysicsQualityData, index);
  }
}

void QualityController::LoadDataQualityPhysicsCustom() {
  const Result<std::string> file = ReadFile(CustomPresetPath());
  const auto saved = file ? PhysicsQualityData::FromJson(*file) : std::nullopt;
  // An unreadable file and a damaged one both fall back to packaged preset 0, but only in the
  // first case is it written out.
  PhysicsQualityDataCustom() = saved ? *saved : PackagedPreset(0);
  // A damaged file is left for whoever was editing it.
  if (!file) {
    SaveDataQualityPhysicsCustom();
  }
}

void QualityController::SaveDataQualityPhysicsCustom() const {
  if (const Result<> written = WriteFile(CustomPresetPath(), presets_[0].ToJson()); !written) {
    LogError("{}", written.GetError().message);
  }
}

}  // namespace gb
