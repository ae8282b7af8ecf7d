/*
 * Renders glyphs with FreeType into one square texture and tells where each lies. Find rounds size
 * and growth into a key and calls Add on a miss; Add merges the filled glyph with a stroked band
 * and pastes it where Allocate has room. Once room runs out, full_ stays set and new pictures come
 * back empty until BeginFrame starts the sheet over. That clears the map, so references from Find
 * must not outlive the frame.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/text/internal/font.h"

#include FT_GLYPH_H
#include FT_STROKER_H

namespace gb {
namespace {

// White even where clear, so filtering at an edge blends alpha but not colour.
constexpr Color32 kNoInk{255, 255, 255, 0};
constexpr float kSubpixels = 64;
constexpr float kGrowthSteps = 500;

/// Glyphs land between pixels and get scaled by tweens. Drawing small ones larger than they are
/// shown keeps them sharp; a few sizes an octave keep the atlas small.
int RasterSize(float emPixels) {
  constexpr float kSizesPerOctave = 4;
  // An em of 20 pixels wants 30, about 2^4.91, and rounds up to the next quarter octave, 2^5 = 32;
  // one of 40 wants 56 and gets 64.
  const float wanted = std::clamp(std::min(emPixels * 1.5f, emPixels + 16), 12.0f, 256.0f);
  return std::lround(std::exp2(std::ceil(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave));
}

/// A rendered outline; the box is in pixels from the pen, y up.
class Coverage {
 public:
  /// Renders the face's loaded glyph or, with a radius, the band along its contours.
  Coverage(FT_Face face, float strokeRadius) {
    if (FT_Get_Glyph(face->glyph, &glyph_) != 0) {
      return;
    }
    FT_Stroker stroker = nullptr;
    if (strokeRadius > 0 && FT_Stroker_New(face->glyph->library, &stroker) == 0) {
      FT_Stroker_Set(stroker, std::lround(strokeRadius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_Stroke(&glyph_, stroker, true);
      FT_Stroker_Done(stroker);
    }
    // On success the bitmap replaces the outline in glyph_, which owns the pixels bitmap_ points
    // to. On failure the box stays empty and At gives 0.
    if (FT_Glyph_To_Bitmap(&glyph_, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph_);
      bitmap_ = rendered->bitmap;
      left = rendered->left;
      top = rendered->top;
      width = bitmap_.width;
      height = bitmap_.rows;
    }
  }

  ~Coverage() { FT_Done_Glyph(glyph_); }
  Coverage(const Coverage&) = delete;
  Coverage& operator=(const Coverage&) = delete;

  int At(int x, int y) const {
    const int column = x - left;
    const int row = top - y;
    const bool inside = column >= 0 && column < width && row >= 0 && row < height;
    return inside ? bitmap_.buffer[row * bitmap_.pitch + column] : 0;
  }

  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

 private:
  FT_Glyph glyph_ = nullptr;
  FT_Bitmap bitmap_{};
};

}  // namespace

GlyphAtlas::GlyphAtlas(int firstSide, int largestSide)
    : sheet_(Texture::Make(Image(firstSide, firstSide, kNoInk))), largestSide_(largestSide) {}

const GlyphPicture& GlyphAtlas::Find(GlyphId glyph, float emPixels, float growth) {
  const std::uint64_t size = RasterSize(emPixels);
  const float total = std::clamp(growth + Font::At(glyph.font).Recipe().weight, 0.0f, 1.0f);
  const std::uint64_t steps = std::lround(total * kGrowthSteps);
  // Sixteen bits each: size is at most 256 and steps at most 500, so the fields never overlap.
  const std::uint64_t key = size << 48 | steps << 32 | glyph.font << 16 | glyph.index;
  const auto [entry, isNew] = pictures_.try_emplace(key);
  if (isNew) {
    // Draws the rounded growth, so the picture suits every request with this key: a total of
    // 0.0723 gives 36 steps, drawn as 0.072.
    entry->second = Add(glyph, size, steps / kGrowthSteps);
  }
  return entry->second;
}

void GlyphAtlas::BeginFrame() {
  // Growing early spares the frame in which letters would be missing.
  const int side = sheet_->Width();
  // A sheet 512 wide doubles once a shelf starts below row 256. At the largest size it starts over
  // only when full.
  if (side < largestSide_ && (full_ || cursor_.y > side / 2)) {
    sheet_->SetPixels(Image(2 * side, 2 * side, kNoInk));
  } else if (!full_) {
    return;
  }
  pictures_.clear();
  cursor_ = {0, 0};
  shelfHeight_ = 0;
  full_ = false;
}

GlyphPicture GlyphAtlas::Add(GlyphId glyph, int emPixels, float growth) {
  FT_Face face = Font::At(glyph.font).Face();
  if (!face || FT_Set_Pixel_Sizes(face, 0, emPixels) != 0 ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const Coverage fill(face, 0);
  // The band reaches to both sides of the contour; its outer half fattens the fill, so its box
  // encloses both.
  const Coverage band(face, growth * emPixels);
  if (band.width == 0) {
    return {};
  }

  // A clear border keeps the neighbours, past and present, out of the filtered edge.
  const int left = band.left - 1;
  const int top = band.top + 1;
  Image image(band.width + 2, band.height + 2, kNoInk);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      image.At(x, y).a = std::max(fill.At(left + x, top - y), band.At(left + x, top - y));
    }
  }
  const IVec2 corner = Allocate(image.Width(), image.Height());
  if (full_) {
    return {};
  }
  sheet_->Paste(image, corner.x, corner.y);

  const Vec2 size(image.Width(), image.Height());
  const Vec2 lowerLeft(left, top - size.y);
  const float em = emPixels;
  const float side = sheet_->Width();
  // Half a pixel is cut from each side, in bounds and uv alike, so the quad ends at the centres of
  // the clear border. Rows run downwards in the sheet, so the lower edge has the larger v.
  return {.bounds = {(lowerLeft + 0.5f) / em, (lowerLeft + size - 0.5f) / em},
          .uv = {(Vec2(corner) + Vec2(0.5f, size.y - 0.5f)) / side,
                 (Vec2(corner) + Vec2(size.x - 0.5f, 0.5f)) / side}};
}

IVec2 GlyphAtlas::Allocate(int width, int height) {
  // In a sheet 512 wide, 30 pixels at x = 500 do not fit: the cursor drops below the shelf's
  // tallest picture.
  if (cursor_.x + width > sheet_->Width()) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  full_ = full_ || width > sheet_->Width() || cursor_.y + height > sheet_->Height();
  const IVec2 corner = cursor_;
  cursor_.x += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return corner;
}

}  // namespace gb
