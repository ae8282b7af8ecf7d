#pragma once

#include <string>

#include "base/callback.h"

namespace gb {

/// Tells the player that the saved data of that container cannot be read, where it and its copy
/// lie, and what can be done. The game changes none of it: pressing Quit ends the game, so that the
/// file can be mended outside it. `takeAccountsCopy`, when given, is offered beside quitting;
/// without it, a container linked to an account is told that the account's copy can be had online.
/// While the message is up, another call changes nothing, unless it brings that offer.
void ShowDamagedSave(const std::string& containerKey, Action takeAccountsCopy = {});

}  // namespace gb
