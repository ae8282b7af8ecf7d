/*
 * Keeps a queue of chip effects that are made up front, lent from the front and put back at the
 * end, so that they are reused in turn.
 */
#include "game/shredding/fragment_particles_pool_manager.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/scene/particle_effects.h"

namespace gb {

FragmentParticlesPoolManager::FragmentParticlesPoolManager(int sizePool) {
  for (int made = 0; made < sizePool; ++made) {
    availableFragments_.push_back(
        GetNode().AddChild("Chips").Add<ParticleSystem>(ParticleEffects::FragmentChips()));
  }
}

ParticleSystem* FragmentParticlesPoolManager::GetFragmentParticle() {
  if (availableFragments_.empty()) {
    return nullptr;
  }
  ParticleSystem* effect = availableFragments_.front();
  availableFragments_.pop_front();
  return effect;
}

void FragmentParticlesPoolManager::ReturnFragmentParticle(ParticleSystem& effect) {
  if (FragmentParticlesPoolManager* pool = FindInstance()) {
    // Stopped before it is queued, so that the next borrower does not get an effect that is still
    // playing.
    effect.Stop();
    pool->availableFragments_.push_back(effect);
  }
}

}  // namespace gb
