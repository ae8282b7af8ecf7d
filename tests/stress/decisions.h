#pragma once

namespace gb::test {

/// Plays each decision of the game that pays, spends, unlocks or owes, and stops the game at a
/// random moment of the next instants, that many times with a kill and as many with a quit. Throws
/// unless each next start shows the decision whole or not at all, and nothing paid twice.
void KeepDecisionsWhole(int runs);

}  // namespace gb::test
