#pragma once

#include "base/rect.h"
#include "engine/render/particle_system.h"

namespace gb {

/// The texture that holds every `ParticleShape`, drawn on first use.
Texture& ParticleAtlas();
/// Where a shape lies in it.
Rect ParticleAtlasCell(ParticleShape shape);

}  // namespace gb
