#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gb::standins {

/// An element of a page. Names are in lower case.
struct HtmlElement {
  std::string tag;
  std::map<std::string, std::string, std::less<>> attributes;
  /// The text directly inside it, trimmed.
  std::string text;
  std::vector<HtmlElement> children;

  /// Both are empty for what is missing.
  std::string Attribute(std::string_view name) const;
  std::string Style(std::string_view property) const;

  /// The first element of that tag, this one included; null if there is none.
  const HtmlElement* Find(std::string_view name) const;
};

/// Reads tags, quoted attributes and text, and takes any input. Scripts, style sheets and comments
/// are skipped, and so is what lies beyond a sane number or depth of elements.
HtmlElement ParseHtml(std::string_view html);

}  // namespace gb::standins
