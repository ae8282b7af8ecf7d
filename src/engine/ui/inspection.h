#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/result.h"

// What a person would see of the interface, for programs that play it.
namespace gb::ui {

struct VisibleNode {
  std::string name;
  std::string path;
  /// Its label's text; for a button, that of the first label on it.
  std::string text;
  /// The visible part, in fractions of the display from its top left.
  Vec2 center{0, 0};
  Vec2 size{0, 0};
  /// It is a control that is switched on, and nothing covers it.
  bool tappable = false;
};

/// The visible nodes that show text or take taps, from back to front.
std::vector<VisibleNode> ListVisibleNodes();

/// The display position (pixels from the bottom left) at which a tap reaches the topmost visible
/// node of that name or path ending. Fails if there is none, or if something covers it.
Result<Vec2> FindTapPoint(std::string_view nameOrPathEnding);

}  // namespace gb::ui
