#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What each fuzz target defines: it reads one input, and crashes or throws only on a fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace gb::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Inputs too large to keep in a corpus, which the replay and the fuzzing make afresh. A target
/// may define it; the default gives none.
std::vector<std::string> GeneratedInputs();

}  // namespace gb::fuzz
