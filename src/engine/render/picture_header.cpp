#include "engine/render/picture_header.h"

#include <cstdint>
#include <limits>

namespace gb {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart{"\xff\xd8\xff", 3};

/// Big-endian, as both formats write their numbers.
std::uint32_t ReadNumber(std::string_view bytes, size_t at, size_t size) {
  std::uint32_t number = 0;
  for (size_t i = 0; i < size; ++i) {
    number = number << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return number;
}

std::optional<PictureHeader> Declared(PictureFormat format, std::uint32_t width,
                                      std::uint32_t height) {
  constexpr auto kMost = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
  if (width == 0 || height == 0 || width > kMost || height > kMost) {
    return std::nullopt;
  }
  return PictureHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureHeader> ReadPng(std::string_view bytes) {
  if (bytes.size() < kPngStart.size() + 8) {
    return std::nullopt;
  }
  return Declared(PictureFormat::Png, ReadNumber(bytes, kPngStart.size(), 4),
                  ReadNumber(bytes, kPngStart.size() + 4, 4));
}

/// Start-of-frame markers, which carry the size: all of 0xc0 to 0xcf but these.
bool IsFrameStart(std::uint8_t marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// Markers that stand alone, without a length.
bool StandsAlone(std::uint8_t marker) {
  return marker == 0x01 || marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7);
}

/// Walks the segments up to the first frame header. The pixels begin only after it.
std::optional<PictureHeader> ReadJpeg(std::string_view bytes) {
  size_t at = 2;
  while (at < bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xff) {
      return std::nullopt;
    }
    while (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xff) {
      ++at;
    }
    if (at >= bytes.size()) {
      return std::nullopt;
    }
    const auto marker = static_cast<std::uint8_t>(bytes[at++]);
    if (StandsAlone(marker)) {
      continue;
    }
    if (at + 2 > bytes.size()) {
      return std::nullopt;
    }
    const std::uint32_t length = ReadNumber(bytes, at, 2);
    if (IsFrameStart(marker)) {
      return length >= 8 && at + 7 <= bytes.size()
                 ? Declared(PictureFormat::Jpeg, ReadNumber(bytes, at + 5, 2),
                            ReadNumber(bytes, at + 3, 2))
                 : std::nullopt;
    }
    // The pixels of a scan, or the end, with no frame before them.
    if (marker == 0xda || marker == 0xd9 || length < 2) {
      return std::nullopt;
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
  if (bytes.starts_with(kPngStart)) {
    return ReadPng(bytes);
  }
  if (bytes.starts_with(kJpegStart)) {
    return ReadJpeg(bytes);
  }
  return std::nullopt;
}

}  // namespace gb
