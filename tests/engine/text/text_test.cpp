/*
 * Checks the way from written text to placed glyphs: markup is parsed into styled characters,
 * these are shaped into glyphs, and the glyphs are laid out in a box. The helpers run that chain
 * and turn its result back into strings or character indices, so that the tests can compare
 * reading order, line breaks and sizes without knowing glyph numbers. Letter case and the glyph
 * atlas are tested on their own.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "base/random.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/letter_case.h"
#include "engine/text/text_layout.h"

namespace gb {
namespace {

using testing::ElementsAre;

// Writes a sprite as its name in brackets, so that one string shows both what became a picture and
// what stayed text.
std::string Shown(const StyledText& text) {
  std::string shown;
  for (const StyledChar& character : text) {
    if (character.sprite.empty()) {
      AppendUtf8(shown, character.code);
    } else {
      shown += "[" + character.sprite + "]";
    }
  }
  return shown;
}

// A side of zero sets no limit. The tests use this to measure the natural width of a text and then
// derive a box from it.
TextLayout LayOut(std::string_view text, Vec2 box = {0, 0}, const TextStyle& style = {}) {
  return LayOutText(ShapeText(ParseMarkup(text)), style, box);
}

std::vector<int> CharactersFromLeft(const TextLayout& layout) {
  std::vector<int> characters;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    characters.push_back(glyph.character);
  }
  // A character may have several glyphs, which stand next to each other. Only neighbours are
  // merged, so an index that comes back later in the row still shows up as an error.
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  return characters;
}

TEST(Markup, ShowsWhatIsNotAKnownTagAsWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"5<sprite=\"fontSprites\" index=0>", "5[coin]"},
      {"<sprite name=\"key\">x3", "[key]x3"},
      {"<color=#FEE433>a</color></color><br>b", "a\nb"},
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"<<color=red>a", "<a"},
      {"<color=#12>a<size=big>", "<color=#12>a<size=big>"},
      {"<sprite=\"fontSprites\" index=9>", "<sprite=\"fontSprites\" index=9>"},
      {"a<color=red", "a<color=red"},
      {"\xFF<>", "\uFFFD<>"},
  };
  for (const auto& [written, shown] : cases) {
    // A tag that is malformed, unknown or unfinished stays as text, while a surplus closing tag
    // vanishes. A byte that is not UTF-8 becomes the replacement character.
    EXPECT_EQ(Shown(ParseMarkup(written)), shown);
  }
  EXPECT_EQ(Shown(PlainText("<color=red>a")), "<color=red>a");
}

TEST(Markup, NestsColours) {
  const StyledText text = ParseMarkup("a<color=#FF0000>b<color=#0000FF80>c</color>d</color>e");
  EXPECT_EQ(text[0].color, std::nullopt);
  // The digits 80 after the colour are its alpha: 0x80 is 128, out of 255.
  EXPECT_EQ(text[2].color, (Color{0, 0, 1, 128 / 255.0f}));
  // Closing a colour brings back the one around it, so d is red again; after the last closing tag
  // there is none.
  EXPECT_EQ(text[3].color, Color::Hex(0xFF0000));
  EXPECT_EQ(text[4].color, std::nullopt);
}

TEST(LetterCase, KnowsTheShippedAlphabets) {
  // The ß becomes two letters, so the result can have more characters than the input.
  EXPECT_EQ(ToUpperCase("größe żółć ñ я"), "GRÖSSE ŻÓŁĆ Ñ Я");
  EXPECT_EQ(ToLowerCase("Über ŻÓŁĆ Ñ Я"), "über żółć ñ я");
}

TEST(Shaping, HasAGlyphForEveryScriptOfNamesAndTerms) {
  for (const ShapedGlyph& glyph :
       ShapeText(PlainText("Zażółć ¿ß Привет Ωμ مرحبا 你好 かな 한글 ★"))) {
    // Index 0 is the glyph a font shows for a character it does not have.
    EXPECT_NE(glyph.id.index, 0) << "character " << glyph.character;
  }
}

TEST(Shaping, JoinsArabicAndOrdersItFromTheRightWithNumbersUpright) {
  // One letter alone, then at the start, in the middle and at the end of a word.
  std::set<int> forms;
  for (const ShapedGlyph& glyph : ShapeText(PlainText("ع ععع"))) {
    if (glyph.kind == ShapedGlyph::Kind::Glyph) {
      forms.insert(glyph.id.index);
    }
  }
  // The forms are isolated, initial, medial and final. A space counted among them would make five.
  EXPECT_EQ(forms.size(), 4u);

  // The digits 4 and 5 keep their order but stand left of the word, whose letters run 2, 1, 0. The
  // space at 3 places no glyph.
  EXPECT_THAT(CharactersFromLeft(LayOut("عمر 12")), ElementsAre(4, 5, 2, 1, 0));
  EXPECT_THAT(CharactersFromLeft(LayOut("ab عمر c")), ElementsAre(0, 1, 5, 4, 3, 7));
}

TEST(TextLayout, PutsTheFirstArabicWordOnTheTopLine) {
  // One and a half words wide, so the two words need two lines. Lines have to be broken in reading
  // order before they are turned around; otherwise the second word, characters 4 to 6, would come
  // out on top.
  const TextLayout layout = LayOut("عمر علم", {LayOut("عمر").extent.x * 1.5f, 0});
  ASSERT_EQ(layout.lineCount, 2);
  EXPECT_THAT(CharactersFromLeft(layout), ElementsAre(2, 1, 0, 6, 5, 4));
}

TEST(TextLayout, WrapsThenShrinksAndCutsAWordLast) {
  const TextStyle style;
  const float word = LayOut("Zerkleinern").extent.x;

  const TextLayout wrapped = LayOut("Zerkleinern Zerkleinern", {word * 1.5f, 400});
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_EQ(wrapped.fontSize, style.size);

  const TextLayout shrunk = LayOut("Zerkleinern", {word * 0.7f, 400});
  // Shrinking comes before cutting: at 0.7 of its width the word stays whole in a smaller size. At
  // 0.3 it is cut, so shrinking has a lower limit.
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_NEAR(shrunk.fontSize, style.size * 0.69f, 2);

  EXPECT_GT(LayOut("Zerkleinern", {word * 0.3f, 400}).lineCount, 1);
  // A box exactly as wide as the word and as high as the font size must not cause any shrinking.
  EXPECT_EQ(LayOut("Zerkleinern", {word, style.size}).fontSize, style.size);
}

// Throws together random pieces of broken tags, stray bytes, combining marks, direction controls
// and long words. Whatever they add up to, the extent must fit the width, and a glyph may leave
// the box by its own size at most.
TEST(TextLayout, KeepsAnyInputInsideItsBox) {
  const char* pieces[] = {"<",      ">",     "<color=red>", "</size>",  "<size=400%>",
                          " ",      "\n",    "W",           "عم",       "\u0651",
                          "\u202E", "你",    "\xC3",        "\t",       "<sprite name=\"a\">",
                          "/",      "-",     "--data-dir",  "a.db-wal", "\u2066",
                          "\u2069", "\u200E"};
  const Vec2 box(400, 120);
  // A fixed seed makes the texts the same in each run; the failing one is printed with the
  // expectation.
  Random::Seed(1);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int i = Random::Range(0, 24); i > 0; --i) {
      // The upper bound of Range is exclusive, or this would read past the end of the pieces.
      text += pieces[Random::Range(0, static_cast<int>(std::size(pieces)))];
    }
    const TextLayout layout = LayOut(text, box, {.outline = 0.1f});
    EXPECT_LE(layout.extent.x, box.x + 0.1f) << text;
    for (const PlacedGlyph& glyph : layout.glyphs) {
      EXPECT_TRUE(Rect::FromSize({0, 0}, box).Expanded(glyph.size).Contains(glyph.position))
          << text;
    }
  }
}

/// Each line's text, without direction marks; and whether the letters and digits of every
/// left-to-right run stand in their order.
struct Broken {
  std::vector<std::string> lines;
  bool keepsLeftToRightOrder = true;
};

// Lays the text out as plain text at the given width and recovers the lines from glyph positions.
// A glyph's character index is used as an index into the decoded code points, so the text must
// give one character per code point.
Broken BreakInto(std::string_view text, float width) {
  const std::u32string codes = DecodeUtf8(text);
  const TextLayout layout = LayOutText(ShapeText(PlainText(text)), {}, {width, 0});
  std::vector<std::vector<PlacedGlyph>> rows;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // Marks sit a little above or below their letter's baseline.
    if (rows.empty() ||
        std::abs(rows.back().front().position.y - glyph.position.y) > glyph.size / 2) {
      rows.emplace_back();
    }
    rows.back().push_back(glyph);
  }
  // Punctuation such as hyphens, dots and brackets has no direction of its own and is left out of
  // the order check. The test against 0x80 must come first, since isalnum is undefined for values
  // beyond a byte.
  const auto isWordOfLatin = [&](const PlacedGlyph& glyph) {
    const char32_t code = codes[glyph.character];
    return code < 0x80 && (std::isalnum(static_cast<int>(code)) || code == '/' || code == '_');
  };
  Broken broken;
  for (const auto& row : rows) {
    for (size_t i = 1; i < row.size(); ++i) {
      if (isWordOfLatin(row[i - 1]) && isWordOfLatin(row[i]) &&
          row[i].character < row[i - 1].character) {
        broken.keepsLeftToRightOrder = false;
      }
    }
    // The line is the span between its lowest and highest character. In "give it --data-dir" the
    // rows span 0 to 6 and 8 to 17, so the space at the break belongs to neither line.
    const auto [first, last] = std::ranges::minmax_element(
        row, {}, [](const PlacedGlyph& glyph) { return glyph.character; });
    std::string line;
    for (int i = first->character; i <= last->character; ++i) {
      if ((codes[i] < 0x200E || codes[i] > 0x200F) && (codes[i] < 0x2066 || codes[i] > 0x2069)) {
        AppendUtf8(line, codes[i]);
      }
    }
    broken.lines.push_back(line);
  }
  return broken;
}

float WidthOf(std::string_view text) {
  return LayOutText(ShapeText(PlainText(text)), {}, {0, 0}).extent.x;
}

TEST(TextLayout, BreaksNoOptionFileOrPathInsideAndKeepsEachIsolateInOrder) {
  const std::string option = "اختر عبر \u200E--data-dir\u200E مجلدًا";
  const std::string plate =
      "لا يمكن كتابة الملف في \u2066/tmp/plate_ar_SA\u2069 (\u2066database or disk is full\u2069). "
      "تواصل اللعبة المحاولة.";
  // The width is derived from a beginning that ends inside the part to be kept together. There a
  // break at the hyphen or slash would fit, and the layout has to refuse it.
  struct Case {
    std::string text;
    /// The line is as wide as this beginning of the text, and a little more.
    std::string fits;
    /// Stands whole on one line.
    std::string whole;
    /// If given, the lines.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"give it --data-dir", "give it --data-", "--data-dir", {"give it", "--data-dir"}},
      {option, "اختر عبر \u200E--data-", "--data-dir", {}},
      {"files in /tmp/grinder-bay-x1 now", "files in /tmp/grinder-", "/tmp/grinder-bay-x1", {}},
      {"move prefs.db-wal away", "move prefs.db-", "prefs.db-wal", {}},
      {"Halten Auto-Dreh", "Halten Auto-", "Auto-Dreh", {"Halten", "Auto-Dreh"}},
      {plate,
       "لا يمكن كتابة الملف في \u2066/tmp/plate_ar_SA\u2069 (\u2066database or disk is",
       "(database or disk is full).",
       {}},
      {plate, "لا يمكن كتابة الملف في \u2066/tmp/plate_", "/tmp/plate_ar_SA", {}},
      // Too long for a line alone: between two folders, never after the leading slash, and a
      // word at its hyphen.
      {"/tmp/aaaaaa/bbbbbb/cccccc", "/tmp/aaaaaa/bbbbbb/", "", {"/tmp/aaaaaa/bbbbbb/", "cccccc"}},
      {"/aaaaaaaaaaaa", "/aaaaaaaa", "", {"/aaaaaaaaaaaa"}},
      {"see(/aaaaaaaaaaaa", "see(/aaaaaaaa", "", {"see(/aaaaaaaaaaaa"}},
      {"\"/aaaaaaaaaaaa\"", "\"/aaaaaaaa", "", {"\"/aaaaaaaaaaaa\""}},
      {"«\u2066/aaaaaaaaaaaa\u2069»", "«/aaaaaaaa", "", {"«/aaaaaaaaaaaa»"}},
      {"dir=/aaaaaaaaaaaa", "dir=/aaaaaaaa", "", {"dir=/aaaaaaaaaaaa"}},
      {"(/tmp/aaaaaa/bbbbbb)", "(/tmp/aaaaaa/", "", {"(/tmp/aaaaaa/", "bbbbbb)"}},
      {"Auto-Dreh", "Auto-", "", {"Auto-", "Dreh"}},
  };
  for (const Case& test : cases) {
    const Broken broken = BreakInto(test.text, WidthOf(test.fits) * 1.02f);
    if (!test.lines.empty()) {
      EXPECT_EQ(broken.lines, test.lines) << test.text;
    }
    if (!test.whole.empty()) {
      EXPECT_TRUE(std::ranges::any_of(broken.lines, [&](const std::string& line) {
        return line.find(test.whole) != std::string::npos;
      })) << test.text;
    }
    // Without given lines the text must at least have been broken, or finding the whole part on
    // one line would prove nothing.
    if (test.lines.empty()) {
      EXPECT_GT(broken.lines.size(), 1u) << test.text;
    }
    EXPECT_TRUE(broken.keepsLeftToRightOrder) << test.text;
  }
  // An isolate too long for a line of its own is broken between its words, in its order.
  const Broken isolate =
      BreakInto("في \u2066one two three four\u2069 هنا", WidthOf("في \u2066one two"));
  ASSERT_GT(isolate.lines.size(), 1u);
  // The width has no slack here, so "two" may fall on either side. The collected line is in text
  // order, which puts the Latin words at its end although they are placed left of the Arabic one.
  EXPECT_TRUE(isolate.lines[0].ends_with("one two") || isolate.lines[0].ends_with("one"));
  EXPECT_TRUE(isolate.keepsLeftToRightOrder);
}

TEST(GlyphAtlas, StartsOverInTheFrameAfterItFilled) {
  GlyphAtlas atlas(128, 128);
  const auto glyphs = ShapeText(PlainText("ABCDEFGHIJKLMNOP"));
  // Asking for a glyph also adds it to the atlas. Empty bounds mean that there was no room for it.
  const auto isDrawn = [&](const ShapedGlyph& glyph) {
    return !atlas.Find(glyph.id, 40, 0.1f).bounds.IsEmpty();
  };
  const auto missing = std::ranges::find_if_not(glyphs, isDrawn);
  // The search stops at the first glyph without room. It must be neither the first letter, which
  // has to fit, nor missing altogether, as the atlas would then not have filled up.
  ASSERT_NE(missing, glyphs.begin());
  ASSERT_NE(missing, glyphs.end());
  atlas.BeginFrame();
  EXPECT_TRUE(isDrawn(*missing));
}

}  // namespace
}  // namespace gb
