#pragma once

#include "engine/audio/audio_clip.h"
#include "sounds/score.h"

namespace gb::baker {

/// The same score always gives the same samples.
AudioClip Synthesize(const Score& score);

}  // namespace gb::baker
