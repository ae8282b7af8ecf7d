/*
 * Tests the sound baker from score text to samples: a faulty score must yield an error that names
 * its place, and a loop must run from its last sample into its first without a click.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "sounds/score_reader.h"
#include "sounds/synthesizer.h"

namespace gb::baker {
namespace {

TEST(SoundBaker, NamesTheFileAndLineOfAFault) {
  for (const char* line :
       {"play flute C4", "play pop H4", "play pop C4 loud=1", "sing", "clip b"}) {
    const auto scores = ReadScores("a.score", std::string("voice pop 1:1\nclip a 1\n") + line);
    ASSERT_FALSE(scores) << line;
    EXPECT_THAT(scores.GetError().message, testing::StartsWith("a.score:3: "));
  }
}

TEST(SoundBaker, ALoopHasNoSeam) {
  // The last note starts at 0.4 of a 0.5 loop with a decay of 0.3, so it is still sounding at the
  // seam.
  const auto scores = ReadScores("a.score",
                                 "voice bell 1:1 decay=0.3\n"
                                 "loop a 0.5\n"
                                 "hum bell 101.3\n"
                                 "play bell 97 at=0.4\n");
  const auto samples = Synthesize(scores->at("a")).samples;
  int steepest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
  }
  // The step across the seam may be no larger than the steepest step inside the loop. The fixed
  // limit below keeps a click inside the loop from loosening this test.
  EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
  EXPECT_LT(steepest, 500);
}

}  // namespace
}  // namespace gb::baker
