/*
 * Turns a text or a translated term into glyphs and paints them in passes. The work runs in
 * stages, each done only when out of date: `FollowTerm` renews the text, `Shape` the glyphs and
 * characters, `Layout` their places in the box. A change resets the marker of the earliest stage
 * it affects, and `Shape` resets that of the layout after it. Whatever reads glyphs or characters
 * must go through these stages first.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "base/diagnostics.h"
#include "engine/localization/localization.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/brush.h"

namespace gb::ui {

Label::Label(const TextStyle& style, std::string text) : text_(std::move(text)) {
  SetStyle(style);
}

const std::string& Label::Text() {
  FollowTerm();
  return text_;
}

void Label::SetText(std::string text) {
  // Without this the next `FollowTerm` could put the translation back over the new text.
  term_.clear();
  Replace(std::move(text));
}

Label& Label::Term(std::string key) {
  term_ = std::move(key);
  // Forces a translation at the next use, even though the language's revision is the same.
  translatedAt_.reset();
  return *this;
}

void Label::SetParameter(std::string_view name, std::string value) {
  parameters_.insert_or_assign(std::string(name), std::move(value));
  translatedAt_.reset();
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  // Shaping again also rebuilds the characters, so alphas set one by one return to 1.
  shaped_ = false;
  SetColor(style.color);
}

Label& Label::Tint(Color color) {
  style_.color = color;
  SetColor(color);
  return *this;
}

Label& Label::FontSize(float size) {
  style_.size = size;
  // Shaping does not depend on the size, so only the layout has to be made again.
  laidOutFor_.reset();
  return *this;
}

Label& Label::Align(TextAlign align, TextVerticalAlign vertical) {
  style_.align = align;
  style_.verticalAlign = vertical;
  laidOutFor_.reset();
  return *this;
}

Label& Label::SingleLine() {
  style_.wrap = false;
  laidOutFor_.reset();
  return *this;
}

Label& Label::Plain() {
  style_.rich = false;
  shaped_ = false;
  return *this;
}

const TextLayout& Label::Layout() {
  Shape();
  const Vec2 size = GetBox().Size();
  // `Shape` has to run before this test, since it clears the stored size when the glyphs are new.
  // An empty value differs from every size.
  if (laidOutFor_ != size) {
    laidOutFor_ = size;
    layout_ = LayOutText(glyphs_, style_, size);
  }
  return layout_;
}

Vec2 Label::PreferredSize(float width) {
  Shape();
  // Uses a layout of its own and leaves the one for the box as it is.
  return LayOutText(glyphs_, style_, {width, 0}).extent;
}

int Label::CharacterCount() {
  Shape();
  return characters_.size();
}

float Label::CharacterAlpha(int index) {
  const Character* character = FindCharacter(index);
  return character ? character->alpha : 1;
}

void Label::SetCharacterAlpha(int index, float alpha) {
  if (Character* character = FindCharacter(index)) {
    character->alpha = alpha;
  }
}

void Label::Paint(Brush& brush) {
  // Brings `layout_` and `characters_` up to date; the painting methods below only read them.
  Layout();
  brush.SetShaded(false);
  // Each pass covers the whole text, so that no outline cuts into the letter before it.
  if (style_.shadow != Vec2(0, 0)) {
    // The shadow is as thick as the outlined letter. Its offset is in font sizes: 0.05 at a size
    // of 40 moves it by 2.
    PaintGlyphs(brush, style_.shadow * layout_.fontSize, style_.outline, style_.shadowColor);
  }
  if (style_.outline > 0) {
    PaintGlyphs(brush, {0, 0}, style_.outline, style_.outlineColor);
  }
  // Shading is on for the faces alone, so a gradient leaves shadow, outline and inline sprites as
  // they are.
  brush.SetShaded(true);
  PaintGlyphs(brush, {0, 0}, 0, std::nullopt);
  brush.SetShaded(false);
  PaintSprites(brush);
}

void Label::Replace(std::string text) {
  if (text != text_) {
    text_ = std::move(text);
    shaped_ = false;
  }
}

void Label::FollowTerm() {
  if (term_.empty() || translatedAt_ == Localization::Current().Revision()) {
    return;
  }
  // Noted before the lookup, so a missing term is logged once for each revision or change of
  // parameters, not on every frame.
  translatedAt_ = Localization::Current().Revision();
  const std::string& translation = Localization::Current().Translate(term_);
  if (translation.empty()) {
    LogError("The term \"{}\" is missing", term_);
  }
  Replace(FillParameters(translation, parameters_));
}

void Label::Shape() {
  FollowTerm();
  if (shaped_) {
    return;
  }
  const StyledText styled = style_.rich ? ParseMarkup(text_) : PlainText(text_);
  glyphs_ = ShapeText(styled);
  // One entry for each styled character, in the same order, because a placed glyph finds its entry
  // by index.
  characters_.clear();
  for (const StyledChar& source : styled) {
    characters_.push_back({.color = source.color,
                           .sprite = source.sprite.empty() ? Sprite() : Sprite(source.sprite)});
  }
  shaped_ = true;
  laidOutFor_.reset();
}

Label::Character* Label::FindCharacter(int index) {
  // `CharacterCount` shapes the text first, so the index is checked against current characters.
  // The pointer holds only until the next shaping.
  return index >= 0 && index < CharacterCount() ? &characters_[index] : nullptr;
}

float Label::Opacity(const PlacedGlyph& glyph) const {
  const Character& character = characters_[glyph.character];
  return Alpha() * character.alpha * character.color.value_or(kWhite).a;
}

void Label::PaintGlyphs(Brush& brush, Vec2 offset, float growth, std::optional<Color> color) const {
  GlyphAtlas& atlas = brush.Glyphs();
  const float resolution = brush.Resolution();
  const Vec2 origin = GetBox().LocalRect().min + offset;
  for (const PlacedGlyph& glyph : layout_.glyphs) {
    if (glyph.isSprite) {
      continue;
    }
    // The alpha is set to 1 because `Opacity` brings in the label's and the character's own;
    // otherwise they would count twice.
    const Color own = characters_[glyph.character].color.value_or(GetColor()).WithAlpha(1);
    Color ink = color.value_or(own);
    ink.a *= Opacity(glyph);
    const GlyphPicture& picture =
        atlas.Find(glyph.id, glyph.size * resolution, growth + style_.weight);
    const Vec2 pen = origin + glyph.position;
    brush.Quad(&atlas.Sheet(),
               {pen + picture.bounds.min * glyph.size, pen + picture.bounds.max * glyph.size},
               picture.uv, ink);
  }
}

void Label::PaintSprites(Brush& brush) const {
  const Vec2 origin = GetBox().LocalRect().min;
  for (const PlacedGlyph& glyph : layout_.glyphs) {
    const Sprite& sprite = characters_[glyph.character].sprite;
    if (!glyph.isSprite || !sprite) {
      continue;
    }
    const Vec2 center =
        origin + glyph.position + Vec2(kInlineSpriteSize, kCapHeight) * glyph.size / 2.0f;
    // Fits the longer side to the slot: in a slot of 40, a 64 by 32 sprite is drawn at 40 by 20.
    const float scale = kInlineSpriteSize * glyph.size / std::max(sprite.size.x, sprite.size.y);
    brush.Quad(sprite.texture.get(), Rect::Around(center, sprite.size * scale), sprite.uv,
               kWhite.WithAlpha(Opacity(glyph)));
  }
}

Label& AddLabel(NodeRef parent, std::string name, const TextStyle& style, std::string text) {
  return AddBox(parent, std::move(name)).With<Label>(style, std::move(text));
}

}  // namespace gb::ui
