/*
 * Encodes a sequence of bitmaps as MPEG-4 video in an mp4 file, using the FFmpeg libraries.
 * WriteVideo draws the frames one by one and hands them to an Encoder, which opens the codec and
 * the file at the first picture, when the size is known; later pictures must have that size.
 * Finish has to follow the last Add, as it drains the codec and completes the file. The destructor
 * only releases, so an exception leaves the file unfinished.
 */
#include "video_writer.h"

#include <cstdint>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace gb::baker {
namespace {

constexpr int kFrameRate = 24;
/// From 1, the finest, to 31.
constexpr int kQuantizer = 3;

// Alpha is dropped, so premultiplied pixels appear as if over black. The padding leaves spare
// bytes after the last row for code that reads in wide steps.
std::vector<std::uint8_t> ToRgb(const Bitmap& picture) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(picture.Width()) * picture.Height() * 3 +
                                  AV_INPUT_BUFFER_PADDING_SIZE);
  std::uint8_t* next = bytes.data();
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Pixel& pixel = picture.At(x, y);
      for (const float channel : {pixel.r, pixel.g, pixel.b}) {
        *next++ = static_cast<std::uint8_t>(channel * 255 + 0.4f);
      }
    }
  }
  return bytes;
}

class Encoder {
 public:
  explicit Encoder(std::filesystem::path path) : path_(std::move(path)) {}
  // The raw pointers below are owned, and a copy would free them twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    sws_freeContext(converter_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    // Before Open has run there is no file to reach pb through. The other calls accept null
    // pointers.
    if (file_) {
      avio_closep(&file_->pb);
    }
    avformat_free_context(file_);
  }

  void Add(const Bitmap& picture) {
    if (!codec_) {
      Open(picture.Width(), picture.Height());
    }
    const std::vector<std::uint8_t> rgb = ToRgb(picture);
    const std::uint8_t* const planes[4] = {rgb.data()};
    const int strides[4] = {picture.Width() * 3};
    // The codec may still hold the buffer of the previous frame, and this gives the frame a fresh
    // one if so.
    Check(av_frame_make_writable(frame_));
    sws_scale(converter_, planes, strides, 0, picture.Height(), frame_->data, frame_->linesize);
    Encode(frame_);
    // Counted in units of the time base, 1/24 of a second, so frame 48 is shown at 2 seconds.
    ++frame_->pts;
  }

  void Finish() {
    // A null frame tells the codec that no more follow, so it gives up the packets it held back.
    // They must be written before the trailer.
    Encode(nullptr);
    Check(av_write_trailer(file_));
  }

 private:
  void Check(int status) const {
    if (status < 0) {
      throw std::runtime_error(path_.string() + ": cannot be written");
    }
  }

  // The codec is one that every build of the library can both write and read.
  void Open(int width, int height) {
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    codec_ = avcodec_alloc_context3(encoder);
    codec_->width = frame_->width = width;
    codec_->height = frame_->height = height;
    frame_->format = codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    // With the QSCALE flag below, this asks for constant quality instead of a bit rate. The frame
    // carries the same value.
    codec_->global_quality = frame_->quality = kQuantizer * FF_QP2LAMBDA;
    codec_->time_base = {1, kFrameRate};
    codec_->gop_size = kFrameRate;
    // An mp4 file keeps the codec's header in the container and not in the stream, and the flag
    // for that must be set before the codec is opened.
    codec_->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    frame_->pts = 0;
    Check(avcodec_open2(codec_, encoder, nullptr));
    Check(av_frame_get_buffer(frame_, 0));
    converter_ = sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, codec_->pix_fmt,
                                SWS_BILINEAR, nullptr, nullptr, nullptr);

    Check(avformat_alloc_output_context2(&file_, nullptr, "mp4", nullptr));
    stream_ = avformat_new_stream(file_, nullptr);
    stream_->time_base = codec_->time_base;
    // Copied after the codec is opened, since opening it fills in the header data that the file
    // needs.
    Check(avcodec_parameters_from_context(stream_->codecpar, codec_));
    // The prefix keeps a path that contains a colon from being taken for another protocol.
    Check(avio_open(&file_->pb, ("file:" + path_.string()).c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(file_, nullptr));
  }

  void Encode(const AVFrame* frame) {
    Check(avcodec_send_frame(codec_, frame));
    // A frame may yield no packet or several. The loop ends when the codec wants more input or is
    // drained.
    while (avcodec_receive_packet(codec_, packet_) == 0) {
      // One frame long, set before the rescale so that it is converted too. Writing the file
      // header may have changed the stream's time base from the one requested.
      packet_->duration = 1;
      av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
      Check(av_interleaved_write_frame(file_, packet_));
    }
  }

  std::filesystem::path path_;
  AVFormatContext* file_ = nullptr;
  AVStream* stream_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  SwsContext* converter_ = nullptr;
  AVFrame* frame_ = av_frame_alloc();
  AVPacket* packet_ = av_packet_alloc();
};

}  // namespace

void WriteVideo(const std::filesystem::path& file, int seconds,
                const std::function<Bitmap(float progress)>& draw) {
  Encoder encoder(file);
  const int count = seconds * kFrameRate;
  for (int i = 0; i < count; ++i) {
    // Progress stops short of 1: 4 seconds make 96 frames, the last at 95/96, so a looping video
    // does not show its first frame twice.
    encoder.Add(draw(static_cast<float>(i) / count));
  }
  encoder.Finish();
}

}  // namespace gb::baker
