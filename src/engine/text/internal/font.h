#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace gb {

/// How one typeface is tuned to sit beside the others. Lengths are in ems.
struct FontRecipe {
  const char* file;
  float scale;
  /// Added all around each glyph, which also rounds its corners.
  float weight;
  /// Added to each advance to make room for the weight; 0 for scripts that join.
  float tracking;
  float lineHeight;
};

/// One typeface, opened on first use. A missing file is reported once and covers nothing.
class Font {
 public:
  explicit Font(const FontRecipe& recipe) : recipe_(recipe) {}
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  static int Count();
  static Font& At(int index);
  /// The first font in order of preference that has the character, else the first font.
  static int IndexFor(char32_t code);

  const FontRecipe& Recipe() const { return recipe_; }
  bool Covers(char32_t code);
  /// Both are null if the file could not be opened.
  FT_Face Face();
  hb_font_t* Shaper();

 private:
  void Open();

  FontRecipe recipe_;
  bool opened_ = false;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
};

}  // namespace gb
