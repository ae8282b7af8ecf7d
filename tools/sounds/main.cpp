/*
 * Turns one source text into a WAV file per score, named after that score; a wrong argument count
 * exits with 2, and a standard exception is printed and exits with 1.
 */
#include <fmt/core.h>

#include <exception>

#include "base/files.h"
#include "sounds/score_reader.h"
#include "sounds/synthesizer.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "usage: bake-sounds SOURCE OUTPUT_FOLDER\n");
    return 2;
  }
  for (const auto& [name, score] : *gb::baker::ReadScores(argv[1], *gb::ReadFile(argv[1]))) {
    const std::string path = fmt::format("{}/{}.wav", argv[2], name);
    gb::WriteFile(path, gb::baker::Synthesize(score).Encode()).OrThrow();
  }
  return 0;
} catch (const std::exception& fault) {
  fmt::print(stderr, "{}\n", fault.what());
  return 1;
}
