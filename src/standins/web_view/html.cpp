/*
 * Builds a tree of elements from HTML text in a single pass. The parser cuts pieces off the front
 * of a view of the text, so characters are copied only when a name, value or text is stored. A
 * stack of open elements decides where each new element and each text goes, and the lookups then
 * walk the finished tree.
 */
#include "standins/web_view/html.h"

#include <algorithm>

#include "base/text.h"

namespace gb::standins {
namespace {

// Counts the document itself too. The limit also bounds the recursion of whoever walks the tree.
constexpr size_t kMaxDepth = 16;
constexpr int kMaxElements = 500;
constexpr std::string_view kBlanks = " \t\r\n";

/// Takes what stands before the end mark, and the mark; or all, if there is none.
std::string_view TakeThrough(std::string_view& text, std::string_view end) {
  // A missing mark gives `npos`, which the minimum turns into the whole length. The second minimum
  // keeps the mark's length from reaching past the end: "abc" without a mark removes 3 characters,
  // not 4.
  const size_t length = std::min(text.find(end), text.size());
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(std::min(length + end.size(), text.size()));
  return taken;
}

std::string TakeName(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  const std::string_view name = text.substr(0, text.find_first_of(" \t\r\n=/"));
  text.remove_prefix(name.size());
  return ToLower(name);
}

/// Reads what stands between the angle brackets of an opening tag.
HtmlElement ReadTag(std::string_view inside) {
  HtmlElement element{.tag = TakeName(inside)};
  while (!inside.empty()) {
    const std::string name = TakeName(inside);
    if (inside.starts_with("=\"") || inside.starts_with("='")) {
      const char quote = inside[1];
      inside.remove_prefix(2);
      // The first of two attributes with the same name wins, since `emplace` does not overwrite.
      element.attributes.emplace(name, TakeThrough(inside, {&quote, 1}));
    } else if (!inside.empty()) {
      // Dropping one character keeps the loop moving. In `width=5` the name is read, "=" is
      // dropped, and "5" is then read as a name that is not stored.
      inside.remove_prefix(1);
    }
  }
  return element;
}

bool HasNoContent(std::string_view tag) {
  return tag == "img" || tag == "source" || tag == "br" || tag == "meta" || tag == "link";
}

}  // namespace

std::string HtmlElement::Attribute(std::string_view name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? "" : found->second;
}

std::string HtmlElement::Style(std::string_view property) const {
  for (const std::string& declaration : Split(Attribute("style"), ';')) {
    std::string_view value = declaration;
    // Cuts at the first colon only, so a value may hold colons of its own.
    if (Trim(TakeThrough(value, ":")) == property) {
      return std::string(Trim(value));
    }
  }
  return "";
}

const HtmlElement* HtmlElement::Find(std::string_view name) const {
  if (tag == name) {
    return this;
  }
  for (const HtmlElement& child : children) {
    if (const HtmlElement* found = child.Find(name)) {
      return found;
    }
  }
  return nullptr;
}

HtmlElement ParseHtml(std::string_view html) {
  HtmlElement document;
  // Only the innermost open element gains children, so these addresses hold.
  std::vector<HtmlElement*> open{&document};
  for (int elements = 0; !html.empty() && elements < kMaxElements;) {
    open.back()->text += Trim(TakeThrough(html, "<"));
    // A comment ends at its own mark, so a ">" inside it does not cut it short.
    const std::string_view inside = TakeThrough(html, html.starts_with("!--") ? "-->" : ">");
    if (inside.starts_with('/')) {
      // Closes the innermost element without comparing names. The document stays open, however
      // many closing tags come.
      open.resize(std::max<size_t>(open.size() - 1, 1));
      continue;
    }
    HtmlElement element = ReadTag(inside);
    if (element.tag == "script" || element.tag == "style") {
      TakeThrough(html, "</" + element.tag + ">");
    } else if (!element.tag.empty() && !element.tag.starts_with('!')) {
      HtmlElement& added = open.back()->children.emplace_back(std::move(element));
      if (!HasNoContent(added.tag) && !inside.ends_with('/') && open.size() < kMaxDepth) {
        open.push_back(&added);
      }
      ++elements;
    }
  }
  return document;
}

}  // namespace gb::standins
