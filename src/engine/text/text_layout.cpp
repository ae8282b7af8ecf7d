#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace gb {
namespace {

using Kind = ShapedGlyph::Kind;
using Glyphs = std::span<const ShapedGlyph>;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
constexpr float kCutWordsBelow = 0.5f;
constexpr float kSmallestFraction = 0.05f;
constexpr float kEmptyLineHeight = 1.18f;
constexpr float kLargestLeading = 0.42f;
/// Keeps a box that was sized to its text from being a rounding error too small for it.
constexpr float kSlack = 0.01f;

/// Lengths are in ems.
struct Line {
  Glyphs glyphs;
  /// Without the spaces at its end.
  float width = 0;
  float height = 0;
};

struct Block {
  std::vector<Line> lines;
  Vec2 extent{0, 0};
};

Line Measure(Glyphs glyphs) {
  Line line{.glyphs = glyphs, .height = glyphs.empty() ? kEmptyLineHeight : 0};
  float pen = 0;
  for (const ShapedGlyph& glyph : glyphs) {
    pen += glyph.advance;
    line.width = glyph.kind == Kind::Space ? line.width : pen;
    line.height = std::max(line.height, glyph.lineHeight);
  }
  return line;
}

/// Whether what starts at `begin`, up to where a line may end between words, fits in `width`.
bool FitsAlone(Glyphs rest, size_t begin, float width) {
  float pen = 0;
  for (size_t i = begin; i < rest.size() && rest[i].kind != Kind::LineFeed; ++i) {
    if (rest[i].breakAfter == ShapedGlyph::Break::Between) {
      return true;
    }
    pen += rest[i].advance;
    if (pen > width && rest[i].kind != Kind::Space) {
      return false;
    }
  }
  return true;
}

/// How many glyphs of `rest` go on the next line, not counting the line feed that may end it. A
/// word, path or isolate that does not fit on this line goes whole to the next, and is broken
/// inside only if it does not fit on a line of its own either.
size_t LineLength(Glyphs rest, float width, bool cutWords) {
  size_t lastBetween = 0;
  size_t lastInside = 0;
  float pen = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i].kind == Kind::LineFeed) {
      return i;
    }
    pen += rest[i].advance;
    const bool overflows = pen > width && rest[i].kind != Kind::Space;
    if (overflows && lastBetween > 0 &&
        (lastInside < lastBetween || FitsAlone(rest, lastBetween, width))) {
      return lastBetween;
    }
    if (overflows && lastInside > 0) {
      return lastInside;
    }
    if (overflows && cutWords && i > 0 && rest[i].character != rest[i - 1].character) {
      return i;
    }
    switch (rest[i].breakAfter) {
      case ShapedGlyph::Break::Between:
        lastBetween = i + 1;
        break;
      case ShapedGlyph::Break::Inside:
        lastInside = i + 1;
        break;
      case ShapedGlyph::Break::Never:
        break;
    }
  }
  return rest.size();
}

Block BreakLines(Glyphs rest, float width, bool cutWords, float lineSpacing) {
  Block block;
  while (true) {
    const size_t length = LineLength(rest, width, cutWords);
    Line& line = block.lines.emplace_back(Measure(rest.first(length)));
    line.height *= lineSpacing;
    block.extent = {std::max(block.extent.x, line.width), block.extent.y + line.height};
    if (length == rest.size()) {
      return block;
    }
    rest = rest.subspan(rest[length].kind == Kind::LineFeed ? length + 1 : length);
  }
}

/// The height that must fit: the leading above the first line and below the last may stick out.
float InkHeight(const Block& block) {
  const float leading = (block.lines.front().height + block.lines.back().height) / 2 - 1;
  return block.extent.y - std::clamp(leading, 0.0f, kLargestLeading);
}

/// Reverses every stretch at or above each level in turn, from the deepest level up.
std::vector<const ShapedGlyph*> VisualOrder(Glyphs line) {
  while (!line.empty() && line.back().kind == Kind::Space) {
    line = line.first(line.size() - 1);
  }
  std::vector<const ShapedGlyph*> order;
  int deepest = 0;
  for (const ShapedGlyph& glyph : line) {
    order.push_back(&glyph);
    deepest = std::max<int>(deepest, glyph.level);
  }
  for (int level = deepest; level > 0; --level) {
    const auto inside = [level](const ShapedGlyph* glyph) { return glyph->level >= level; };
    for (auto begin = order.begin(); begin != order.end();) {
      begin = std::find_if(begin, order.end(), inside);
      const auto end = std::find_if_not(begin, order.end(), inside);
      std::reverse(begin, end);
      begin = end;
    }
  }
  return order;
}

float CaretX(const Line& line, float left, float size) {
  float width = 0;
  for (const ShapedGlyph& glyph : line.glyphs) {
    width += glyph.advance;
  }
  const bool rightToLeft = !line.glyphs.empty() && line.glyphs.back().level % 2 != 0;
  return left + size * (rightToLeft ? line.width - width : width);
}

TextLayout Place(const Block& block, const TextStyle& style, float size, Vec2 box, float margin) {
  TextLayout layout{.fontSize = size,
                    .lineCount = static_cast<int>(block.lines.size()),
                    .extent = {(block.extent.x + 2 * margin) * size, block.extent.y * size}};
  const float across = static_cast<float>(style.align) / 2;
  const float down = static_cast<float>(style.verticalAlign) / 2;
  float top = box.y - (box.y - layout.extent.y) * down;
  for (const Line& line : block.lines) {
    const float baseline = top - (line.height + kCapHeight) / 2 * size;
    float pen = margin * size + (box.x - (line.width + 2 * margin) * size) * across;
    layout.caret = {CaretX(line, pen, size), baseline};
    for (const ShapedGlyph* glyph : VisualOrder(line.glyphs)) {
      if (glyph->kind != Kind::Space) {
        layout.glyphs.push_back({.id = glyph->id,
                                 .isSprite = glyph->kind == Kind::Sprite,
                                 .character = glyph->character,
                                 .position = Vec2(pen, baseline) + glyph->offset * size,
                                 .size = glyph->scale * size});
      }
      pen += glyph->advance * size;
    }
    top -= line.height * size;
  }
  return layout;
}

}  // namespace

TextLayout LayOutText(Glyphs glyphs, const TextStyle& style, Vec2 box) {
  const Vec2 limit(box.x > 0 ? box.x + kSlack : kUnlimited,
                   box.y > 0 ? box.y + kSlack : kUnlimited);
  const float margin = style.outline;
  for (float fraction = 1;; fraction *= kShrinkStep) {
    const float size = style.size * fraction;
    const float width = limit.x / size - 2 * margin;
    const bool cutWords = !style.shrinkToFit || fraction < kCutWordsBelow;
    const Block block =
        BreakLines(glyphs, style.wrap ? width : kUnlimited, cutWords, style.lineSpacing);
    const bool fits = block.extent.x <= width && InkHeight(block) * size <= limit.y;
    if (fits || !style.shrinkToFit || fraction < kSmallestFraction) {
      return Place(block, style, size, glm::max(box, Vec2(0, 0)), margin);
    }
  }
}

}  // namespace gb
