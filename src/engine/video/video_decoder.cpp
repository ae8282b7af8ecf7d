/*
 * Decodes a video with FFmpeg one picture at a time and converts the current one to RGBA at the
 * size asked for. Open runs OpenFile, OpenCodec and a first Advance, in that order, so a decoder
 * that it returns already holds a picture. Advance takes frames from the codec and calls Feed
 * whenever the codec wants more input. Picture reads the current frame without moving on, so it
 * can be called again, at another size, before the next Advance.
 */
#include "engine/video/video_decoder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "base/files.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace gb {
namespace {

/// Far more than any creative needs; a stream that declares more is refused before it is decoded.
constexpr int kLargestSide = 1280;
constexpr int64_t kMaxPixels = 1280 * 720;
// Stands in where the stream gives no average rate, or one below 1.
constexpr double kUsualFrameRate = 30;
/// Bounds the pictures that one second of any file can demand.
constexpr double kMaxFrameRate = 120;

// Both the sides and the area count: 1280 x 720 and 720 x 1280 pass, 1280 x 721 fails on its area
// and 1300 x 10 on its side. Zero passes, as a container may leave the size undeclared; Advance
// tests the decoded frame again. The sides are tested first, so the product cannot overflow.
bool IsWithinLimits(int64_t width, int64_t height) {
  return width >= 0 && height >= 0 && width <= kLargestSide && height <= kLargestSide &&
         width * height <= kMaxPixels;
}

}  // namespace

// Owns the FFmpeg objects. The functions that free them accept null, so a state whose opening
// stopped halfway can be destroyed like any other. `stream` is not freed here because it belongs
// to `file`.
struct VideoDecoder::State {
  ~State() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    for (AVFrame** frame : {&current, &incoming, &converted}) {
      av_frame_free(frame);
    }
    avcodec_free_context(&codec);
    avformat_close_input(&file);
  }

  bool OpenFile(const std::string& path) {
    AVDictionary* options = nullptr;
    // The whitelists limit the protocols and container formats that FFmpeg may use for this file,
    // including for anything the container refers to.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,mp4,matroska,webm", 0);
    // The "file:" prefix keeps a name with a colon, such as "a:b.mp4", from being taken for a
    // protocol. On failure FFmpeg frees the context and leaves `file` null. Options it did not use
    // remain in the dictionary, which is freed either way.
    const int status = avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    return status >= 0;
  }

  bool OpenCodec() {
    const auto streams = std::span(file->streams, file->nb_streams);
    const auto video = std::ranges::find(streams, AVMEDIA_TYPE_VIDEO, [](const AVStream* each) {
      return each->codecpar->codec_type;
    });
    if (video == streams.end()) {
      return false;
    }
    stream = *video;
    if (!IsWithinLimits(stream->codecpar->width, stream->codecpar->height)) {
      return false;
    }
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    // A null decoder is allowed here; the next line rejects it, and the context already belongs to
    // the state.
    codec = avcodec_alloc_context3(decoder);
    if (!decoder || avcodec_parameters_to_context(codec, stream->codecpar) < 0) {
      return false;
    }
    // The declared size was tested above, but the data may bring another. This makes the codec
    // itself refuse larger pictures.
    codec->max_pixels = kMaxPixels;
    return avcodec_open2(codec, decoder, nullptr) >= 0;
  }

  /// Gives the codec the stream's next packet, or tells it that there are no more.
  bool Feed() {
    // Packets of other streams, such as sound, are dropped on the way to the next one of ours.
    while (av_read_frame(file, packet) >= 0) {
      const bool isOurs = packet->stream_index == stream->index;
      const int status = isOurs ? avcodec_send_packet(codec, packet) : 0;
      // The codec keeps its own reference to what it was sent, so the packet is released before
      // the next read in either case.
      av_packet_unref(packet);
      if (isOurs) {
        return status >= 0;
      }
    }
    // Reached at the end of the file and on a read error alike. The null packet starts draining,
    // which brings out the frames that the codec still holds back.
    return avcodec_send_packet(codec, nullptr) >= 0;
  }

  // Derived from the average rate, not from timestamps. A rate of 25 gives 0.04 s, 240 is capped
  // to 1/120 s, and 0.5 falls back to 1/30 s. An unknown rate of 0/0 becomes NaN, fails the
  // comparison and falls back too.
  double PictureLength() const {
    const double rate = av_q2d(stream->avg_frame_rate);
    return 1 / (rate >= 1 ? std::min(rate, kMaxFrameRate) : kUsualFrameRate);
  }

  AVFormatContext* file = nullptr;
  AVStream* stream = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* current = av_frame_alloc();
  AVFrame* incoming = av_frame_alloc();
  /// The scaler writes past the ends of rows, so it gets a padded picture of its own.
  AVFrame* converted = av_frame_alloc();
  SwsContext* scaler = nullptr;
  double pictureEnd = 0;
};

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(const std::string& path) {
  // This setting holds for the whole process, not just for this decoder.
  av_log_set_level(AV_LOG_QUIET);
  // Reads no content; it serves to report a file that cannot be read with its own error, apart
  // from one that is no video.
  if (Result<std::string> readable = ReadFileStart(path, 0); !readable) {
    return readable.GetError();
  }
  std::unique_ptr<VideoDecoder> decoder(new VideoDecoder(std::make_unique<State>()));
  if (!decoder->state_->OpenFile(path) || !decoder->state_->OpenCodec() || !decoder->Advance()) {
    return Error{fmt::format("{} is not a video that can be played.", path)};
  }
  return decoder;
}

