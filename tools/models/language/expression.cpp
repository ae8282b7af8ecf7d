/*
 * Evaluates comma-separated arithmetic in one pass, without building a tree. Each grammar level is
 * a method that calls the next tighter one, from List through Sum and Product to Factor, and
 * brackets lead back to Sum. They share `rest_`, the text not yet read, and consume it from the
 * front. Spaces are not skipped, so a blank is an error.
 */
#include "models/language/expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace gb::baker {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// A value in [0, 1) that looks random but depends only on its seed.
double Scatter(double seed) {
  // Seeds are told apart to a thousandth: 1 and 1.0004 both become 1001. Without the + 1, seed 0
  // would stay 0 through all the multiplications. The unsigned products wrap around by design, and
  // the final division by 2 to the 32nd keeps the result below 1.
  auto bits = static_cast<std::uint32_t>(std::llround(seed * 1000) + 1) * 0x9E3779B9u;
  bits = (bits ^ bits >> 16) * 0x85EBCA6Bu;
  bits = (bits ^ bits >> 13) * 0xC2B2AE35u;
  return (bits ^ bits >> 16) / 4294967296.0;
}

const std::map<std::string_view, double (*)(double)> kFunctions = {
    {"sin", [](double degrees) { return std::sin(degrees * kRadiansPerDegree); }},
    {"cos", [](double degrees) { return std::cos(degrees * kRadiansPerDegree); }},
    {"abs", [](double value) { return std::abs(value); }},
    {"sqrt", [](double value) { return std::sqrt(value); }},
    {"floor", [](double value) { return std::floor(value); }},
    {"rnd", Scatter},
};

class Evaluator {
 public:
  Evaluator(std::string_view text, const Variables& variables, const SourceLine& line)
      : text_(text), rest_(text), variables_(variables), line_(line) {}

  std::vector<double> List() {
    std::vector<double> values;
    do {
      values.push_back(Sum());
      // Catches what the operators let through, such as the root of a negative number or an
      // overflow.
      if (!std::isfinite(values.back())) {
        Fail("no finite value");
      }
    } while (Take(','));
    if (!rest_.empty()) {
      Fail(fmt::format("unexpected '{}'", rest_.front()));
    }
    return values;
  }

 private:
  double Sum() {
    double value = Product();
    while (true) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    double value = Factor();
    while (true) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Divisor();
      } else if (Take('%')) {
        // The result takes the sign of the left side: -7%3 is -1, not 2.
        value = std::fmod(value, Divisor());
      } else {
        return value;
      }
    }
  }

  double Divisor() {
    const double value = Factor();
    if (value == 0) {
      Fail("division by zero");
    }
    return value;
  }

  double Factor() {
    if (Take('-')) {
      // The minus binds to a single factor, which is what allows "2*-3".
      return -Factor();
    }
    if (Take('(')) {
      const double value = Sum();
      if (!Take(')')) {
        Fail("missing ')'");
      }
      return value;
    }
    const std::string_view name = TakeName();
    return name.empty() ? Number() : Named(name);
  }

  double Named(std::string_view name) {
    // Functions are looked up first, so a variable called "sin" cannot be reached. The argument is
    // one factor: "sin(30)*2" is 0.5 * 2 = 1, and "sin30" works without brackets.
    if (const auto function = kFunctions.find(name); function != kFunctions.end()) {
      return function->second(Factor());
    }
    const auto variable = variables_.find(name);
    if (variable == variables_.end()) {
      Fail(fmt::format("unknown name '{}'", name));
    }
    return variable->second;
  }

  double Number() {
    double value = 0;
    // Signs and names are taken before this point. Exponents are read here, so "2e3" is 2000, but
    // "2i" leaves an 'i' that List refuses.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc()) {
      Fail("missing number");
    }
    rest_.remove_prefix(end - rest_.data());
    return value;
  }

  std::string_view TakeName() {
    std::size_t length = 0;
    // Names consist of letters alone; "x2" reads as the name x followed by a stray 2.
    while (length < rest_.size() && std::isalpha(static_cast<unsigned char>(rest_[length])) != 0) {
      ++length;
    }
    const std::string_view name = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return name;
  }

  bool Take(char character) {
    if (!rest_.starts_with(character)) {
      return false;
    }
    rest_.remove_prefix(1);
    return true;
  }

  [[noreturn]] void Fail(const std::string& reason) const {
    throw SourceError(line_, fmt::format("{} in \"{}\"", reason, text_));
  }

  std::string_view text_;
  std::string_view rest_;
  const Variables& variables_;
  const SourceLine& line_;
};

}  // namespace

std::vector<double> Evaluate(std::string_view text, const Variables& variables,
                             const SourceLine& line) {
  return Evaluator(text, variables, line).List();
}

}  // namespace gb::baker
