/*
 * Turns one SVG document into finished bitmaps, steered by attributes on its root tag. The
 * document is checked first, then the shared paints are spliced in and the result is rasterised,
 * outlined, blurred and given its stretch borders. The mask and spin variants are derived from
 * that finished picture rather than drawn again, so they start from its outline and blur. Errors
 * count lines in the document as it was given, because the checks work on the text without the
 * paints.
 */
#include "sprite_source.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "effects.h"

namespace gb::baker {
namespace {

constexpr float kDefaultPixelsPerUnit = 1.5f;
constexpr int kLargestSide = 2000;

// A spinning reel symbol is smeared over this share of its height each way.
constexpr float kSpinSmear = 0.2f;

[[noreturn]] void Fail(std::string_view document, std::size_t offset, const std::string& reason) {
  const auto line = std::count(document.begin(), document.begin() + offset, '\n') + 1;
  throw std::runtime_error(std::to_string(line) + ": " + reason);
}

// The opening <svg> tag, whose attributes tell the baker what to do.
class RootElement {
 public:
  // Keeps a view, not a copy, so the document must outlive this object. Without a root tag begin_
  // is npos, the search for '>' fails as well, and one test covers both.
  explicit RootElement(std::string_view document)
      : document_(document), begin_(document.find("<svg")), end_(document.find('>', begin_)) {
    if (end_ == std::string_view::npos) {
      Fail(document, 0, "no <svg> element");
    }
  }

  std::size_t ContentOffset() const { return end_ + 1; }
  bool Has(const std::string& name) const { return Text(name).has_value(); }

  // The fallback serves only an absent attribute; one that is present but malformed is rejected.
  float Number(const std::string& name, float fallback) const {
    return Has(name) ? Numbers<1>(name)[0] : fallback;
  }

  template <std::size_t Count>
  std::array<float, Count> Numbers(const std::string& name) const {
    std::istringstream text(Text(name).value_or(""));
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
      if (!(text >> number) || number < 0) {
        Reject(name + " needs " + std::to_string(Count) + " number(s), none negative");
      }
    }
    return numbers;
  }

  [[noreturn]] void Reject(const std::string& reason) const { Fail(document_, begin_, reason); }

 private:
  // The leading space keeps a name from matching the tail of a longer one. Comparing with end_
  // rules out child elements and also npos.
  std::optional<std::string> Text(const std::string& name) const {
    const std::string opening = " " + name + "=\"";
    const std::size_t found = document_.find(opening, begin_);
    if (found >= end_) {
      return std::nullopt;
    }
    const std::size_t value = found + opening.size();
    return std::string(document_.substr(value, document_.find('"', value) - value));
  }

  std::string_view document_;
  std::size_t begin_;
  std::size_t end_;
};

// The rasteriser silently skips what it cannot draw, so look for that here.
void CheckDrawable(const std::string& document, const std::string& paints) {
  for (const std::string element : {"<text", "<use", "<image", "<filter", "<clipPath", "<mask"}) {
    if (const std::size_t at = document.find(element); at != std::string::npos) {
      Fail(document, at, element + "> cannot be drawn");
    }
  }
  constexpr std::string_view kReference = "url(#";
  // For url(#gold) this looks for id="gold", first in the document and then in the paints.
  for (std::size_t at = document.find(kReference); at != std::string::npos;
       at = document.find(kReference, at + 1)) {
    const std::size_t name = at + kReference.size();
    const std::string id = "id=\"" + document.substr(name, document.find(')', name) - name) + '"';
    if (document.find(id) == std::string::npos && paints.find(id) == std::string::npos) {
      Fail(document, at, "no paint with " + id);
    }
  }
}

BakedSprite Draw(const std::string& name, const RootElement& root, const std::string& document) {
  const float scale = root.Number("data-scale", kDefaultPixelsPerUnit);
  // At the default scale 33 units are 49.5 pixels, which rounds to 50.
  const auto pixels = [scale](float units) { return static_cast<int>(std::lround(units * scale)); };
  const std::array<float, 4> viewBox = root.Numbers<4>("viewBox");
  const int width = pixels(viewBox[2]);
  const int height = pixels(viewBox[3]);
  // Tested before rasterising, so an oversized picture is never drawn.
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    root.Reject("a side must be 1 to " + std::to_string(kLargestSide) + " pixels");
  }

  BakedSprite sprite{name, RasterizeSvg(document, width, height), scale};
  sprite.standalone = root.Has("data-standalone");
  // The outline comes before the blur, so the blur softens it too. Its width stays fractional,
  // while a blur that rounds to 0 pixels is skipped.
  if (root.Has("data-outline")) {
    sprite.picture = Outlined(sprite.picture, root.Number("data-outline", 0) * scale);
  }
  if (const int reach = pixels(root.Number("data-blur", 0)); reach > 0) {
    sprite.picture = Blurred(sprite.picture, reach, reach);
  }
  if (root.Has("data-border")) {
    std::ranges::transform(root.Numbers<4>("data-border"), sprite.border.begin(), pixels);
    const auto [left, top, right, bottom] = sprite.border;
    // Borders of 20 and 20 on a width of 40 fail, since no column remains between them.
    if (left + right >= width || top + bottom >= height) {
      root.Reject("data-border leaves no middle to stretch");
    }
  }
  return sprite;
}

// Taller than the original, so that the smear is not cut off.
BakedSprite Spinning(const BakedSprite& still) {
  // A picture 100 pixels high gets a smear of 20 and a canvas of 120, with the still placed 10
  // down.
  const int smear = static_cast<int>(still.picture.Height() * kSpinSmear);
  Bitmap padded(still.picture.Width(), still.picture.Height() + smear);
  DrawOver(padded, still.picture, 0, smear / 2);
  return {still.name + "Spin", Blurred(padded, 0, smear), still.pixelsPerUnit};
}

}  // namespace

std::vector<BakedSprite> BakeSprites(const std::string& name, const std::string& document,
                                     const std::string& paints) {
  const RootElement root(document);
  CheckDrawable(document, paints);
  // The offset was measured in the unchanged document, so it fits this copy of it.
  const BakedSprite sprite =
      Draw(name, root, std::string(document).insert(root.ContentOffset(), paints));

  std::vector<BakedSprite> sprites{sprite};
  if (root.Has("data-mask")) {
    // The mask takes over the borders so that it stretches like its sprite; the spin variant has
    // none.
    sprites.push_back(
        {name + "_mask", Silhouette(sprite.picture), sprite.pixelsPerUnit, sprite.border});
  }
  if (root.Has("data-spin")) {
    sprites.push_back(Spinning(sprite));
  }
  return sprites;
}

}  // namespace gb::baker
