#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/text_parameters.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace gb::ui {

/// Text in a box: either as it is given, or a term that follows the language. By default it wraps
/// and shrinks until it fits. It is shaped when first needed after a change, so setting the same
/// text every frame costs nothing. `ParseMarkup` tells the tags.
class Label final : public Graphic, public Placeable<Label> {
 public:
  explicit Label(const TextStyle& style = {}, std::string text = {});

  /// As it is shown, tags and all.
  const std::string& Text();
  /// Ends following a term.
  void SetText(std::string text);
  /// Shows the term's translation, now and after every change of language.
  Label& Term(std::string key);
  /// Fills every {NAME} of the term.
  void SetParameter(std::string_view name, std::string value);

  const TextStyle& Style() const { return style_; }
  /// Takes the style's colour too.
  void SetStyle(const TextStyle& style);

  Label& Tint(Color color);
  Label& FontSize(float size);
  Label& Align(TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Middle);
  Label& SingleLine();
  /// Tags have no meaning.
  Label& Plain();

  /// As it lies in the box now.
  const TextLayout& Layout();
  /// At the style's full size, wrapped only if a width is given.
  Vec2 PreferredSize(float width = 0);

  /// Characters are counted without tags, in reading order. Their alphas last until
  /// the text changes; an index out of range is ignored.
  int CharacterCount();
  float CharacterAlpha(int index);
  void SetCharacterAlpha(int index, float alpha);

  void Paint(Brush& brush) override;

 private:
  struct Character {
    std::optional<Color> color;
    float alpha = 1;
    Sprite sprite;
  };

  void Replace(std::string text);
  void FollowTerm();
  void Shape();
  Character* FindCharacter(int index);
  float Opacity(const PlacedGlyph& glyph) const;
  void PaintGlyphs(Brush& brush, Vec2 offset, float growth, std::optional<Color> color) const;
  void PaintSprites(Brush& brush) const;

  TextStyle style_;
  std::string text_;
  std::string term_;
  TextParameters parameters_;
  /// The revision of the translations that the text was made from.
  std::optional<int> translatedAt_;
  bool shaped_ = false;
  std::vector<Character> characters_;
  std::vector<ShapedGlyph> glyphs_;
  std::optional<Vec2> laidOutFor_;
  TextLayout layout_;
};

/// Fills the parent until it is given a size.
Label& AddLabel(NodeRef parent, std::string name, const TextStyle& style, std::string text = {});

}  // namespace gb::ui
