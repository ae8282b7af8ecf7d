/*
 * Mixes a looping clip with five one-shots of the same samples and judges the result by the last
 * value of each block.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

float LastOf(Mixer& mixer, std::size_t samples) {
  std::vector<float> output(samples);
  mixer.Mix(output);
  return output.back();
}

TEST(Mixer, LoopsGoOnOneShotsEndAndLoudSumsStayInRange) {
  const AudioClip clip =
      *AudioClip::Decode(AudioClip{std::vector<std::int16_t>(900, 8192)}.Encode());
  Mixer mixer;
  mixer.Start(1, clip, Mixer::Role::MainLoop, 1);
  for (int i = 0; i < 5; ++i) {
    mixer.Start(1, clip, Mixer::Role::OneShot, 1);
  }
  // A sample of 8192 out of 32768 is 0.25, so the six voices sum to 1.5, which must come out near
  // 0.99.
  EXPECT_NEAR(LastOf(mixer, 800), 0.99f, 0.01f);
  EXPECT_EQ(LastOf(mixer, 2000), 0.25f);
  mixer.PauseMain(1, true);
  EXPECT_EQ(LastOf(mixer, 1000), 0);
  mixer.PauseMain(1, false);
  mixer.SetMasterVolume(0.5f);
  EXPECT_EQ(LastOf(mixer, 1000), 0.125f);
}

}  // namespace
}  // namespace gb
