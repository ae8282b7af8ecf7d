#pragma once

#include <deque>

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace gb::ReviviZi {

/// A fixed number of copies of one effect, so that it can overlap itself.
class UIParticlesPool : public Component {
 public:
  explicit UIParticlesPool(const ParticleSettings& psOriginal, int qtyTotalPool = 10) {
    for (int i = 0; i < qtyTotalPool; ++i) {
      idle_.push_back(&GetNode().AddChild("particles").Add<ParticleSystem>(psOriginal));
    }
  }

  /// Skipped when every copy is busy.
  void TryToPlayParticleEffect() {
    if (idle_.empty() || !GetNode().IsActiveInHierarchy()) {
      return;
    }
    ParticleSystem* copy = idle_.front();
    idle_.pop_front();
    copy->Play();
    CallAfter("ReturnToQueue", kBusySeconds, [this, copy] { idle_.push_back(copy); });
  }

 private:
  static constexpr float kBusySeconds = 0.5f;

  std::deque<ParticleSystem*> idle_;
};

}  // namespace gb::ReviviZi
