/*
 * Copies the text piece by piece up to each closing brace, filling in known names on the way.
 */
#include "engine/localization/text_parameters.h"

namespace gb {

std::string FillParameters(std::string_view text, const TextParameters& parameters) {
  std::string filled;
  for (size_t close = text.find('}'); close != text.npos; close = text.find('}')) {
    // The nearest opening brace counts: with a value for B, "{A {B}" keeps "{A " and fills {B}.
    const size_t open = text.rfind('{', close);
    const auto value = open == text.npos ? parameters.end()
                                         : parameters.find(text.substr(open + 1, close - open - 1));
    if (value == parameters.end()) {
      filled += text.substr(0, close + 1);
    } else {
      filled += text.substr(0, open);
      filled += value->second;
    }
    text.remove_prefix(close + 1);
  }
  return filled += text;
}

}  // namespace gb
