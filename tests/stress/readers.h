#pragma once

#include <cstdint>

namespace gb::test {

/// Gives each reader of outside bytes that many damaged copies of real samples: both JSON readers,
/// configuration patches, the binary form of a save, rich text and ad pages. A reader may refuse
/// its input in its documented way. Any other exception is thrown on, and a hang ends the process.
void FuzzReaders(int rounds, std::uint64_t seed);

}  // namespace gb::test
