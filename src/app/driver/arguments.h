#pragma once

#include <string>
#include <string_view>

#include "base/math.h"

namespace gb::app {

/// The rest of a command's line, taken from left to right. What does not fit throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  /// Whether nothing but a comment is left.
  bool IsEmpty() const;
  /// Whether all that is left is two numbers.
  bool IsPosition() const;

  std::string Word();
  double Number();
  double Seconds();
  /// Two fractions of the window from its top left, as display pixels from its bottom left.
  Vec2 Position();
  /// All that is left, up to a comment.
  std::string Phrase();
  /// All that is left, just as it is.
  std::string Text();
  /// Throws if anything is left.
  void End() const;

 private:
  std::string_view rest_;
};

}  // namespace gb::app
