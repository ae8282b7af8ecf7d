#pragma once

namespace gb::test {

/// Kills the game that many times at random moments of play. Throws unless every next start loads,
/// with no less gold than was last seen saved.
void SurviveKills(int count);

}  // namespace gb::test
