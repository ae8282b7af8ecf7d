/*
 * Keeps the camera's backdrop in a slow, endless change of colour. OnCreate shows a first preset
 * and starts a blend, and each finished blend starts the next towards another preset. Show records
 * each blended pair in shown_ as it hands it to the camera, so a new blend sets out from what is
 * on screen.
 */
#include "game/scene/camera_gradient_tweener.h"

#include "base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/motion.h"
#include "game/loop/game_manager.h"
#include "game/remote/remote_parameters.h"

namespace gb {
namespace {

constexpr const char* kTweenId = "CameraGradientTween";
constexpr float kDurationGradientChange = 15;
/// Below this height of the picture the backdrop is plain.
constexpr float kBottomStop = 0.55f;

// All are strong in blue, so that no blend of two of them turns grey.
constexpr CameraGradientTweener::Gradient kPresets[] = {
    {Color::Hex(0x4FD4FF), Color::Hex(0x2C8CF8)},  // sky
    {Color::Hex(0x3FE6E6), Color::Hex(0x1BA8E8)},  // lagoon
    {Color::Hex(0xC98AFF), Color::Hex(0x8257F5)},  // orchid
    {Color::Hex(0x78AEFF), Color::Hex(0x5C5CF2)},  // periwinkle
    {Color::Hex(0xEE8CF8), Color::Hex(0xC44FE8)},  // candy
    {Color::Hex(0x4CD6FC), Color::Hex(0x8A63F8)},  // aurora
};

}  // namespace

int CameraGradientTweener::GetGradientsCount() {
  return std::ssize(kPresets);
}

void CameraGradientTweener::OnCreate() {
  currentPreset_ = GetRandomGradientPreset();
  // With six presets, 0 to 5 name one; -1 and 6 both pass the range but leave the random pick
  // standing.
  const int wanted =
      RemoteParameters::GetParameter("_GAME_FIRST_SESSION_BG_COLOR", -1, Ranges::kIndexOrNone);
  if (GameManager::CurrentSession() <= 1 && wanted >= 0 && wanted < GetGradientsCount()) {
    currentPreset_ = wanted;
  }
  Show(kPresets[currentPreset_]);
  TweenGradient();
}

void CameraGradientTweener::SetGradient(int preset) {
  // A number outside the list changes nothing, and the drift goes on.
  if (preset < 0 || preset >= GetGradientsCount()) {
    return;
  }
  // Killed first, as a running blend would paint over the preset with its next step.
  KillTweens(kTweenId);
  currentPreset_ = preset;
  Show(kPresets[preset]);
}

int CameraGradientTweener::GetRandomGradientPreset() const {
  if (currentPreset_ < 0) {
    return Random::Range(0, GetGradientsCount());
  }
  // A step of 1 to 5 never lands on the current preset: from 4, a step of 3 gives 7 % 6 = 1.
  return (currentPreset_ + Random::Range(1, GetGradientsCount())) % GetGradientsCount();
}

void CameraGradientTweener::TweenGradient() {
  // A copy, because Show overwrites shown_ at each step of the blend.
  const Gradient from = shown_;
  currentPreset_ = GetRandomGradientPreset();
  const Gradient to = kPresets[currentPreset_];
  const auto blend = [this, from, to](float share) {
    Show({Lerp(from.bottom, to.bottom, share), Lerp(from.top, to.top, share)});
  };
  TweenValue(this, 0.0f, 1.0f, kDurationGradientChange, blend).SetId(kTweenId).OnComplete([this] {
    TweenGradient();
  });
}

void CameraGradientTweener::Show(const Gradient& gradient) {
  shown_ = gradient;
  GetNode().Get<Camera>()->SetBackground(
      BackgroundGradient{gradient.bottom, gradient.top, kBottomStop, 1});
}

}  // namespace gb
