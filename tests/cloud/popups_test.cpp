#include <gmock/gmock.h>

#include "cloud/boot/boot_scene.h"
#include "cloud/popups/ui_popup_info.h"
#include "interface/text/script_localization.h"
#include "support/device_fixture.h"

namespace gb {
namespace {

using testing::ElementsAre;

class InfoPopupTest : public DeviceTest {
 protected:
  InfoPopupTest() { BuildCloudSave(world.PersistentRoot(), "boot"); }

  void Show(const std::string& name) {
    UIPopupInfo::Instance().AnimateIn({.titleTerm = ScriptTerms::Popups::DataError,
                                       .bodyTerm = ScriptTerms::Popups::DataErrorMessage,
                                       .hide = [this, name] { hidden.push_back(name); }});
  }

  std::vector<std::string> hidden;
};

TEST_F(InfoPopupTest, AShowWhileItLeavesEndsTheOldOneFirstAndStays) {
  Show("first");
  UIPopupInfo::Instance().DismissPopup();
  RunFor(1);
  ASSERT_TRUE(hidden.empty()) << "it cannot be dismissed while it arrives";

  UIPopupInfo::Instance().DismissPopup();
  RunFor(0.1);
  Show("second");
  RunFor(1);
  EXPECT_THAT(hidden, ElementsAre("first"));
  EXPECT_TRUE(GamePorts::infoPopup->IsDragElementsDisabled());

  UIPopupInfo::Instance().DismissPopup();
  RunFor(1);
  EXPECT_THAT(hidden, ElementsAre("first", "second"));
  EXPECT_FALSE(GamePorts::infoPopup->IsDragElementsDisabled());
}

}  // namespace
}  // namespace gb
