/*
 * Drives the info popup frame by frame and checks when it can be dismissed, when its callbacks run
 * and when dragging is blocked. The fixture shows popups through the shared UIPopupInfo instance
 * and appends a name to `hidden` from each hide callback, so the list gives the order in which
 * popups ended. Time passes only through Step and RunFor, so each input or dismissal is followed
 * by one of them.
 */
#include <gmock/gmock.h>

#include "cloud/boot/boot_scene.h"
#include "cloud/boot/damaged_save.h"
#include "cloud/popups/ui_popup_info.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "interface/text/script_localization.h"
#include "support/device_fixture.h"

namespace gb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class InfoPopupTest : public DeviceTest {
 protected:
  InfoPopupTest() { BuildCloudSave(world.PersistentRoot(), "boot"); }

  void Show(const std::string& name) {
    UIPopupInfo::Instance().AnimateIn({.titleTerm = ScriptTerms::Popups::DataError,
                                       .bodyTerm = ScriptTerms::Popups::DataErrorMessage,
                                       .hide = [this, name] { hidden.push_back(name); }});
  }

  // The name must belong to a node that has a tap point at this moment. Press and release get a
  // frame each, so the game sees the button down before it sees it up.
  void Tap(std::string_view name) {
    Input::Current().Submit(PointerPress{*ui::FindTapPoint(name)});
    Step();
    Input::Current().Submit(PointerRelease{});
    Step();
  }

  static std::string Shown(std::string_view name) {
    for (const ui::VisibleNode& node : ui::ListVisibleNodes()) {
      if (node.name == name) {
        return node.text;
      }
    }
    return "";
  }

  std::vector<std::string> hidden;
};

TEST_F(InfoPopupTest, AShowWhileItLeavesEndsTheOldOneFirstAndStays) {
  Show("first");
  UIPopupInfo::Instance().DismissPopup();
  RunFor(1);
  ASSERT_TRUE(hidden.empty()) << "it cannot be dismissed while it arrives";

  // The popup has arrived by now, so this dismissal counts. "second" is shown 0.1 seconds into the
  // leaving, and a second later only "first" may have ended.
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

TEST_F(InfoPopupTest, AButtonTappedWhileThePopupArrivesActsAndThePopupGoes) {
  // The counts sample different moments of the arrival, since a tap must work as soon as the
  // button has a tap point.
  for (const int frame : {1, 4, 8, 13, 16, 20}) {
    int confirmed = 0;
    UIPopupInfo::Instance().AnimateIn({.titleTerm = ScriptTerms::Popups::DataError,
                                       .bodyTerm = ScriptTerms::Popups::DataErrorMessage,
                                       .confirmation = [&confirmed] { ++confirmed; }});
    Step(frame);
    const auto ok = ui::FindTapPoint("buttonOk");
    if (!ok) {
      continue;  // Not yet seen.
    }
    Input::Current().Submit(PointerPress{*ok});
    Step();
    Input::Current().Submit(PointerRelease{});
    RunFor(1);
    EXPECT_EQ(confirmed, 1) << frame;
    EXPECT_FALSE(GamePorts::infoPopup->IsDragElementsDisabled()) << frame;
  }
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST_F(InfoPopupTest, ADamagedSaveIsShownWithItsFolderAndEndsTheGameOrTakesTheAccountsCopy) {
  ShowDamagedSave("Cloud");
  RunFor(1);
  EXPECT_THAT(Shown("textBody"), HasSubstr("prefs.db in " + device->Paths().persistentData + "."));
  EXPECT_EQ(Shown("buttonCancel"), "");
  Tap("buttonOk");
  EXPECT_TRUE(world.IsQuitRequested()) << "a restart would only meet the same data again";

  // With a callback, the same button takes the account's copy instead of quitting.
  bool taken = false;
  ShowDamagedSave("Cloud", [&taken] { taken = true; });
  RunFor(1);
  EXPECT_THAT(Shown("textBody"), HasSubstr("your account"));
  Tap("buttonOk");
  EXPECT_TRUE(taken);
}

}  // namespace
}  // namespace gb
