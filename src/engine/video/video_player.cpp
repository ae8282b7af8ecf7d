/*
 * Keeps a clock of real time and moves the decoder on until its current picture is the one due,
 * then writes that picture into the texture. `decoder_` is also the playing flag: Play sets it,
 * Stop clears it, and OnUpdate does nothing without it.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "base/clock.h"
#include "base/diagnostics.h"
#include "engine/video/video_decoder.h"

namespace gb {

VideoPlayer::VideoPlayer(TexturePtr target) : target_(std::move(target)) {}

VideoPlayer::~VideoPlayer() = default;

Result<> VideoPlayer::Play(const std::string& path) {
  // Stopping first means that a failed open leaves nothing playing, with the texture and `path_`
  // as they were.
  Stop();
  auto opened = VideoDecoder::Open(path);
  if (!opened) {
    return opened.GetError();
  }
  decoder_ = std::move(*opened);
  path_ = path;
  time_ = 0;
  if (!target_) {
    target_ = Texture::Make(Image(decoder_->Width(), decoder_->Height()));
  }
  Present();
  return {};
}

void VideoPlayer::Stop() {
  decoder_.reset();
}

void VideoPlayer::OnUpdate() {
  if (!decoder_) {
    return;
  }
  // After a hitch the video falls behind, rather than make the next frame long as well.
  time_ += std::min(Clock::RealDeltaTime(), Clock::kMaxDeltaTime);
  if (time_ < decoder_->PictureEnd()) {
    return;
  }
  // Late pictures are decoded but not shown. With 0.04 s each and a time of 0.1, those ending at
  // 0.04 and 0.08 are passed and the one ending at 0.12 is presented.
  while (time_ >= decoder_->PictureEnd()) {
    if (!decoder_->Advance()) {
      End();
      // End may have dropped the decoder, so the loop must not test it again.
      return;
    }
  }
  Present();
}

void VideoPlayer::Present() {
  target_->SetPixels(decoder_->Picture(target_->Width(), target_->Height()));
}

void VideoPlayer::End() {
  if (!looping_) {
    Stop();
  } else if (const Result<> restarted = Play(path_); !restarted) {
    LogWarning("{}", restarted.GetError().message);
  }
  // Raised last, so a handler finds the player already stopped or restarted and may call Play
  // itself.
  Ended.Raise();
}

}  // namespace gb
