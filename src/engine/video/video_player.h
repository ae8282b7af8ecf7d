#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "base/result.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace gb {

class VideoDecoder;

/// Plays a video file into a texture, without sound, in real time while its node is active.
class VideoPlayer final : public Component {
 public:
  /// The video is stretched to the target's size. Without a target the player makes its own
  /// texture, of the video's size.
  explicit VideoPlayer(TexturePtr target = nullptr);
  ~VideoPlayer() override;

  /// Raised each time the video reaches its end. Unless it loops, its last picture stays.
  Event<> Ended;

  /// Starts over with that file, whose first picture is in the texture on return.
  Result<> Play(const std::string& path);
  void Stop();
  bool IsPlaying() const { return decoder_ != nullptr; }
  void SetLooping(bool looping) { looping_ = looping; }

  const TexturePtr& Target() const { return target_; }

 private:
  void OnUpdate() override;
  void Present();
  void End();

  TexturePtr target_;
  std::unique_ptr<VideoDecoder> decoder_;
  std::string path_;
  double time_ = 0;
  bool looping_ = false;
};

}  // namespace gb
