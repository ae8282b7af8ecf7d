#pragma once

#include <string>
#include <vector>

namespace gb {

/// One of the simulated players who have a name of their own.
struct RosterEntry {
  std::string nick;
  std::string avatar;
};

/// The packaged roster, in the order of the players' ids. It is read on first use.
const std::vector<RosterEntry>& Roster();

/// "GUEST_" and six random digits.
std::string DrawGuestNickname();

}  // namespace gb
