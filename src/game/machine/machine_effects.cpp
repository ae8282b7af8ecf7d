/*
 * Creates four particle systems once, as children of the mouth, and replays them. A bite moves
 * three of them to its point, while the coins stay where they are.
 */
#include "game/machine/machine_effects.h"

#include "base/clock.h"
#include "engine/scene/node.h"
#include "game/scene/particle_effects.h"

namespace gb {
namespace {

constexpr double kSecondsBetweenBites = 0.07;
constexpr float kDustPaleness = 0.6f;

void PlayAt(ParticleSystem& effect, Vec3 point) {
  effect.GetNode().SetPosition(point);
  effect.Play();
}

}  // namespace

MachineEffects::MachineEffects()
    : sparks_(GetNode().AddChild("Sparks").Add<ParticleSystem>(ParticleEffects::BiteSparks())),
      chips_(GetNode().AddChild("Chips").Add<ParticleSystem>(ParticleEffects::BiteChips())),
      dust_(GetNode().AddChild("Dust").Add<ParticleSystem>(ParticleEffects::Dust())),
      coins_(GetNode().AddChild("Coins").Add<ParticleSystem>(ParticleEffects::CoinBurst())) {}

void MachineEffects::ShowBite(Vec3 point, Color color) {
  // A bite that is dropped does not push the limit back. After one shown at 1.00 s, a bite at 1.05
  // is skipped and one at 1.08 shows.
  if (Clock::Time() < nextBiteTime_) {
    return;
  }
  nextBiteTime_ = Clock::Time() + kSecondsBetweenBites;
  PlayAt(sparks_, point);
  chips_.Settings().color = color;
  PlayAt(chips_, point);
  dust_.Settings().color = Lerp(color, kWhite, kDustPaleness);
  PlayAt(dust_, point);
}

void MachineEffects::ShowPayout() {
  coins_.Play();
}

}  // namespace gb
