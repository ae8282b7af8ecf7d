/*
 * Sorts a statement's words by option when a Call is built and evaluates them when a getter asks.
 * The getters for numbers and colours go through Word, which checks that the value exists and, by
 * way of Has, records the option as used. ExpectAllUsed compares that record with what was
 * written, so it belongs after the last getter. The statement and the names are held by reference
 * and must outlive the Call.
 */
#include "models/language/call.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace gb::baker {
namespace {

constexpr int kLargestCount = 1000;
/// The option takes every word up to the next option.
constexpr int kList = -1;

/// Every option of the language, with the number of words that it takes.
const std::map<std::string, int> kOptions = {
    {"at", 1},      {"turn", 1},   {"scale", 1},  {"swing", 1}, {"repeat", 1},    {"around", 1},
    {"about", 1},   {"mirror", 1}, {"if", 1},     {"front", 0}, {"back", 0},      {"top", 0},
    {"bottom", 0},  {"left", 0},   {"right", 0},  {"matte", 0}, {"satin", 0},     {"gloss", 0},
    {"metal", 0},   {"glow", 0},   {"inside", 1}, {"round", 1}, {"smooth", 0},    {"closed", 0},
    {"flat", 0},    {"sides", 1},  {"ribs", 1},   {"shell", 1}, {"taper", 1},     {"bend", 1},
    {"blunt", 0},   {"radius", 1}, {"arc", 1},    {"depth", 1}, {"hole", kList},  {"bore", 1},
    {"circle", 1},  {"rect", 1},   {"star", 1},   {"hoop", 1},  {"text", 2},      {"line", 1},
    {"through", 0}, {"reach", 1},  {"carve", 0},  {"size", 1},  {"symmetric", 0}, {"sound", 1},
    {"view", 1},    {"groups", 1}, {"budget", 1}, {"alone", 0},
};

// Takes '#' and exactly six hex digits. "#ff8000" is read as one number whose bytes, from the top,
// are 255, 128 and 0; the casts cut off the higher bits.
std::optional<Rgb> ParseHexColor(std::string_view word) {
  unsigned value = 0;
  const char* end = word.data() + word.size();
  if (word.size() != 7 || word[0] != '#' || std::from_chars(&word[1], end, value, 16).ptr != end) {
    return std::nullopt;
  }
  return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
             static_cast<std::uint8_t>(value)};
}

}  // namespace

Call::Call(const Statement& statement, const Names& names) : statement_(statement), names_(names) {
  std::string open = kArguments;
  int wanted = 0;
  for (const std::string& word : statement.words) {
    const auto option = kOptions.find(word);
    // While an option still wants words, it takes even one that is an option or colour itself. A
    // list keeps `wanted` at -1, so it ends at the next option or colour. From "1,2 turn 90 red
    // 3,4 hole 0,0 1,0" come the arguments "1,2" and "3,4", "90" for turn, "red" as the colour and
    // two points for hole.
    if (wanted > 0 || (option == kOptions.end() && !IsColor(word))) {
      options_[wanted == 0 ? kArguments : open].push_back(word);
      wanted -= wanted > 0 ? 1 : 0;
      continue;
    }
    open = option == kOptions.end() ? kColor : word;
    wanted = option == kOptions.end() ? 0 : option->second;
    // The entry is made even if no word follows, so an option without its value is noticed in
    // Word. Two bare colours share one key and fail here.
    if (!options_.try_emplace(open).second) {
      Fail(fmt::format("'{}' is given twice", open));
    }
    if (option == kOptions.end()) {
      options_[open].push_back(word);
    }
  }
}

bool Call::Has(const std::string& option) const {
  // Asking is what counts as use, whether or not the option is there.
  usedOptions_.insert(option);
  return options_.contains(option);
}

const std::string& Call::Word(const std::string& option, std::size_t index) const {
  if (!Has(option) || index >= options_.at(option).size()) {
    Fail(fmt::format("{} lacks a value", Describe(option)));
  }
  if (option == kArguments) {
    // Remembers the furthest argument read; those before it count as read too.
    usedArguments_ = std::max(usedArguments_, index + 1);
  }
  return options_.at(option)[index];
}

