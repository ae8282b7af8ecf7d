#include <fmt/core.h>
#include <spng.h>

#include <limits>
#include <memory>

#include "engine/render/internal/picture_decoders.h"

namespace gb::pictures {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// Text and other ancillary chunks: enough for any real creative, and little to hold.
constexpr size_t kLargestChunk = 1 << 20;
constexpr size_t kChunkCache = 4 << 20;

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

Error Failure(int code) {
  return Error{fmt::format("The PNG picture cannot be decoded: {}.", spng_strerror(code))};
}

/// A decoder over the bytes that checks every CRC and keeps to the chunk limits.
Result<Context> Open(std::string_view bytes, std::uint32_t largestSide) {
  Context context(spng_ctx_new(0), spng_ctx_free);
  if (!context) {
    return Error{"The PNG decoder cannot start."};
  }
  spng_ctx* png = context.get();
  int code = spng_set_png_buffer(png, bytes.data(), bytes.size());
  code = code ? code : spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_ERROR);
  code = code ? code : spng_set_chunk_limits(png, kLargestChunk, kChunkCache);
  code = code ? code : spng_set_image_limits(png, largestSide, largestSide);
  if (code != 0) {
    return Failure(code);
  }
  return context;
}

}  // namespace

bool IsPng(std::string_view bytes) {
  return bytes.starts_with(kPngSignature);
}

std::optional<IVec2> ReadPngSize(std::string_view bytes) {
  Result<Context> context = Open(bytes, std::numeric_limits<std::int32_t>::max());
  spng_ihdr header{};
  if (!IsPng(bytes) || !context || spng_get_ihdr(context->get(), &header) != 0) {
    return std::nullopt;
  }
  return IVec2(header.width, header.height);
}

Result<Image> DecodePng(std::string_view bytes, const DecodeLimits& limits) {
  Result<Context> context = Open(bytes, limits.largestSide);
  if (!context) {
    return context.GetError();
  }
  spng_ctx* png = context->get();
  spng_ihdr header{};
  if (const int code = spng_get_ihdr(png, &header)) {
    return code == SPNG_EUSER_WIDTH || code == SPNG_EUSER_HEIGHT
               ? Error{fmt::format("The picture declares more than {} pixels a side, more than a "
                                   "download may have.",
                                   limits.largestSide)}
               : Failure(code);
  }
  if (std::int64_t{header.width} * header.height > limits.largestArea) {
    return Error{fmt::format("The picture declares {} x {} pixels, more than a download may have.",
                             header.width, header.height)};
  }
  if (const int code = spng_decode_image(png, nullptr, 0, SPNG_FMT_RGBA8,
                                         SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)) {
    return Failure(code);
  }
  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  const size_t rowBytes = size_t{header.width} * sizeof(Color32);
  auto* pixels = reinterpret_cast<unsigned char*>(image.Pixels().data());
  int code = 0;
  for (spng_row_info row{}; code == 0;) {
    if (limits.budget && limits.budget->IsSpent()) {
      return Error{"The PNG picture took too long to decode."};
    }
    code = spng_get_row_info(png, &row);
    if (code == 0) {
      code = spng_decode_row(png, pixels + row.row_num * rowBytes, rowBytes);
    }
  }
  // The rest of the file, to its end chunk, must be whole too.
  if (code != SPNG_EOI || (code = spng_decode_chunks(png)) != 0) {
    return Failure(code);
  }
  return image;
}

}  // namespace gb::pictures
