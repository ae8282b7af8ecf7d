#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "models/language/source_error.h"

namespace gb::baker {

/// A verb, the words after it, and the statements in its braces.
struct Statement {
  SourceLine line;
  std::string verb;
  /// A quoted text keeps its opening quote.
  std::vector<std::string> words;
  std::vector<Statement> block;
};

struct Source {
  std::string file;
  /// With every `include` replaced by what it names.
  std::vector<Statement> statements;
  /// The text of every file that was read: all that the model depends on.
  std::string text;
};

using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

/// Throws `SourceError`.
Source ParseSource(const std::string& path, const FileReader& read);

}  // namespace gb::baker
