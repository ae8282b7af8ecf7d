#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/rect.h"
#include "engine/render/texture.h"
#include "engine/text/shaping.h"

namespace gb {

/// Where a glyph lies in the atlas, and where it goes on the line.
struct GlyphPicture {
  /// In ems from the pen, y up. Empty if there is nothing to draw.
  Rect bounds{};
  /// `min` belongs to the lower left corner of `bounds`.
  Rect uv{};
};

/// One texture of white glyphs, each drawn when first asked for, near the size it is shown at.
/// Before it fills up, it starts over: twice as wide, until it has reached `largestSide`.
class GlyphAtlas {
 public:
  GlyphAtlas(int firstSide, int largestSide);

  /// The glyph for an em of `emPixels` on the display, fattened all round by `growth` ems: that is
  /// how outlines are made. Empty if the atlas is full; `BeginFrame` then makes room.
  const GlyphPicture& Find(GlyphId glyph, float emPixels, float growth);

  /// Call between frames: pictures found before may no longer be used.
  void BeginFrame();

  Texture& Sheet() const { return *sheet_; }

 private:
  GlyphPicture Add(GlyphId glyph, int emPixels, float growth);
  /// The top left corner of a free area; sets `full_` if there is none.
  IVec2 Allocate(int width, int height);

  TexturePtr sheet_;
  int largestSide_;
  std::unordered_map<std::uint64_t, GlyphPicture> pictures_;
  IVec2 cursor_{0, 0};
  int shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace gb
