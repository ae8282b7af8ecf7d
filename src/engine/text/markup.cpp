/*
 * Turns text with inline tags into a flat list of characters that each carry their own colour,
 * scale and sprite. Parse copies up to a '<' and offers what follows to Apply, which changes a
 * stack, pushes a character or refuses. Push stamps each character with the tops of the stacks, so
 * a tag affects only what comes after it.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/number.h"
#include "base/text.h"

namespace gb {
namespace {

constexpr char32_t kObjectReplacement = 0xFFFC;
constexpr size_t kLongestTag = 96;
constexpr uint32_t kSmallestPercent = 10;
constexpr uint32_t kLargestPercent = 400;

/// The atlas sprites that a sprite tag's index stands for.
constexpr std::array<std::string_view, 4> kIndexedSprites = {"coin", "video", "crystal", "energy"};

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x3D8BFF}, {"cyan", 0x00FFFF},  {"green", 0x4CE04C},
    {"orange", 0xFF8000}, {"red", 0xFF4040},  {"white", 0xFFFFFF}, {"yellow", 0xFFEB04}};

// Leaves the text alone unless the prefix matches, so callers can try one form after another.
bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) {
    return false;
  }
  text.remove_prefix(prefix.size());
  return true;
}

std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

std::optional<Color> ReadColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) {
      return Color::Hex(rgb);
    }
  }
  // The digits are counted once the sign is gone: "#FF8000" passes with 6, "#F80" is refused.
  const bool isLongForm = Consume(text, "#") && (text.size() == 6 || text.size() == 8);
  return isLongForm ? Color::Parse(text) : std::nullopt;
}

class Parser {
 public:
  StyledText Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t plain = std::min(text.find('<'), text.size());
      Append(text.substr(0, plain));
      text.remove_prefix(plain);
      if (text.empty()) {
        break;
      }
      // A tag may take 96 bytes with its brackets, so a lone '<' in a long text costs only a short
      // search.
      const size_t close = text.substr(0, kLongestTag).find('>');
      const bool isTag = close != text.npos && Apply(text.substr(1, close - 1));
      if (!isTag) {
        Append("<");
      }
      // After a refusal only the '<' is skipped, so a real tag further on still works even if the
      // refused stretch had swallowed its start, as with "a < b" before a line break tag.
      text.remove_prefix(isTag ? close + 1 : 1);
    }
    return std::move(result_);
  }

 private:
  void Append(std::string_view text) {
    for (char32_t code : DecodeUtf8(text)) {
      Push(code);
    }
  }

  void Push(char32_t code, std::string_view sprite = {}) {
    // Only the innermost value counts: 50% inside 200% gives 0.5, not 1. Colours and sizes have
    // separate stacks, so their tags may overlap.
    result_.push_back({.code = code,
                       .color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                       .scale = scales_.empty() ? 1 : scales_.back(),
                       .sprite = std::string(sprite)});
  }

  bool Apply(std::string_view tag) {
    if (tag == "br") {
      Push('\n');
      return true;
    }
    if (tag == "/color") {
      return Close(colors_);
    }
    if (tag == "/size") {
      return Close(scales_);
    }
    if (Consume(tag, "color=")) {
      return OpenColor(Unquoted(tag));
    }
    if (Consume(tag, "size=")) {
      return OpenSize(tag);
    }
    return Consume(tag, "sprite") && AddSprite(tag);
  }

  template <typename T>
  static bool Close(std::vector<T>& stack) {
    if (!stack.empty()) {
      stack.pop_back();
    }
    // A closing tag with nothing open is still a tag and disappears.
    return true;
  }

  bool OpenColor(std::string_view value) {
    const auto color = ReadColor(value);
    if (color) {
      colors_.push_back(*color);
    }
    return color.has_value();
  }

  bool OpenSize(std::string_view value) {
    if (!value.ends_with('%')) {
      return false;
    }
    const auto percent = ParseNumber<uint32_t>(value.substr(0, value.size() - 1));
    if (percent) {
      // 5% becomes 0.1 and 900% becomes 4.
      scales_.push_back(std::clamp(*percent, kSmallestPercent, kLargestPercent) / 100.0f);
    }
    return percent.has_value();
  }

  bool AddSprite(std::string_view attributes) {
    // An empty name falls through to the refusal below, because an empty sprite field marks an
    // ordinary character.
    if (Consume(attributes, " name=") && !Unquoted(attributes).empty()) {
      Push(kObjectReplacement, Unquoted(attributes));
      return true;
    }
    if (!Consume(attributes, "=\"fontSprites\" index=")) {
      return false;
    }
    const auto index = ParseNumber<uint32_t>(attributes);
    // Index 2 is "crystal"; 4 is refused and shown as written.
    if (!index || *index >= kIndexedSprites.size()) {
      return false;
    }
    Push(kObjectReplacement, kIndexedSprites[*index]);
    return true;
  }

  StyledText result_;
  std::vector<Color> colors_;
  std::vector<float> scales_;
};

}  // namespace

StyledText ParseMarkup(std::string_view text) {
  return Parser().Parse(text);
}

StyledText PlainText(std::string_view text) {
  StyledText result;
  for (char32_t code : DecodeUtf8(text)) {
    result.push_back({.code = code});
  }
  return result;
}

}  // namespace gb
