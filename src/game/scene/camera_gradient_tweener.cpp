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
    {Color::Hex(0xA6ECFF), Color::Hex(0x3FA4FA)},  // sky
    {Color::Hex(0x9DF7E4), Color::Hex(0x35BDEB)},  // lagoon
    {Color::Hex(0xF5C2FF), Color::Hex(0x9A74F7)},  // orchid
    {Color::Hex(0xB5DBFF), Color::Hex(0x7478F5)},  // periwinkle
    {Color::Hex(0xFFC4EC), Color::Hex(0xE56FE0)},  // candy
    {Color::Hex(0x9BEDFA), Color::Hex(0xA583FA)},  // aurora
};

}  // namespace

int CameraGradientTweener::GetGradientsCount() {
  return std::ssize(kPresets);
}

void CameraGradientTweener::OnCreate() {
  currentPreset_ = GetRandomGradientPreset();
  const int wanted = RemoteParameters::GetParameter("_GAME_FIRST_SESSION_BG_COLOR", -1);
  if (GameManager::CurrentSession() <= 1 && wanted >= 0 && wanted < GetGradientsCount()) {
    currentPreset_ = wanted;
  }
  Show(kPresets[currentPreset_]);
  TweenGradient();
}

void CameraGradientTweener::SetGradient(int preset) {
  if (preset < 0 || preset >= GetGradientsCount()) {
    return;
  }
  KillTweens(kTweenId);
  currentPreset_ = preset;
  Show(kPresets[preset]);
}

int CameraGradientTweener::GetRandomGradientPreset() const {
  if (currentPreset_ < 0) {
    return Random::Range(0, GetGradientsCount());
  }
  return (currentPreset_ + Random::Range(1, GetGradientsCount())) % GetGradientsCount();
}

void CameraGradientTweener::TweenGradient() {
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
