/*
 * Turns pointer positions into a list of visited corners and compares it with a list parsed once
 * from text. The constructor leaves the wanted list empty if a code is unknown, and Track then
 * returns false. Track notes a corner as the pointer enters it; Reset drops what one drag has
 * gathered and has to come before the next one.
 */
#include "ads_sdk/tester/corner_gesture.h"

#include <algorithm>
#include <utility>

#include "base/diagnostics.h"
#include "base/text.h"

namespace gb::ads {
namespace {

using enum ScreenCorner;

ScreenCorner CornerNamed(std::string_view code) {
  constexpr std::pair<std::string_view, ScreenCorner> kCodes[] = {
      {"TL", TopLeft},  {"UL", TopLeft},  {"BL", BottomLeft},  {"DL", BottomLeft},
      {"TR", TopRight}, {"UR", TopRight}, {"BR", BottomRight}, {"DR", BottomRight},
  };
  for (const auto& [name, corner] : kCodes) {
    if (EqualsIgnoreCase(code, name)) {
      return corner;
    }
  }
  return None;
}

ScreenCorner CornerAt(Vec2 position) {
  constexpr float kNear = CornerGesture::CornerSize;
  const bool top = position.y >= 1 - kNear;
  const bool left = position.x <= kNear;
  // Both axes must be near an edge: (0.1, 0.9) is the top left, while (0.5, 0.9) gives None.
  if ((!top && position.y > kNear) || (!left && position.x < 1 - kNear)) {
    return None;
  }
  if (left) {
    return top ? TopLeft : BottomLeft;
  }
  return top ? TopRight : BottomRight;
}

}  // namespace

CornerGesture::CornerGesture(std::string_view sequence) {
  sequence.remove_suffix(sequence.ends_with(';') ? 1 : 0);
  for (const std::string& code : Split(sequence, ';')) {
    sequence_.push_back(CornerNamed(code));
  }
  const auto invalidCodes = std::ranges::count(sequence_, None);
  if (invalidCodes == 0) {
    return;
  }
  if (invalidCodes == std::ssize(sequence_)) {
    LogError("Sequence is empty! You must enter a sequence!");
  } else {
    LogError("Sequence is invalid. Not possible to unlock screen with this sequence.");
  }
  sequence_.clear();
}

void CornerGesture::Reset() {
  input_.clear();
  lastCorner_ = None;
}

bool CornerGesture::Track(Vec2 position) {
  const ScreenCorner corner = CornerAt(position);
  // Resting in a corner counts once; a None in between lets the same corner count again.
  if (std::exchange(lastCorner_, corner) == corner || corner == None) {
    return false;
  }
  input_.push_back(corner);
  // Keeps just the latest corners, as many as the sequence has, so a false start does not spoil
  // the drag.
  if (input_.size() > sequence_.size()) {
    input_.erase(input_.begin());
  }
  if (sequence_.empty() || input_ != sequence_) {
    return false;
  }
  Reset();
  return true;
}

}  // namespace gb::ads
