// The inputs that a target makes itself. The replay reads them after its corpus; in a fuzzing
// build they are written, before libFuzzer reads its corpus folders, into the folder that
// GB_FUZZ_SEEDS names, so that the fuzzing starts from them too.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_target.h"

[[gnu::weak]] std::vector<std::string> gb::fuzz::GeneratedInputs() {
  return {};
}

#ifdef GB_FUZZING
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("GB_FUZZ_SEEDS");
  if (folder == nullptr) {
    return 0;
  }
  std::filesystem::create_directories(folder);
  const std::vector<std::string> inputs = gb::fuzz::GeneratedInputs();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::filesystem::path path =
        std::filesystem::path(folder) / ("generated-" + std::to_string(i + 1));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << inputs[i];
  }
  return 0;
}
#endif
