#pragma once

#include <optional>
#include <string_view>

namespace gb {

enum class PictureFormat { Png, Jpeg };

/// What the first bytes of a file declare of the picture in it, read without decoding anything.
struct PictureHeader {
  PictureFormat format;
  int width;
  int height;
};

/// The format is told by the signature alone, whatever the file is called. Nothing for any other
/// format, or for a header that is cut short or declares no size.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);

}  // namespace gb
