/*
 * Cuts a command's line into typed pieces from the left, each call taking its piece off the rest.
 * The readers throw on missing or unfit input, while IsEmpty and IsPosition only look ahead. The
 * rest is a view, so the line's text must outlive the object.
 */
#include "app/driver/arguments.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "engine/input/display.h"

namespace gb::app {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view WithoutComment(std::string_view text) {
  for (auto at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
    // A # opens a comment only at the start or after a blank: "a#b" stays whole, "Play # go"
    // becomes "Play".
    if (at == 0 || Contains(kBlanks, text.substr(at - 1, 1))) {
      return Trim(text.substr(0, at));
    }
  }
  return text;
}

std::string NotEmpty(std::string_view text) {
  if (text.empty()) {
    throw std::invalid_argument("an argument is missing");
  }
  return std::string(text);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trim(line)) {}

bool Arguments::IsEmpty() const {
  return WithoutComment(rest_).empty();
}

bool Arguments::IsPosition() const {
  // Reads from a copy, so nothing is taken. The emptiness checks keep Word from throwing when
  // there are fewer than two words.
  Arguments ahead = *this;
  return !IsEmpty() && ParseNumber<double>(ahead.Word()) && !ahead.IsEmpty() &&
         ParseNumber<double>(ahead.Word()) && ahead.IsEmpty();
}

std::string Arguments::Word() {
  const std::string_view phrase = WithoutComment(rest_);
  std::string word = NotEmpty(phrase.substr(0, phrase.find_first_of(kBlanks)));
  // Cuts from the full rest, not from the phrase, so that a later Text still gets what follows a
  // #.
  rest_ = Trim(rest_.substr(word.size()));
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  const auto number = ParseNumber<double>(word);
  if (!number) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
  }
  return *number;
}

double Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0) {
    throw std::invalid_argument("a duration cannot be negative");
  }
  return seconds;
}

Vec2 Arguments::Position() {
  const double x = Number();
  const double y = Number();
  if (x < 0 || x > 1 || y < 0 || y > 1) {
    throw std::invalid_argument("a position is two fractions from 0 to 1");
  }
  return Display::Current().FromWindowFraction(Vec2(x, y));
}

std::string Arguments::Phrase() {
  // Empties the rest, comment included, so a following End would pass.
  return NotEmpty(WithoutComment(std::exchange(rest_, {})));
}

std::string Arguments::Text() {
  return NotEmpty(std::exchange(rest_, {}));
}

void Arguments::End() const {
  if (!IsEmpty()) {
    throw std::invalid_argument(fmt::format("unexpected \"{}\"", rest_));
  }
}

}  // namespace gb::app
