#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

class ParticleSystem;

/// The sparks, dust and coins that come out of the machine's mouth, which is at its node.
class MachineEffects : public Component, public SceneInstance<MachineEffects> {
 public:
  MachineEffects();

  /// A tooth has bitten into something of that colour. Bites in quick succession show as one.
  void ShowBite(Vec3 point, Color color);
  void ShowPayout();

 private:
  ParticleSystem& sparks_;
  ParticleSystem& chips_;
  ParticleSystem& dust_;
  ParticleSystem& coins_;
  double nextBiteTime_ = 0;
};

}  // namespace gb
