#pragma once

#include "harness/running_game.h"
#include "stress/mutator.h"

namespace gb::test {

/// Waits, and answers whatever the game asks meanwhile with one of the choices.
void Settle(RunningGame& game, Mutator& chance, int seconds);

/// Plays through everything that reaches a server: ads of each kind, More Games, the icons, a
/// login and the saves it brings. Any command may fail: a false answer can take an ad or a login
/// away.
void UseEveryServer(RunningGame& game, Mutator& chance);

}  // namespace gb::test
