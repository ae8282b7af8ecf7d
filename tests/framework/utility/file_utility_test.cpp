/*
 * Checks file operations under the cache root, the read-only packaged files, path joining, the
 * build information text and the choice of a fallback font. The file tests run on the fixture's
 * device paths, and the others need no fixture.
 */
#include "framework/utility/file_utility.h"

#include <gmock/gmock.h>

#include <future>

#include "framework/utility/build_info.h"
#include "framework/utility/font_utility.h"
#include "support/core_fixture.h"

namespace gb::Vorlen::Utility {
namespace {

using enum TargetDirectory;
using FileUtilityTest = CoreTest;

TEST_F(FileUtilityTest, WritesMovesAndDeletesUnderARoot) {
  ASSERT_TRUE(FileUtility::WriteTextFile("a/one.txt", "1", Cache));
  std::promise<bool> written;
  // Waiting on the future blocks this thread without stepping any frame, so the callback has to
  // come from elsewhere.
  FileUtility::WriteTextFileAsync("a/two.txt", "2", Cache, [&](bool ok) { written.set_value(ok); });
  ASSERT_TRUE(written.get_future().get());

  // A move never overwrites: the target keeps its "2" and the source stays for the next move,
  // which also creates the missing folders b and c.
  EXPECT_FALSE(FileUtility::MoveFile("a/one.txt", "a/two.txt", Cache));
  EXPECT_EQ(FileUtility::ReadTextFile("a/two.txt", Cache), "2");
  EXPECT_TRUE(FileUtility::MoveFile("a/one.txt", "b/c/one.txt", Cache));
  // Global takes the full path as it stands, which shows where Cache put the file.
  EXPECT_EQ(FileUtility::ReadTextFile(device->Paths().cache + "/b/c/one.txt", Global), "1");

  EXPECT_TRUE(FileUtility::DeleteDirectory("b", Cache));
  EXPECT_EQ(FileUtility::ReadBinaryFile("b/c/one.txt", Cache), std::nullopt);
}

TEST_F(FileUtilityTest, PackagedFilesAreReadByLinesAndNeverChanged) {
  // Written with the lower-level WriteFile, since FileUtility refuses to change packaged files.
  WriteFile(device->Paths().StreamingAssets() + "/text", "x\r\ny").OrThrow();
  WriteFile(device->Paths().StreamingAssets() + "/empty", "").OrThrow();

  EXPECT_FALSE(FileUtility::WriteTextFile("text", "z", StreamingAssets));
  EXPECT_FALSE(FileUtility::DeleteFile("text", StreamingAssets));
  // The text is put together from lines, so \r\n becomes \n and the last line gains an ending.
  EXPECT_EQ(FileUtility::ReadTextFile("text", StreamingAssets), "x\ny\n");
  // A packaged file without content counts as missing.
  EXPECT_FALSE(FileUtility::FileExists("empty", StreamingAssets));
}

TEST(FilePaths, AreJoinedWithOneSlash) {
  EXPECT_EQ(FileUtility::CombinePath({"a/", "", "b", "c"}), "a/b/c");
  EXPECT_EQ(FileUtility::FixPathFileProtocol("/data/x"), "file:///data/x");
}

TEST(BuildInfoNode, ReadsBackTheTimeThatTheToolingWrote) {
  const DateTime built = DateTime::FromCivil({2024, 6, 15, 13, 5, 9});
  BuildInfoConfigNode node;
  node.UpdateBuildInfo("Game", "1.2.0", 57, "2024-06-15", built);
  EXPECT_EQ(node.infoString, "Game (1.2.0 build:57 (2024-06-15))");
  EXPECT_EQ(node.dateTimeText, "06/15/2024 13:05:09");
  EXPECT_EQ(node.ParseDateTime(), built);

  node.dateTimeText = "yesterday";
  EXPECT_THROW(node.ParseDateTime(), std::invalid_argument);
}

TEST(FontCheck, FallsBackOnlyForACharacterThatNeedsAGlyph) {
  const FontId withoutGlyphs{999};
  // A line break, a no-break space and an emoji ask nothing of the font, so it is kept although it
  // has no glyphs; the letter below forces the default.
  EXPECT_EQ(FontUtility::ValidateText(withoutGlyphs, "\n\u00A0\U0001F600"), withoutGlyphs);
  EXPECT_EQ(FontUtility::ValidateText(withoutGlyphs, "a"), FontUtility::DefaultFont());
  EXPECT_TRUE(FontUtility::FontHasCharacter(FontId::Primary, U'a'));
}

}  // namespace
}  // namespace gb::Vorlen::Utility
