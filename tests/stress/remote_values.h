#pragma once

namespace gb::test {

/// Plays at random with remote values that are empty, 0, -1, huge or garbage: first all of them at
/// once for each of those, then `mixes` random mixtures. Throws at a crash or a hang.
void SurviveRemoteValues(int mixes);

}  // namespace gb::test
