/*
 * Accepts a WAV file only if its whole header equals the one that `Encode` would write for the
 * same samples.
 */
#include "engine/audio/audio_clip.h"

#include <array>

#include "base/bytes.h"

namespace gb {
namespace {

using Tag = std::array<char, 4>;

/// All that comes before the counted samples.
struct WavHeader {
  Tag riff{'R', 'I', 'F', 'F'};
  std::uint32_t sizeOfRest = 0;
  Tag wave{'W', 'A', 'V', 'E'};
  Tag format{'f', 'm', 't', ' '};
  std::uint32_t formatSize = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = AudioClip::kSampleRate;
  std::uint32_t bytesPerSecond = AudioClip::kSampleRate * 2;
  std::uint16_t bytesPerSample = 2;
  std::uint16_t bitsPerSample = 16;
  Tag data{'d', 'a', 't', 'a'};

  static WavHeader For(const AudioClip& clip) {
    // Counts the bytes after this field: 36 besides the samples, and 2 for each, so 100 samples
    // give 236.
    return {.sizeOfRest = static_cast<std::uint32_t>(36 + 2 * clip.samples.size())};
  }
  bool operator==(const WavHeader&) const = default;
};

}  // namespace

Result<AudioClip> AudioClip::Decode(std::string_view bytes) {
  ByteReader reader(bytes);
  const auto header = reader.Read<WavHeader>();
  AudioClip clip{reader.ReadList<std::int16_t>()};
  // The header is checked after the samples because its size field depends on them. The mixer
  // divides by the sample count, so an empty clip must not pass.
  if (reader.HasFailed() || header != WavHeader::For(clip) || clip.samples.empty()) {
    return Error{"not a baked sound"};
  }
  return clip;
}

std::string AudioClip::Encode() const {
  ByteWriter writer;
  writer.Write(WavHeader::For(*this));
  writer.WriteList(samples);
  return writer.Bytes();
}

}  // namespace gb
