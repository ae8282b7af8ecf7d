/*
 * Opens typefaces on demand and finds the one that has a character. The rows of kRecipes are the
 * font numbers that glyph ids carry; Covers, Face and Shaper go through Open, so the first of them
 * to be called loads the font.
 */
#include "engine/text/internal/font.h"

#include <iterator>
#include <string>

#include "base/diagnostics.h"
#include "base/files.h"

namespace gb {
namespace {

// IndexFor takes the first row that covers a character, so the order decides; a new row also needs
// an entry in At.
constexpr FontRecipe kRecipes[] = {
    {.file = "latin", .scale = 1, .weight = 0.022f, .tracking = 0.022f, .lineHeight = 1.18f},
    {.file = "cyrillic", .scale = 0.92f, .weight = 0.024f, .tracking = 0.02f, .lineHeight = 1.18f},
    {.file = "arabic", .scale = 0.9f, .weight = 0.004f, .tracking = 0, .lineHeight = 1.42f},
    {.file = "symbols", .scale = 0.9f, .weight = 0.004f, .tracking = 0, .lineHeight = 1.2f},
    {.file = "cjk", .scale = 0.92f, .weight = 0.018f, .tracking = 0.03f, .lineHeight = 1.22f},
};

}  // namespace

int Font::Count() {
  return std::size(kRecipes);
}

Font& Font::At(int index) {
  static Font fonts[] = {Font(kRecipes[0]), Font(kRecipes[1]), Font(kRecipes[2]), Font(kRecipes[3]),
                         Font(kRecipes[4])};
  static_assert(std::size(fonts) == std::size(kRecipes));
  return fonts[index];
}

int Font::IndexFor(char32_t code) {
  for (int index = 0; index < Count(); ++index) {
    if (At(index).Covers(code)) {
      return index;
    }
  }
  return 0;
}

Font::~Font() {
  hb_font_destroy(shaper_);
  // Also frees the face, which belongs to the library.
  FT_Done_FreeType(library_);
}

bool Font::Covers(char32_t code) {
  return Face() && FT_Get_Char_Index(face_, code) != 0;
}

FT_Face Font::Face() {
  Open();
  return face_;
}

hb_font_t* Font::Shaper() {
  Open();
  return shaper_;
}

void Font::Open() {
  if (opened_) {
    return;
  }
  // Set before trying, so a broken file is not opened and logged again.
  opened_ = true;
  const std::string path = AssetPath(std::string("fonts/") + recipe_.file);
  if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
    LogError("The font {} is missing or damaged", path);
    face_ = nullptr;
    return;
  }
  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  // The scale stays at its default, the units per em, by which AddGlyph divides.
  shaper_ = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

}  // namespace gb
