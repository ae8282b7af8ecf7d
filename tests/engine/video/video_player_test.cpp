/*
 * Plays a four-second clip and checks when the player ends, loops or refuses a file. The fixture's
 * handler counts the ends in `ends`, which the tests compare with the time they let pass through
 * RunFor. The damaged files are made from the bytes of the same clip.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "base/files.h"
#include "support/temporary_folder.h"
#include "support/world_fixture.h"

namespace gb {
namespace {

class VideoPlayerTest : public WorldTest {
 protected:
  VideoPlayerTest() {
    player.Ended.Subscribe(player, [this] { ++ends; });
  }

  /// Four seconds long.
  const std::string video = AssetPath("promo/comet-square.mp4");
  // Of a width that suits no block of the scaler.
  VideoPlayer& player = world.Root().Add<VideoPlayer>(Texture::Make(Image(37, 21)));
  int ends = 0;
};

TEST_F(VideoPlayerTest, PlaysInRealTimeAndLoopsIfAsked) {
  // With a time scale of 0, playback must still advance by the time that RunFor lets pass.
  Clock::SetTimeScale(0);
  for (const bool looping : {false, true}) {
    ends = 0;
    player.SetLooping(looping);
    ASSERT_TRUE(player.Play(video));
    const Image first = player.Target()->Pixels();
    EXPECT_EQ(first.At(36, 20).a, 255);
    RunFor(3.9);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(std::ranges::equal(first.Pixels(), player.Target()->Pixels().Pixels()));
    RunFor(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player.IsPlaying(), looping);
  }
}

TEST_F(VideoPlayerTest, ADamagedFileFailsOrEnds) {
  const test::TemporaryFolder folder;
  std::string bytes = *ReadFile(video);
  WriteFile(folder / "cut.mp4", bytes.substr(0, bytes.size() / 2)).OrThrow();
  WriteFile(folder / "list.m3u8", "#EXTM3U\n#EXTINF:4,\n" + video + "\n#EXT-X-ENDLIST\n").OrThrow();
  // The stream's own header declares its width in 13 bits, here 512: make it 8191.
  std::string large = bytes;
  // The search string needs its length, as it begins with a NUL. The bytes 10 04 are 0001000000000
  // 100 in bits: 512, then three bits of what follows. FF FC sets the 13 bits to ones, 8191, and
  // keeps those three.
  const size_t width = large.find(std::string("\0\0\x01\x20", 4)) + 10;
  ASSERT_EQ(large.substr(width, 2), "\x10\x04");
  large.replace(width, 2, "\xff\xfc");
  WriteFile(folder / "large.mp4", large).OrThrow();
  for (const char* name : {"cut.mp4", "list.m3u8", "missing.mp4", "large.mp4"}) {
    EXPECT_FALSE(player.Play(folder / name)) << name;
  }

  bytes.replace(bytes.size() / 4, bytes.size() / 4, bytes.size() / 4, '\xFF');
  WriteFile(folder / "scratched.mp4", bytes).OrThrow();
  ASSERT_TRUE(player.Play(folder / "scratched.mp4"));
  RunFor(4.1);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace gb
