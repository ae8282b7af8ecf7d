#pragma once

#include <string_view>

#include "base/result.h"

namespace gb {

/// Opens a screen or popup by the name of its enumerator, for tools that play the game.
Result<> ShowPanelByName(std::string_view name);

}  // namespace gb
