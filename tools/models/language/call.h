#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "models/geometry/solid.h"
#include "models/language/expression.h"
#include "models/language/syntax.h"

namespace gb::baker {

/// The names that a statement can see.
struct Names {
  Variables numbers;
  std::map<std::string, Rgb> colors;
  std::map<std::string, const Statement*> definitions;
};

using Tuple = std::vector<double>;

/// A statement's words sorted into arguments and options, which are evaluated when they are asked
/// for. Every method throws `SourceError` if the words do not fit the question.
class Call {
 public:
  /// The key under which the words that belong to no option are found.
  static constexpr const char* kArguments = "";
  /// The key under which a bare colour is found.
  static constexpr const char* kColor = "colour";

  Call(const Statement& statement, const Names& names);

  const std::string& Verb() const { return statement_.verb; }
  bool Has(const std::string& option) const;

  const std::string& Word(const std::string& option, std::size_t index = 0) const;
  /// Each word of the option as `fewest` to `most` numbers.
  std::vector<Tuple> Tuples(const std::string& option, std::size_t fewest, std::size_t most) const;
  Tuple Numbers(const std::string& option, std::size_t fewest, std::size_t most,
                std::size_t index = 0) const;
  double Number(const std::string& option, std::size_t index = 0) const;
  double NumberOr(const std::string& option, double fallback) const;
  /// A number above zero.
  double Length(const std::string& option, std::size_t index = 0) const;
  /// A whole number from 1 up.
  int Count(double value) const;
  /// Three numbers, or one for all three.
  Point Vector(const std::string& option) const;
  /// Of a list such as "red|#fff", the entry whose turn it is.
  Rgb Color(const std::string& option, int turn = 0) const;

  /// Fails if a word was never asked for.
  void ExpectAllUsed() const;
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  bool IsColor(const std::string& word) const;
  std::string Describe(const std::string& option) const;

  const Statement& statement_;
  const Names& names_;
  std::map<std::string, std::vector<std::string>> options_;
  mutable std::set<std::string> usedOptions_;
  mutable std::size_t usedArguments_ = 0;
};

}  // namespace gb::baker
