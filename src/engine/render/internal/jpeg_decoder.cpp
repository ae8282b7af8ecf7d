#include <fmt/core.h>

#include <csetjmp>
#include <cstdio>

// The library's header needs the declarations of <cstdio> before it.
#include <jpeglib.h>

#include "engine/render/internal/picture_decoders.h"

namespace gb::pictures {
namespace {

/// More than the largest picture within the limits needs for all its scans' coefficients.
constexpr long kLargestWorkingMemory = 64L << 20;

/// One decoding. libjpeg reports errors through the error manager, which leaves by `longjmp`;
/// so nothing here needs a destructor.
struct Decoding {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf escape{};
  char message[JMSG_LENGTH_MAX] = {};
  const DecodeLimits* limits = nullptr;
};

Decoding& Of(j_common_ptr info) {
  return *reinterpret_cast<Decoding*>(info->client_data);
}

[[noreturn]] void Escape(j_common_ptr info, const char* message) {
  Decoding& decoding = Of(info);
  std::snprintf(decoding.message, sizeof decoding.message, "%s", message);
  std::longjmp(decoding.escape, 1);
}

[[noreturn]] void OnError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  Escape(info, message);
}

/// A warning is about damaged data (a cut file, bytes between markers): refused like an error.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) {
    OnError(info);
  }
}

void OnProgress(j_common_ptr info) {
  const Decoding& decoding = Of(info);
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > decoding.limits->mostScans) {
    Escape(info, "it has more scans than a download may have");
  }
  if (decoding.limits->budget && decoding.limits->budget->IsSpent()) {
    Escape(info, "it took too long to decode");
  }
}

/// Decodes into `image`, or leaves the reason in `decoding.message`. Only plain data lives in this
/// frame, so leaving it by `longjmp` skips no destructor; `image` belongs to the caller.
bool Run(Decoding& decoding, std::string_view bytes, Image& image) {
  if (setjmp(decoding.escape) != 0) {
    return false;
  }
  jpeg_decompress_struct& info = decoding.info;
  info.mem->max_memory_to_use = kLargestWorkingMemory;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const DecodeLimits& limits = *decoding.limits;
  if (info.image_width > static_cast<JDIMENSION>(limits.largestSide) ||
      info.image_height > static_cast<JDIMENSION>(limits.largestSide) ||
      std::int64_t{info.image_width} * info.image_height > limits.largestArea) {
    std::snprintf(decoding.message, sizeof decoding.message,
                  "The picture declares %u x %u pixels, more than a download may have.",
                  info.image_width, info.image_height);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  image = Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  auto* pixels = reinterpret_cast<JSAMPLE*>(image.Pixels().data());
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + size_t{info.output_scanline} * info.output_width * sizeof(Color32);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

bool IsJpeg(std::string_view bytes) {
  return bytes.starts_with("\xFF\xD8\xFF");
}

Result<Image> DecodeJpeg(std::string_view bytes, const DecodeLimits& limits) {
  Decoding decoding;
  decoding.limits = &limits;
  decoding.info.err = jpeg_std_error(&decoding.errors);
  decoding.errors.error_exit = OnError;
  decoding.errors.emit_message = OnMessage;
  decoding.progress.progress_monitor = OnProgress;
  decoding.info.client_data = &decoding;
  Image image;
  bool decoded = false;
  if (setjmp(decoding.escape) == 0) {
    jpeg_create_decompress(&decoding.info);
    decoding.info.progress = &decoding.progress;
    decoded = Run(decoding, bytes, image);
  }
  jpeg_destroy_decompress(&decoding.info);
  if (!decoded) {
    const std::string_view message = decoding.message;
    return Error{message.starts_with("The picture")
                     ? std::string(message)
                     : fmt::format("The JPEG picture cannot be decoded: {}.", message)};
  }
  return image;
}

}  // namespace gb::pictures
