#pragma once

namespace gb {

/// Makes the game's services known to the framework.
void RegisterGameTypes();

}  // namespace gb
