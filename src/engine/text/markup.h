#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace gb {

/// One character of a text as it is shown, with what the tags around it asked for.
struct StyledChar {
  char32_t code = 0;
  std::optional<Color> color;
  /// Relative to the label's size.
  float scale = 1;
  /// Not empty if an inline sprite stands here.
  std::string sprite;
};

using StyledText = std::vector<StyledChar>;

/// Reads UTF-8 with these tags:
///
///     <color=#RRGGBB> or #RRGGBBAA or a basic colour's name ... </color>
///     <size=150%> ... </size>
///     <sprite name="key">, <sprite="fontSprites" index=0>
///     <br>
///
/// Never fails: whatever is not a whole, known tag is shown as it was written, and broken UTF-8
/// becomes replacement characters.
StyledText ParseMarkup(std::string_view text);

/// Reads UTF-8 in which no tag has a meaning, as for anything a player typed.
StyledText PlainText(std::string_view text);

}  // namespace gb
