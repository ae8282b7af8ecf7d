#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace gb {

/// Mono samples, stored as a plain 16-bit WAV file.
struct AudioClip {
  static constexpr int kSampleRate = 44'100;

  std::vector<std::int16_t> samples;

  /// Reads only what `Encode` writes.
  static Result<AudioClip> Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace gb
