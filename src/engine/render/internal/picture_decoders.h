#pragma once

#include <optional>
#include <string_view>

#include "base/math.h"
#include "base/result.h"
#include "engine/render/image.h"

namespace gb::pictures {

/// What a decoder of outside bytes may spend: pixels, and time.
struct DecodeLimits {
  int largestSide = 0;
  std::int64_t largestArea = 0;
  int mostScans = 0;
  const DecodeBudget* budget = nullptr;
};

bool IsPng(std::string_view bytes);
bool IsJpeg(std::string_view bytes);

/// The decoders below refuse the picture as soon as their own header read gives a size past the
/// limits, before they allocate its pixels, and take anything the library warns of for an error.
Result<Image> DecodePng(std::string_view bytes, const DecodeLimits& limits);
Result<Image> DecodeJpeg(std::string_view bytes, const DecodeLimits& limits);

/// The size in a PNG's header, as the decoder reads it; nothing unless the header is whole.
std::optional<IVec2> ReadPngSize(std::string_view bytes);

}  // namespace gb::pictures
