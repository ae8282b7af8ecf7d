#include <fmt/core.h>
#include <spng.h>

#include <cstring>
#include <limits>
#include <memory>

#include "engine/render/internal/picture_decoders.h"

namespace gb::pictures {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// Text and other ancillary chunks: enough for any real creative, and little to hold.
constexpr size_t kLargestChunk = 1 << 20;
constexpr size_t kChunkCache = 4 << 20;
/// The end chunk: no data, and so always the same CRC.
constexpr std::string_view kEndChunk{"\0\0\0\0IEND\xae\x42\x60\x82", 12};

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

Error Failure(int code) {
  return Error{fmt::format("The PNG picture cannot be decoded: {}.", spng_strerror(code))};
}

/// Hands the decoder the file's bytes as it asks for them, and stops it once the budget is spent.
/// The decoder reads the compressed pixels a few kilobytes at a time, so no stretch of them can
/// outlast the budget, not even inside one row.
struct Reader {
  std::string_view bytes;
  const DecodeBudget* budget = nullptr;
  size_t offset = 0;
  bool isOutOfTime = false;

  static int Read(spng_ctx*, void* user, void* destination, size_t length) {
    Reader& reader = *static_cast<Reader*>(user);
    if (reader.budget && reader.budget->IsSpent()) {
      reader.isOutOfTime = true;
      return SPNG_IO_ERROR;
    }
    if (length > reader.bytes.size() - reader.offset) {
      return SPNG_IO_EOF;
    }
    std::memcpy(destination, reader.bytes.data() + reader.offset, length);
    reader.offset += length;
    return 0;
  }

  /// Whether the end chunk has been read whole, or follows at once what was read of it. The
  /// decoder stops at its type, and leaves its CRC unread.
  bool HasWholeEnd() const {
    const auto endsAt = [this](size_t end) {
      return end >= kEndChunk.size() && end <= bytes.size() &&
             bytes.substr(end - kEndChunk.size(), kEndChunk.size()) == kEndChunk;
    };
    return endsAt(offset) || endsAt(offset + 4);
  }
};

/// A decoder over the reader that checks every CRC and keeps to the chunk limits.
Result<Context> Open(Reader& reader, std::uint32_t largestSide) {
  Context context(spng_ctx_new(0), spng_ctx_free);
  if (!context) {
    return Error{"The PNG decoder cannot start."};
  }
  spng_ctx* png = context.get();
  int code = spng_set_png_stream(png, &Reader::Read, &reader);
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
  Reader reader{bytes};
  Result<Context> context = Open(reader, std::numeric_limits<std::int32_t>::max());
  spng_ihdr header{};
  if (!IsPng(bytes) || !context || spng_get_ihdr(context->get(), &header) != 0) {
    return std::nullopt;
  }
  return IVec2(header.width, header.height);
}

Result<Image> DecodePng(std::string_view bytes, const DecodeLimits& limits) {
  Reader reader{bytes, limits.budget};
  Result<Context> context = Open(reader, limits.largestSide);
  if (!context) {
    return context.GetError();
  }
  spng_ctx* png = context->get();
  const auto failure = [&reader](int code) {
    return reader.isOutOfTime ? Error{"The PNG picture took too long to decode."} : Failure(code);
  };
  spng_ihdr header{};
  if (const int code = spng_get_ihdr(png, &header)) {
    return code == SPNG_EUSER_WIDTH || code == SPNG_EUSER_HEIGHT
               ? Error{fmt::format("The picture declares more than {} pixels a side, more than a "
                                   "download may have.",
                                   limits.largestSide)}
               : failure(code);
  }
  if (std::int64_t{header.width} * header.height > limits.largestArea) {
    return Error{fmt::format("The picture declares {} x {} pixels, more than a download may have.",
                             header.width, header.height)};
  }
  if (const int code = spng_decode_image(png, nullptr, 0, SPNG_FMT_RGBA8,
                                         SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)) {
    return failure(code);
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
    return failure(code);
  }
  if (!reader.HasWholeEnd()) {
    return Error{"The PNG picture cannot be decoded: it is cut inside its end chunk."};
  }
  return image;
}

}  // namespace gb::pictures
