/*
 * Turns styled text into glyphs in reading order. The constructor gives each character a code and
 * a font, and FindBreaks marks where lines may end; then each paragraph gets its levels from
 * FriBidi and is cut into runs of one font and level, which HarfBuzz shapes. Apart from the
 * glyphs, the vectors run parallel to the styled text, so one index finds a character's code,
 * font, level, break and style. A Shaper serves one text, since Shape moves its result out.
 */
#include "engine/text/shaping.h"

#include <fribidi.h>

#include <algorithm>
#include <memory>

#include "engine/text/internal/font.h"

namespace gb {
namespace {

using Kind = ShapedGlyph::Kind;
using Break = ShapedGlyph::Break;

constexpr int kNoFont = -1;
constexpr float kInlineSpriteGap = 0.14f;
constexpr char32_t kZeroWidthSpace = 0x200B;

bool IsSpace(char32_t code) {
  // A no-break space is not among these, so no line ends there.
  return code == ' ' || code == kZeroWidthSpace;
}

/// Chinese and Japanese put no spaces between words and may be cut anywhere.
bool IsIdeographic(char32_t code) {
  // Hangul syllables lie above this range, so Korean breaks at its spaces.
  return code >= 0x3000 && code <= 0x9FFF;
}

bool IsLetter(char32_t code) {
  const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
  // Relies on HarfBuzz listing the five letter categories in a row, from lowercase to uppercase.
  return category >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER &&
         category <= HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER;
}

/// A slash after one of these begins a path: "(/tmp", "\"/tmp", "--data-dir=/tmp".
bool OpensPath(char32_t code) {
  if (code == '=' || code == '"' || code == '\'' || code == '`') {
    return true;
  }
  const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
  return category == HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION ||
         category == HB_UNICODE_GENERAL_CATEGORY_INITIAL_PUNCTUATION ||
         category == HB_UNICODE_GENERAL_CATEGORY_FINAL_PUNCTUATION;
}

bool IsFormat(char32_t code) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), code) ==
         HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

bool OpensIsolate(char32_t code) {
  return code >= 0x2066 && code <= 0x2068;
}

constexpr char32_t kPopIsolate = 0x2069;

