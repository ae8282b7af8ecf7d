/*
 * Opens the custom physics editor on enum values that lie outside their range and checks what it
 * shows and what it leaves stored. The test writes them straight into the shared custom preset, so
 * this has to happen before the editor opens. It then leaves with Back and reads the same preset
 * again.
 */
#include <gmock/gmock.h>

#include "game/settings/quality_controller.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

class DeveloperTest : public InterfaceTest {
 protected:
  DeveloperTest() { PlayIntro(); }

  void OpenPhysicsEditor() {
    Navigation().ChangeScreen(ScreenId::DebugSettings);
    RunFor(1);
    Tap("buttonEditCustomPhysicsQuality");
    RunFor(1);
    ASSERT_EQ(Navigation().CurrentScreen(), ScreenId::DebugSettingsCustomPhysics);
  }
};

TEST_F(DeveloperTest, AStoredPresetOutOfRangeIsShownAndSavedWithinIt) {
  using Data = PhysicsQualityData;
  Data& custom = QualityController::Instance().PhysicsQualityDataCustom();
  // Minus 3 must come out as DISCRETE, while 9 and 7 must come out as EXTRAPOLATE and SPHERE.
  custom.movingKnifeCollisionDetectionMode = Data::CollisionDetectionMode{-3};
  custom.fragmentRigidbodyInterpolation = Data::Interpolation{9};
  custom.fragmentColliderType = FragmentColliderType{7};
  OpenPhysicsEditor();
  EXPECT_EQ(Shown("labelValueMovingKnifesCollisionDetectionMode"), "DISCRETE");
  EXPECT_EQ(Shown("labelValueFragmentsRigidbodyInterpolation"), "EXTRAPOLATE");
  EXPECT_EQ(Shown("labelValueFragmentsColliderType"), "SPHERE");

  Tap("buttonFragmentsColliderTypeValueDecrease");
  EXPECT_EQ(Shown("labelValueFragmentsColliderType"), "SPHERE");
  PressBack();
  RunFor(1);
  EXPECT_EQ(Navigation().CurrentScreen(), ScreenId::DebugSettings);
  EXPECT_EQ(custom.fragmentColliderType, FragmentColliderType::Sphere);
  EXPECT_EQ(custom.movingKnifeCollisionDetectionMode, Data::CollisionDetectionMode::Discrete);
}

}  // namespace
}  // namespace gb
