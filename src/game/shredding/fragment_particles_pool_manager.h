#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

class ParticleSystem;

/// The puffs of chips that fragments give off, made once and lent out. An effect stays on its own
/// node under the pool, and its borrower moves that node, so that none is lost with a fragment.
class FragmentParticlesPoolManager : public Component,
                                     public SceneInstance<FragmentParticlesPoolManager> {
 public:
  explicit FragmentParticlesPoolManager(int sizePool = 300);

  /// The effect that has been free the longest, or null when all are lent.
  ParticleSystem* GetFragmentParticle();
  /// Does nothing once the pool is gone.
  static void ReturnFragmentParticle(ParticleSystem& effect);
  int AvailableCount() const { return static_cast<int>(availableFragments_.size()); }

 private:
  std::deque<Handle<ParticleSystem>> availableFragments_;
};

}  // namespace gb