std::vector<Tuple> Call::Tuples(const std::string& option, std::size_t fewest,
                                std::size_t most) const {
  // The first read happens unconditionally, so a missing option fails with a message before `at`
  // is reached.
  std::vector<Tuple> tuples{Numbers(option, fewest, most)};
  while (tuples.size() < options_.at(option).size()) {
    tuples.push_back(Numbers(option, fewest, most, tuples.size()));
  }
  return tuples;
}

Tuple Call::Numbers(const std::string& option, std::size_t fewest, std::size_t most,
                    std::size_t index) const {
  const std::string& word = Word(option, index);
  Tuple numbers = Evaluate(word, names_.numbers, statement_.line);
  if (numbers.size() < fewest || numbers.size() > most) {
    Fail(fmt::format("{} takes {}{} numbers, not \"{}\"", Describe(option), fewest,
                     most > fewest ? fmt::format(" to {}", most) : "", word));
  }
  return numbers;
}

double Call::Number(const std::string& option, std::size_t index) const {
  return Numbers(option, 1, 1, index)[0];
}

double Call::NumberOr(const std::string& option, double fallback) const {
  return Has(option) ? Number(option) : fallback;
}

double Call::Length(const std::string& option, std::size_t index) const {
  const double length = Number(option, index);
  if (length <= 0) {
    Fail(fmt::format("{} must be above zero", Describe(option)));
  }
  return length;
}

int Call::Count(double value) const {
  // Since fractions are refused here, the cast below loses nothing: 2.5 fails, 3 passes.
  if (value < 1 || value > kLargestCount || value != std::floor(value)) {
    Fail(fmt::format("{} is no count from 1 to {}", value, kLargestCount));
  }
  return static_cast<int>(value);
}

Point Call::Vector(const std::string& option) const {
  // Two numbers pass this first read and are then refused by the stricter one below.
  if (Numbers(option, 1, 3).size() == 1) {
    return Point(Number(option));
  }
  const Tuple numbers = Numbers(option, 3, 3);
  return {numbers[0], numbers[1], numbers[2]};
}

Rgb Call::Color(const std::string& option, int turn) const {
  std::string_view rest = Word(option);
  // The turn wraps around the list: for "red|blue|#00ff00", turn 4 leaves 4 % 3 = 1 entry to skip
  // and picks blue.
  for (auto skipped = turn % (std::ranges::count(rest, '|') + 1); skipped > 0; --skipped) {
    rest.remove_prefix(rest.find('|') + 1);
  }
  const std::string name(rest.substr(0, rest.find('|')));
  if (const auto named = names_.colors.find(name); named != names_.colors.end()) {
    return named->second;
  }
  const std::optional<Rgb> color = ParseHexColor(name);
  if (!color) {
    Fail(fmt::format("'{}' is no colour", name));
  }
  return *color;
}

void Call::ExpectAllUsed() const {
  for (const auto& [option, words] : options_) {
    // Arguments are checked by number, so the first one left over can be named. For options it is
    // enough that they were asked for, however many of their words were read.
    if (option == kArguments && usedArguments_ < words.size()) {
      Fail(fmt::format("unexpected '{}'", words[usedArguments_]));
    }
    if (!usedOptions_.contains(option)) {
      Fail(fmt::format("'{}' does not apply to this {}", option, Verb()));
    }
  }
}

void Call::Fail(const std::string& reason) const {
  throw SourceError(statement_.line, reason);
}

bool Call::IsColor(const std::string& word) const {
  // The first entry alone decides whether a list is a colour; a bad later entry fails in Color
  // when its turn comes.
  return word.starts_with('#') || names_.colors.contains(word.substr(0, word.find('|')));
}

std::string Call::Describe(const std::string& option) const {
  return "'" + (option == kArguments ? Verb() : option) + "'";
}

}  // namespace gb::baker
