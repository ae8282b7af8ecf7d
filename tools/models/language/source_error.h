#pragma once

#include <stdexcept>
#include <string>

namespace gb::baker {

struct SourceLine {
  std::string file;
  int number = 1;
};

/// A fault in a model's source. Reads "file:line: reason".
class SourceError : public std::runtime_error {
 public:
  SourceError(const SourceLine& line, const std::string& reason)
      : std::runtime_error(line.file + ":" + std::to_string(line.number) + ": " + reason) {}
};

}  // namespace gb::baker
