#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "base/text.h"
#include "engine/input/display.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "platform/device/device.h"
#include "support/full_disk.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

constexpr const char* kLanguages[] = {"en", "de", "es", "pl", "ar"};

/// Makes the temporary folders that follow it lie in one of a set length, so that the data folder
/// is as long as a player's often is, whatever the temporary folder of the run.
class DeeperTemporaryFolders {
 protected:
  DeeperTemporaryFolders() : previous_(std::filesystem::temp_directory_path()) {
    std::string path = "/tmp/plate-XXXXXX";
    folder_ = mkdtemp(path.data());
    // The temporary folder's own name and "/data" add 24 characters to this one's 20.
    constexpr size_t kLength = 20;
    std::string deeper = folder_;
    if (deeper.size() + 2 <= kLength) {
      deeper += "/" + std::string(kLength - deeper.size() - 1, 'd');
      std::filesystem::create_directory(deeper);
    }
    setenv("TMPDIR", deeper.c_str(), 1);
  }
  ~DeeperTemporaryFolders() {
    setenv("TMPDIR", previous_.c_str(), 1);
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path previous_;
  std::string folder_;
};

class SaveWarningTest : private DeeperTemporaryFolders, public InterfaceTest {
 protected:
  SaveWarningTest() { PlayIntro(); }
};

// On a narrow screen the body keeps a readable size and takes more lines, and the plate grows for
// them: it holds every line, clear of the title above and of its rim below.
TEST_F(SaveWarningTest, ItsBodyKeepsAReadableSizeAndLiesWithinThePlateInEveryLanguage) {
  const std::string& folder = platform::Device::Current().Paths().persistentData;
  ASSERT_GE(DecodeUtf8(folder).size(), 40u) << folder;
  ASSERT_LE(DecodeUtf8(folder).size(), 47u) << folder;
  const Vec2 screen = Display::Current().Size();
  for (const Vec2 size : {screen, Vec2(480, 1000), Vec2(1600, 900)}) {
    Display::Current().SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    for (const char* language : kLanguages) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", language, size.x, size.y));
      Localization::Current().SetLanguage(language);
      {
        const test::FullDisk full;
        platform::Prefs().SetString("plate", language);
        ASSERT_FALSE(platform::Prefs().Save());
      }
      RunFor(1);
      const Node* node = world.Root().Find("textSaveWarning");
      ASSERT_NE(node, nullptr);
      ui::Label& body = *node->Get<ui::Label>();
      EXPECT_GE(body.Layout().fontSize, 24) << body.Text();
      EXPECT_LE(body.Layout().extent.y, body.GetBox().Height()) << body.Text();
    }
  }
  Display::Current().SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace
}  // namespace gb
