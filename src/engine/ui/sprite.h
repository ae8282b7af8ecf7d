#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/rect.h"
#include "base/result.h"
#include "engine/render/texture.h"
#include "engine/scene/system.h"

namespace gb::ui {

/// A length for each side of a rectangle.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Edges All(float length) { return {length, length, length, length}; }
  bool operator==(const Edges&) const = default;
};

/// A part of a texture, with the size it was drawn for. A name converts to one.
struct Sprite {
  Sprite() = default;
  /// The library's sprite of that name. A missing one is logged, and is empty.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
  /// The whole texture, a canvas unit to the pixel.
  Sprite(TexturePtr whole);

  /// As by name, but a missing one is no error.
  static Sprite Find(std::string_view name);

  explicit operator bool() const { return texture != nullptr; }

  TexturePtr texture;
  /// `min` belongs to the picture's lower left corner.
  Rect uv{{0, 1}, {1, 0}};
  /// In canvas units, as is the border that nine-slicing keeps from stretching.
  Vec2 size{0, 0};
  Edges border;
};

/// Finds sprites by name: in the atlas "sprites/atlas.txt", else as the picture "icons/NAME.png".
///
/// An atlas is text, one record a line, with # for comments. Numbers are pixels from the top left:
///
///     page FILE WIDTH HEIGHT
///     sprite NAME X Y WIDTH HEIGHT PIXELS_PER_UNIT LEFT TOP RIGHT BOTTOM
///
/// A sprite lies on the page before it, a PNG in the atlas's own folder.
class SpriteLibrary : public System {
 public:
  static SpriteLibrary& Current();

  /// Adds an atlas's sprites. The error names the file and the line.
  Result<> LoadAtlas(const std::string& path);
  void Add(std::string name, Sprite sprite);
  /// Empty if there is none.
  const Sprite& Find(std::string_view name);

 private:
  void LoadShippedAtlas();

  std::map<std::string, Sprite, std::less<>> sprites_;
  bool shippedAtlasLoaded_ = false;
};

}  // namespace gb::ui
