#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/scene/system.h"

namespace gb {

/// The clips, the mixer and the sound device. Until a device is open, everything plays in silence.
class Audio final : public System {
 public:
  static Audio& Current();
  ~Audio() override;

  /// Having no sound device is not a failure.
  void OpenDevice();
  /// Halts all sound where it is, and the work of mixing it.
  void SetSuspended(bool suspended) const;

  /// Over every source, from 0 to 1.
  float MasterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);

 private:
  friend class AudioSource;

  /// Loads on first use. A missing or damaged clip is logged once, and gives null.
  const AudioClip* FindClip(std::string_view name);

  std::map<std::string, std::optional<AudioClip>, std::less<>> clips_;
  Mixer mixer_;
  float masterVolume_ = 1;
  int channelCount_ = 0;
  std::uint32_t device_ = 0;
};

}  // namespace gb
