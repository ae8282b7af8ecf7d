// A picture from outside, through the decoder that every downloaded picture goes through.
#include "engine/render/image.h"
#include "fuzz/fuzz_target.h"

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
