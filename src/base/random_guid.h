#pragma once

#include <string>

namespace gb {

/// A version 4 identifier in its 36-character form. It comes from the system's source of
/// randomness, so the game's seed neither decides it nor feels it.
std::string RandomGuid();

}  // namespace gb