bool VideoDecoder::HasVideoSignature(std::string_view bytes) {
  constexpr std::string_view kMatroskaStart{"\x1a\x45\xdf\xa3", 4};
  // In an MP4 the type "ftyp" follows a box size of four bytes, hence the minimum of eight.
  return bytes.starts_with(kMatroskaStart) || (bytes.size() >= 8 && bytes.substr(4, 4) == "ftyp");
}

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const {
  return state_->current->width;
}

int VideoDecoder::Height() const {
  return state_->current->height;
}

double VideoDecoder::PictureEnd() const {
  return state_->pictureEnd;
}

bool VideoDecoder::Advance() {
  State& state = *state_;
  // Zero means that a frame arrived and ends the loop. EAGAIN asks for input; any other status,
  // the end of the stream included, ends the call with false.
  while (const int status = avcodec_receive_frame(state.codec, state.incoming)) {
    if (status != AVERROR(EAGAIN) || !state.Feed()) {
      return false;
    }
  }
  // A stream may change its size on the way.
  if (!IsWithinLimits(state.incoming->width, state.incoming->height)) {
    return false;
  }
  // Swapped only once the new frame has passed, so a failure leaves the current picture untouched.
  // The old frame becomes the next `incoming`, whose buffers FFmpeg releases before refilling it.
  std::swap(state.current, state.incoming);
  // The sum starts with the first picture: at 25 a second it ends at 0.04 s, the second at 0.08 s.
  state.pictureEnd += state.PictureLength();
  return true;
}

Image VideoDecoder::Picture(int width, int height) {
  State& state = *state_;
  const AVFrame& source = *state.current;
  AVFrame& target = *state.converted;
  if (target.width != width || target.height != height) {
    // Unreferencing also resets the format and size, so these are set again before a buffer is
    // requested.
    av_frame_unref(&target);
    target.format = AV_PIX_FMT_RGBA;
    target.width = width;
    target.height = height;
    av_frame_get_buffer(&target, 0);
  }
  // Returns the same scaler while sizes and format stay the same, and otherwise replaces it. The
  // result may be null, in which case the picture is returned as constructed.
  state.scaler = sws_getCachedContext(state.scaler, source.width, source.height,
                                      static_cast<AVPixelFormat>(source.format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  Image picture(width, height);
  if (state.scaler && target.data[0]) {
    sws_scale(state.scaler, source.data, source.linesize, 0, source.height, target.data,
              target.linesize);
    for (int y = 0; y < height; ++y) {
      // Copied row by row because `linesize` includes padding: a row 100 pixels wide holds 400
      // bytes of colour but may occupy 448.
      std::memcpy(static_cast<void*>(&picture.At(0, y)), target.data[0] + y * target.linesize[0],
                  width * sizeof(Color32));
    }
  }
  return picture;
}

}  // namespace gb
