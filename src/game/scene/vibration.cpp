/*
 * Passes vibration pulses to the SDK, either directly or through a gate. TransientHaptic closes
 * the gate after each pulse, and a timer opens it again after vibrationDelay_, which is read at
 * start from a table by game quality.
 */
#include "game/scene/vibration.h"

#include "game/loop/game_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/settings/quality_controller.h"
#include "game/settings/settings_manager.h"
#include "platform/sdk/sdk_lookup.h"
#include "platform/sdk/vibration_sdk.h"

namespace gb {
namespace {

struct Tick {
  std::string_view remoteKey;
  // Used when there is no remote value.
  float seconds;
};

/// By game quality.
constexpr Tick kTicks[] = {{"vibrationTick_vl", 0.25f},
                           {"vibrationTick_l", 0.15f},
                           {"vibrationTick_m", 0.1f},
                           {"vibrationTick_h", 0.05f},
                           {"vibrationTick_u", 0.025f}};

}  // namespace

void Vibration::VibrateIfEnabled() {
  if (SettingsManager::Instance().IsEnabledVibrations()) {
    platform::TellSdk(&platform::VibrationSdk::Vibrate);
  }
}

bool Vibration::IsOnWhileShredding() {
  return SettingsManager::Instance().IsEnabledVibrations() &&
         GameManager::Instance().ShreddingVibrationsEnabled();
}

void Vibration::TransientHaptic() {
  // A pulse that comes too soon is dropped, not queued: with a delay of 0.1, calls at 0, 0.04 and
  // 0.12 seconds give pulses at 0 and 0.12.
  if (canVibrate_) {
    platform::TellSdk(&platform::VibrationSdk::Vibrate);
    DisableVibrations();
  }
}

void Vibration::DisableVibrations() {
  canVibrate_ = false;
  CallAfter("EnableVibrations", vibrationDelay_, [this] { EnableVibrations(); });
}

void Vibration::SetupVibrationDelay() {
  const int quality = static_cast<int>(QualityController::Instance().CurrentGameQuality());
  // A quality outside the table keeps the delay as it was, at first 0.2.
  if (quality >= 0 && quality < std::ssize(kTicks)) {
    vibrationDelay_ = RemoteParameters::GetParameter(kTicks[quality].remoteKey,
                                                     kTicks[quality].seconds, Ranges::kNonNegative);
  }
}

}  // namespace gb
