/*
 * Renders a line of text with FreeType and dresses it for the creatives. DrawLetters produces bare
 * coverage, Grown thickens it into a flat colour, and Lettering stacks the results as shadow,
 * outline and white face. The layers share one bitmap size, so they line up when drawn about the
 * same centre, and the margins must leave room for the outline and shadow.
 */
#include "lettering.h"

#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include FT_FREETYPE_H

#include "drawing.h"

namespace gb::baker {
namespace {

// In ems.
constexpr float kWeight = 0.02f;
constexpr float kOutline = 0.11f;
constexpr float kShadow = 0.07f;
// Must stay larger than kOutline, or the first and last letters would lose part of their rim.
constexpr float kMargin = 0.2f;
// Measured from the top of the bitmap. It leaves 0.44 em below the baseline for descenders,
// outline and shadow.
constexpr float kBaseline = 1.08f;
constexpr float kHeight = 1.52f;

/// The font library counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

/// The letters' coverage, in the alpha channel.
Bitmap DrawLetters(const std::filesystem::path& font, std::string_view text, float size) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Init_FreeType(&library);
  // Releases the library on return and on a throw, and the face along with it.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                           FT_Done_FreeType);
  if (FT_New_Face(library, font.c_str(), 0, &face) != 0) {
    throw std::runtime_error(font.string() + ": is not a font");
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));

  // Renders the character into the face's single glyph slot, which the next call overwrites, and
  // returns the advance with a little extra for the thickened letters.
  const auto load = [face, size](char character) {
    FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    return static_cast<float>(face->glyph->advance.x) / kSubpixels + size * kWeight;
  };
  float width = 2 * kMargin * size;
  // The bitmap's width must be known before drawing, so the text is loaded twice.
  for (const char character : text) {
    width += load(character);
  }

  Bitmap letters(static_cast<int>(width), static_cast<int>(kHeight * size));
  float pen = kMargin * size;
  for (const char character : text) {
    const float advance = load(character);
    const FT_Bitmap& shape = face->glyph->bitmap;
    Bitmap glyph(static_cast<int>(shape.width), static_cast<int>(shape.rows));
    for (int y = 0; y < glyph.Height(); ++y) {
      for (int x = 0; x < glyph.Width(); ++x) {
        // Rows are pitch bytes apart, which can be more than the width. Alpha alone is set, since
        // Grown reads nothing else.
        glyph.At(x, y).a = shape.buffer[y * shape.pitch + x] / 255.0f;
      }
    }
    // Converts the glyph's left and top bearings into the centre that Draw expects. The rounded
    // baseline keeps rows on whole pixels, while the pen may stop between columns.
    Draw(letters, glyph,
         {pen + face->glyph->bitmap_left + glyph.Width() / 2.0f,
          std::round(kBaseline * size) - face->glyph->bitmap_top + glyph.Height() / 2.0f});
    pen += advance;
  }
  return letters;
}

/// The letters made thicker by that many pixels, in one colour.
Bitmap Grown(const Bitmap& letters, float radius, const Pixel& color) {
  Bitmap grown(letters.Width(), letters.Height());
  const int reach = static_cast<int>(radius) + 1;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Offsets within the radius count in full and fade out over one more pixel: with a radius of
      // 2.3, an offset of 3 counts for 0.3.
      const float share = std::min(radius + 1 - std::hypotf(dx, dy), 1.0f);
      for (int y = 0; y < grown.Height() && share > 0; ++y) {
        for (int x = 0; x < grown.Width(); ++x) {
          // The alpha stored so far doubles as the running maximum, which works because the colour
          // is opaque.
          grown.At(x, y) =
              color * std::max(grown.At(x, y).a, letters.Sample(x + dx, y + dy).a * share);
        }
      }
    }
  }
  return grown;
}

}  // namespace

Bitmap Lettering(const std::filesystem::path& font, std::string_view text, float size,
                 const Pixel& outline) {
  const Bitmap letters = DrawLetters(font, text, size);
  const Bitmap rim = Grown(letters, kOutline * size, outline);
  const Pose center{letters.Width() / 2.0f, letters.Height() / 2.0f};

  Bitmap line = rim;
  // The same rim, shifted down, forms the shadow and merges with the outline above it.
  Draw(line, rim, {center.x, center.y + kShadow * size});
  // The white face grows too and covers the inner part of the rim: at 62 pixels the outline
  // reaches 6.8 and the face 1.2, so 5.6 remain visible.
  Draw(line, Grown(letters, kWeight * size, Rgb(0xFFFFFF)), center);
  return line;
}

}  // namespace gb::baker
