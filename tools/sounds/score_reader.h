#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/result.h"
#include "sounds/score.h"

namespace gb::baker {

/// Reads the sound language that docs/sounds.md describes, and gives the score of each clip by its
/// name. An error reads "file:line: reason".
Result<std::map<std::string, Score>> ReadScores(std::string_view fileName, std::string_view text);

}  // namespace gb::baker
