#pragma once

#include <memory>
#include <string>

#include "base/result.h"
#include "engine/render/image.h"

namespace gb {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

namespace gl {
struct TextureCopy;
}

struct TextureOptions {
  /// Tiles outside 0..1 instead of stretching the edge.
  bool repeat = false;
  /// For pictures drawn at less than half their size. Costs a little on every pixel drawn.
  bool mipmaps = false;
};

/// A picture that can be drawn; (0, 0) is its top left and (1, 1) its bottom right. The pixels
/// stay in memory and reach the graphics driver when first drawn, so textures can be made and
/// changed with no window at all. A camera can draw into one: see `Camera::SetTarget`.
class Texture {
 public:
  explicit Texture(Image image, TextureOptions options = {});
  ~Texture();

  static TexturePtr Make(Image image, TextureOptions options = {});
  /// A PNG is only measured now and decoded when its pixels are first needed; damage found then is
  /// logged with the file's name and leaves the texture clear.
  static Result<TexturePtr> Load(const std::string& path, TextureOptions options = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  const TextureOptions& Options() const { return options_; }
  const Image& Pixels() const;

  /// Replaces the picture, and its size with it.
  void SetPixels(Image image);
  /// Replaces a part, with its top left corner at (x, y). Only that part is sent again.
  void Paste(const Image& part, int x, int y);

 private:
  friend struct gl::TextureCopy;

  int width_;
  int height_;
  mutable Image image_;
  mutable std::string undecodedPath_;
  TextureOptions options_;
  PixelRect stale_;
  std::unique_ptr<gl::TextureCopy> copy_;
};

}  // namespace gb
