#include "base/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "base/random.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/letter_case.h"
#include "engine/text/text_layout.h"

namespace gb {
namespace {

using testing::ElementsAre;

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

TextLayout LayOut(std::string_view text, Vec2 box = {0, 0}, const TextStyle& style = {}) {
  return LayOutText(ShapeText(ParseMarkup(text)), style, box);
}

std::vector<int> CharactersFromLeft(const TextLayout& layout) {
  std::vector<int> characters;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    characters.push_back(glyph.character);
  }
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
    EXPECT_EQ(Shown(ParseMarkup(written)), shown);
  }
  EXPECT_EQ(Shown(PlainText("<color=red>a")), "<color=red>a");
}

TEST(Markup, NestsColours) {
  const StyledText text = ParseMarkup("a<color=#FF0000>b<color=#0000FF80>c</color>d</color>e");
  EXPECT_EQ(text[0].color, std::nullopt);
  EXPECT_EQ(text[2].color, (Color{0, 0, 1, 128 / 255.0f}));
  EXPECT_EQ(text[3].color, Color::Hex(0xFF0000));
  EXPECT_EQ(text[4].color, std::nullopt);
}

TEST(LetterCase, KnowsTheShippedAlphabets) {
  EXPECT_EQ(ToUpperCase("größe żółć ñ я"), "GRÖSSE ŻÓŁĆ Ñ Я");
  EXPECT_EQ(ToLowerCase("Über ŻÓŁĆ Ñ Я"), "über żółć ñ я");
}

TEST(Shaping, HasAGlyphForEveryScriptOfNamesAndTerms) {
  for (const ShapedGlyph& glyph :
       ShapeText(PlainText("Zażółć ¿ß Привет Ωμ مرحبا 你好 かな 한글 ★"))) {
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
  EXPECT_EQ(forms.size(), 4u);

  EXPECT_THAT(CharactersFromLeft(LayOut("عمر 12")), ElementsAre(4, 5, 2, 1, 0));
  EXPECT_THAT(CharactersFromLeft(LayOut("ab عمر c")), ElementsAre(0, 1, 5, 4, 3, 7));
}

TEST(TextLayout, PutsTheFirstArabicWordOnTheTopLine) {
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
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_NEAR(shrunk.fontSize, style.size * 0.69f, 2);

  EXPECT_GT(LayOut("Zerkleinern", {word * 0.3f, 400}).lineCount, 1);
  EXPECT_EQ(LayOut("Zerkleinern", {word, style.size}).fontSize, style.size);
}

TEST(TextLayout, KeepsAnyInputInsideItsBox) {
  const char* pieces[] = {"<",      ">",  "<color=red>", "</size>", "<size=400%>",
                          " ",      "\n", "W",           "عم",      "\u0651",
                          "\u202E", "你", "\xC3",        "\t",      "<sprite name=\"a\">"};
  const Vec2 box(400, 120);
  Random::Seed(1);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int i = Random::Range(0, 24); i > 0; --i) {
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

TEST(GlyphAtlas, StartsOverInTheFrameAfterItFilled) {
  GlyphAtlas atlas(128, 128);
  const auto glyphs = ShapeText(PlainText("ABCDEFGHIJKLMNOP"));
  const auto isDrawn = [&](const ShapedGlyph& glyph) {
    return !atlas.Find(glyph.id, 40, 0.1f).bounds.IsEmpty();
  };
  const auto missing = std::ranges::find_if_not(glyphs, isDrawn);
  ASSERT_NE(missing, glyphs.begin());
  ASSERT_NE(missing, glyphs.end());
  atlas.BeginFrame();
  EXPECT_TRUE(isDrawn(*missing));
}

}  // namespace
}  // namespace gb
