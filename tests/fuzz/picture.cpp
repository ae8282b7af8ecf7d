// A picture from outside, through the decoder that every downloaded picture goes through.
#include "engine/render/image.h"
#include "fuzz/fuzz_target.h"

namespace {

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
  // 8 MB, as large as a download may be.
  return {ProgressiveJpeg(698'868)};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const gb::Result<gb::Image> image = gb::Image::DecodeDownloaded(gb::fuzz::AsText(data, size));
  if (image &&
      (image->Width() > gb::Image::kLargestDownloadedSide ||
       image->Height() > gb::Image::kLargestDownloadedSide ||
       std::int64_t{image->Width()} * image->Height() > gb::Image::kLargestDownloadedArea)) {
    __builtin_trap();
  }
  return 0;
}
