// A video from outside, as the square plays it: only bytes that start as a video reach the
// decoder, which opens them as a file and reads their pictures.
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "engine/video/video_decoder.h"
#include "fuzz/fuzz_target.h"

namespace {

constexpr int kPicturesRead = 30;
constexpr int kPictureSide = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = gb::fuzz::AsText(data, size);
  if (!gb::VideoDecoder::HasVideoSignature(bytes)) {
    return 0;
  }
  // A file in memory, so that no run leaves anything on disk.
  const int file = memfd_create("video", 0);
  if (file < 0 || write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    __builtin_trap();
  }
  if (auto decoder = gb::VideoDecoder::Open("/proc/self/fd/" + std::to_string(file))) {
    for (int i = 0; i < kPicturesRead && (*decoder)->Advance(); ++i) {
      if ((*decoder)->Picture(kPictureSide, kPictureSide).Width() != kPictureSide) {
        __builtin_trap();
      }
    }
  }
  close(file);
  return 0;
}
