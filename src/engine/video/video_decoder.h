#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "engine/render/image.h"

namespace gb {

/// Reads the pictures of a local MP4 or WebM file in order. The file may come from anywhere, so it
/// is never allowed to name other files or addresses, and a stream that declares or brings
/// pictures larger than 1280 pixels a side or 1280 x 720 in all is not played.
class VideoDecoder {
 public:
  /// Opens the file on its first picture. The error names the file.
  static Result<std::unique_ptr<VideoDecoder>> Open(const std::string& path);
  /// Whether the bytes begin as an MP4 or a WebM file does. Nothing beyond that is looked at.
  static bool HasVideoSignature(std::string_view bytes);
  ~VideoDecoder();

  int Width() const;
  int Height() const;

  /// When the current picture gives way to the next, in seconds from the start.
  double PictureEnd() const;
  /// False at the end, or where the file is damaged; the current picture then stays.
  bool Advance();
  /// The current picture, stretched to that size.
  Image Picture(int width, int height);

 private:
  struct State;
  explicit VideoDecoder(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace gb