/// Marks and joiners must be shaped together with the letter they follow.
bool FollowsPrevious(char32_t code) {
  const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

class Shaper {
 public:
  explicit Shaper(const StyledText& text) : text_(text), levels_(text.size()) {
    for (const StyledChar& styled : text) {
      const bool isControl = styled.code < ' ' && styled.code != '\n';
      // Replaced, not dropped, so that indices still match the styled text.
      codes_.push_back(isControl ? ' ' : styled.code);
      fonts_.push_back(ChooseFont(styled, codes_.back()));
    }
  }

  std::vector<ShapedGlyph> Shape() {
    FindBreaks();
    const int count = codes_.size();
    for (int begin = 0; begin < count;) {
      const int end = std::find(codes_.begin() + begin, codes_.end(), '\n') - codes_.begin();
      ShapeParagraph(begin, end);
      if (end < count) {
        glyphs_.push_back({.kind = Kind::LineFeed, .character = end});
      }
      begin = end + 1;
    }
    return std::move(glyphs_);
  }

 private:
  int ChooseFont(const StyledChar& styled, char32_t code) const {
    if (!styled.sprite.empty() || code == '\n') {
      return kNoFont;
    }
    // A change of font would cut the run between a letter and its accent, which then could not be
    // placed on it.
    const bool inherits = !fonts_.empty() && fonts_.back() != kNoFont && FollowsPrevious(code);
    return inherits ? fonts_.back() : Font::IndexFor(code);
  }

  /// Where a line may end after each character. A word, in here, runs from one space to the next.
  void FindBreaks() {
    breaks_.assign(codes_.size(), Break::Never);
    int isolates = 0;
    for (size_t begin = 0; begin < codes_.size();) {
      size_t end = begin;
      while (end < codes_.size() && !IsSpace(codes_[end]) && codes_[end] != '\n') {
        isolates += OpensIsolate(codes_[end]) ? 1 : 0;
        FindBreaksInWord(begin, end);
        isolates -= codes_[end] == kPopIsolate && isolates > 0 ? 1 : 0;
        ++end;
      }
      if (end < codes_.size()) {
        // An isolate ends with its paragraph at the latest. Until then its spaces are only Inside,
        // so what it encloses stays together if it fits on a line.
        isolates = codes_[end] == '\n' ? 0 : isolates;
        breaks_[end] = isolates > 0 ? Break::Inside : Break::Between;
      }
      begin = end + 1;
    }
  }

  /// After the character at `at` of the word that starts at `begin`.
  void FindBreaksInWord(size_t begin, size_t at) {
    const char32_t code = codes_[at];
    if (IsIdeographic(code)) {
      breaks_[at] = Break::Between;
      return;
    }
    const size_t size = codes_.size();
    const char32_t next = at + 1 < size ? codes_[at + 1] : U' ';
    size_t first = begin;
    // Invisible format characters are skipped: first becomes the word's first visible character,
    // and before - 1 the last visible one ahead of this.
    while (first < at && IsFormat(codes_[first])) {
      ++first;
    }
    size_t before = at;
    while (before > first && IsFormat(codes_[before - 1])) {
      --before;
    }
    // With nothing visible ahead, before may be 0; leadsPath then keeps codes_[before - 1] from
    // being read.
    const bool leadsPath = before == first || OpensPath(codes_[before - 1]);
    // In "/home/user" only the second slash may end a line; in "a//b/c" only the last, as the
    // doubled ones rule each other out.
    if (code == '/' && !leadsPath && codes_[before - 1] != '/' && next != '/' && !IsSpace(next)) {
      // Between two folders of a path, never after its leading slash.
      breaks_[at] = Break::Inside;
    } else if (code == '-' && at > first && codes_[first] != '-' && IsLetter(codes_[at - 1]) &&
               IsLetter(next) && IsPlainWord(begin)) {
      // "well-known" may break here; "3-4", "--data-dir" and "my-file.txt" may not.
      breaks_[at] = Break::Inside;
    }
  }

  /// Not an option, a file name or a path, whose hyphens belong to them.
  bool IsPlainWord(size_t begin) const {
    for (size_t i = begin; i < codes_.size() && !IsSpace(codes_[i]) && codes_[i] != '\n'; ++i) {
      const char32_t code = codes_[i];
      const char32_t next = i + 1 < codes_.size() ? codes_[i + 1] : U' ';
      // At the end of a word these are mere punctuation: "well-known." stays plain.
      const bool dotInside = (code == '.' || code == ':') && !IsSpace(next) && next != '\n' &&
                             !IsFormat(next) && next != kPopIsolate;
      if (code == '/' || code == '\\' || code == '_' || code == '=' || dotInside) {
        return false;
      }
    }
    return true;
  }

  void ResolveLevels(int begin, int end) {
    const int length = end - begin;
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    fribidi_get_bidi_types(&codes_[begin], length, types.data());
    fribidi_get_bracket_types(&codes_[begin], length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // FRIBIDI_PAR_ON lets the first strong letter choose the direction. The call returns 0 on
    // failure; level 0 then means left to right throughout.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             &levels_[begin])) {
      std::fill_n(&levels_[begin], length, 0);
    }
  }

  bool SameRun(int a, int b) const {
    // Sprites never share a run, not even with each other. Colour and scale do not split one, so
    // letters still join across a tag.
    return fonts_[a] != kNoFont && fonts_[a] == fonts_[b] && levels_[a] == levels_[b];
  }

  void ShapeParagraph(int begin, int end) {
    if (begin == end) {
      return;
    }
    ResolveLevels(begin, end);
    for (int start = begin; start < end;) {
      int stop = start + 1;
      while (stop < end && SameRun(start, stop)) {
        ++stop;
      }
      if (fonts_[start] == kNoFont) {
        AddSprite(start);
      } else {
        ShapeRun(start, stop);
      }
      start = stop;
    }
  }

  void AddSprite(int character) {
    const float scale = text_[character].scale;
    // At scale 1 a sprite advances 1.08 + 2 * 0.14 = 1.36 ems.
    glyphs_.push_back({.kind = Kind::Sprite,
                       .level = static_cast<uint8_t>(levels_[character]),
                       .character = character,
                       .scale = scale,
                       .advance = (kInlineSpriteSize + 2 * kInlineSpriteGap) * scale,
                       .lineHeight = kInlineSpriteSize * scale,
                       .offset = {kInlineSpriteGap * scale, 0}});
  }

  void ShapeRun(int start, int stop) {
    Font& font = Font::At(fonts_[start]);
    // Without its font file a run yields no glyphs, but the rest of the text is still shaped.
    if (!font.Shaper()) {
      return;
    }
    const bool rightToLeft = levels_[start] % 2 != 0;
    hb_buffer_t* buffer = buffer_.get();
    hb_buffer_clear_contents(buffer);
    // The whole text is passed as context, so letters at a run's edge take the right joining form,
    // and clusters come out as indices into codes_.
    hb_buffer_add_utf32(buffer, codes_.data(), codes_.size(), start, stop - start);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in script and language; the direction set above stays.
    hb_buffer_guess_segment_properties(buffer);
    // Tracking would pull a ligature's neighbours apart but not its own letters.
    const hb_feature_t noLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                      HB_FEATURE_GLOBAL_END};
    hb_shape(font.Shaper(), buffer, &noLigatures, font.Recipe().tracking > 0 ? 1 : 0);
    if (rightToLeft) {
      // HarfBuzz returns right-to-left runs in visual order, but the result must be in reading
      // order.
      hb_buffer_reverse(buffer);
    }

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
      AddGlyph(font, infos[i], positions[i]);
    }
  }

  void AddGlyph(Font& font, const hb_glyph_info_t& info, const hb_glyph_position_t& position) {
    const int character = info.cluster;
    const char32_t code = codes_[character];
    const FontRecipe& recipe = font.Recipe();
    const float scale = text_[character].scale * recipe.scale;
    const float emsPerUnit = scale / font.Face()->units_per_EM;
    // Marks without an advance get no tracking, or they would widen the gap. For example, 600 of
    // 1000 units at text scale 1.5 and recipe scale 0.92 make 600 * 0.00138 = 0.828 ems; tracking
    // of 0.02 adds 0.0276, half of it ahead of the glyph.
    const float tracking = position.x_advance != 0 ? recipe.tracking * scale : 0;
    // After shaping, codepoint holds a glyph index, not a character. The line height leaves out
    // the recipe's scale, which shrinks only the glyphs.
    glyphs_.push_back(
        {.kind = IsSpace(code) ? Kind::Space : Kind::Glyph,
         .level = static_cast<uint8_t>(levels_[character]),
         .breakAfter = breaks_[character],
         .id = {static_cast<uint16_t>(fonts_[character]), static_cast<uint16_t>(info.codepoint)},
         .character = character,
         .scale = scale,
         .advance = position.x_advance * emsPerUnit + tracking,
         .lineHeight = recipe.lineHeight * text_[character].scale,
         .offset = {position.x_offset * emsPerUnit + tracking / 2,
                    position.y_offset * emsPerUnit}});
  }

  // Only borrowed: the text must outlive the Shaper.
  const StyledText& text_;
  std::vector<uint32_t> codes_;
  std::vector<int> fonts_;
  std::vector<FriBidiLevel> levels_;
  std::vector<Break> breaks_;
  std::vector<ShapedGlyph> glyphs_;
  std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer_{hb_buffer_create(),
                                                               hb_buffer_destroy};
};

}  // namespace

std::vector<ShapedGlyph> ShapeText(const StyledText& text) {
  return Shaper(text).Shape();
}

}  // namespace gb
