// A picture from outside, through the decoder that every downloaded picture goes through, with a
// budget. In a fuzzing build, a decode that outlasts twice its budget is a finding.
#include <chrono>
#include <cstdio>

#include "engine/render/image.h"
#include "fuzz/fuzz_target.h"
#include "support/false_pictures.h"

namespace {

/// Shorter than the game's, so that a file that would hold the game's decoder past its budget on a
/// slower or busier machine is found on this one.
constexpr std::chrono::milliseconds kBudget{250};
#ifdef GB_FUZZING
constexpr bool kKeepsTime = true;
#else
// The replay runs among other tests, on a clock that they may crowd.
constexpr bool kKeepsTime = false;
#endif

/// A true 1024 x 1024 grey progressive JPEG of that many scans: each a first scan of the DC
/// coefficients of two bytes. Every limit on size lets it through.
std::string ProgressiveJpeg(int scans) {
  std::string bytes("\xff\xd8\xff\xdb\x00\x43\x00", 7);
  bytes += std::string(64, '\x01');
  bytes += std::string("\xff\xc2\x00\x0b\x08\x04\x00\x04\x00\x01\x01\x11\x00", 13);
  bytes += std::string("\xff\xc4\x00\x14\x00\x00\x01", 7) + std::string(14, '\0') + '\0';
  const std::string scan("\xff\xda\x00\x08\x01\x01\x00\x00\x00\x00\x00\x00", 12);
  bytes.reserve(bytes.size() + scan.size() * scans + 2);
  for (int i = 0; i < scans; ++i) {
    bytes += scan;
  }
  return bytes + "\xff\xd9";
}

}  // namespace

std::vector<std::string> gb::fuzz::GeneratedInputs() {
  // 8 MB each, as large as a download may be: the scans of the one and the empty blocks before the
  // first row of the other cost far more than their size.
  return {ProgressiveJpeg(698'868), gb::test::PngOfEmptyBlocks(16, 16, 729'313)};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto start = std::chrono::steady_clock::now();
  const gb::Result<gb::Image> image =
      gb::Image::DecodeDownloaded(gb::fuzz::AsText(data, size), gb::DecodeBudget::For(kBudget));
  const auto spent = std::chrono::steady_clock::now() - start;
  if (kKeepsTime && spent > 2 * kBudget) {
    std::fprintf(stderr, "The decode took %lld ms, past twice its budget of %lld ms.\n",
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::milliseconds>(spent).count()),
                 static_cast<long long>(kBudget.count()));
    __builtin_trap();
  }
  if (image &&
      (image->Width() > gb::Image::kLargestDownloadedSide ||
       image->Height() > gb::Image::kLargestDownloadedSide ||
       std::int64_t{image->Width()} * image->Height() > gb::Image::kLargestDownloadedArea)) {
    __builtin_trap();
  }
  return 0;
}
