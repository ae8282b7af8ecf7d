#pragma once

#include <array>
#include <vector>

#include "base/handle.h"

namespace gb {

class MeshRenderer;
class ParticleSystem;
class ShredderRotators;

/// The pieces of a built machine that its controller changes.
struct MachineParts {
  Handle<MeshRenderer> body;
  std::vector<Handle<MeshRenderer>> rolls;
  std::vector<Handle<MeshRenderer>> gears;
  std::array<Handle<MeshRenderer>, 3> stickers;
  Handle<ShredderRotators> rotators;
  Handle<ParticleSystem> bonusSparks;
};

}  // namespace gb
