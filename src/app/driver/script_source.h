#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gb::app {

/// The lines of a script, from a file or from another program that writes them as it goes.
class ScriptSource {
 public:
  /// "-" is standard input. Throws if the file cannot be read.
  explicit ScriptSource(const std::string& path);

  /// Nothing at the script's end, or once `keepWaiting`, which is asked now and then, says no.
  std::optional<std::string> NextLine(const std::function<bool()>& keepWaiting);

 private:
  void ReadStandardInput();

  std::string text_;
  std::size_t position_ = 0;
  bool moreMayCome_;
  bool firstLine_ = true;
};

}  // namespace gb::app
