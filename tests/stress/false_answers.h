#pragma once

#include <cstdint>

namespace gb::test {

/// Plays that many sessions in which the real game uses every server, while some of the answers
/// are damaged on their way: ad queues, pages, pictures and videos, and those of the impression
/// collector and the game host. Throws at a crash, a hang or an unhandled exception, and
/// when a session leaves a save that cannot be played.
void SurviveFalseAnswers(int sessions, std::uint64_t seed);

}  // namespace gb::test
