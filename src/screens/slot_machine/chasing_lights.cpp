/*
 * Places bulbs clockwise from the top left corner and, on each update, derives the brightness of
 * their lit images from one shared phase.
 */
#include "screens/slot_machine/chasing_lights.h"

#include <cmath>

#include "base/clock.h"
#include "engine/ui/image.h"

namespace gb {
namespace {

/// Every third bulb is lit.
constexpr float kPeriod = 3;
// In bulbs a second.
constexpr float kIdleSpeed = 2.5f;
constexpr float kRacingSpeed = 9;

}  // namespace

ChasingLights::ChasingLights(int across, int down) {
  AddSide(ui::kTopLeft, ui::kTopRight, across);
  AddSide(ui::kTopRight, ui::kBottomRight, down);
  AddSide(ui::kBottomRight, ui::kBottomLeft, across);
  AddSide(ui::kBottomLeft, ui::kTopLeft, down);
}

void ChasingLights::AddSide(Vec2 from, Vec2 to, int count) {
  for (int i = 0; i < count; ++i) {
    // The half step keeps bulbs off the corners: with 11 on a side they sit at 0.5/11 to 10.5/11
    // of it.
    const Vec2 place =
        glm::mix(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    auto& bulb = ui::AddImage(this, "bulb", "slot_bulb").Size(40).At({place.x, place.y});
    lights_.push_back(&ui::AddImage(bulb, "light", "slot_bulb_lit"));
  }
}

void ChasingLights::OnUpdate() {
  phase_ =
      std::fmod(phase_ + Clock::DeltaTime() * (isRacing_ ? kRacingSpeed : kIdleSpeed), kPeriod);
  for (size_t i = 0; i < lights_.size(); ++i) {
    // glm::mod stays in 0 to 3 for negative input too: phase 0.5 and bulb 2 give 1.5, hence alpha
    // 0.
    const float sinceLit = glm::mod(phase_ - static_cast<float>(i), kPeriod);
    lights_[i]->SetAlpha(Clamp01(1.5f - sinceLit));
  }
}

}  // namespace gb
