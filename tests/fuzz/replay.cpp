// Stands in for libFuzzer in the ordinary builds: reads each file it is given, or every file of
// each folder it is given, once. With a folder, the corpus, it also reads the target's generated
// inputs.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/fuzz_target.h"

namespace {

/// No input takes this long; one that does has hung the reader.
constexpr unsigned kSecondsToAHang = 60;

void Replay(const std::string& name, const std::string& input) {
  // The name goes out first, so that it stands before the report of a crash or a hang.
  std::fprintf(stderr, "%s (%zu bytes)\n", name.c_str(), input.size());
  alarm(kSecondsToAHang);
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  alarm(0);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  bool readsACorpus = false;
  for (int i = 1; i < argc; ++i) {
    if (std::filesystem::is_directory(argv[i])) {
      readsACorpus = true;
      std::ranges::copy(std::filesystem::directory_iterator(argv[i]), std::back_inserter(files));
    } else {
      files.emplace_back(argv[i]);
    }
  }
  std::ranges::sort(files);
  for (const auto& path : files) {
    std::ifstream file(path, std::ios::binary);
    Replay(path.filename(), {std::istreambuf_iterator<char>(file), {}});
  }
  const std::vector<std::string> generated =
      readsACorpus ? gb::fuzz::GeneratedInputs() : std::vector<std::string>();
  for (std::size_t i = 0; i < generated.size(); ++i) {
    Replay("generated input " + std::to_string(i + 1), generated[i]);
  }
  const std::size_t count = files.size() + generated.size();
  std::printf("%zu inputs replayed\n", count);
  return count > 0 ? 0 : 1;
}
