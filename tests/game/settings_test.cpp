/*
 * Checks that the player's settings act on the engine and survive a restart: quality presets, the
 * custom physics file, sound, vibration, the machine's looks and the backdrop. The tests change a
 * setting through its controller and look at the result in the engine, the recorded device calls
 * or the saved values. Where a restart or reload matters, the live state is spoiled first, so that
 * the right value can only come from storage.
 */
#include "base/files.h"
#include "engine/audio/audio_source.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "framework/localization/localization_service.h"
#include "game/machine/shredder_controller.h"
#include "game/scene/camera_gradient_tweener.h"
#include "game/scene/vibration.h"
#include "game/settings/quality_controller.h"
#include "game/settings/settings_manager.h"
#include "rules_fixture.h"

namespace gb {
namespace {

using SettingsTest = RulesTest;
using GameQuality = QualityController::GameQuality;

TEST_F(SettingsTest, AQualityChoosesItsPresetsAndIsRemembered) {
  StartGame();
  EXPECT_EQ(QualityController::Instance().CurrentPhysicsQuality(),
            QualityController::PhysicsQuality::JustFine);
  int changes = 0;
  QualityController::Instance().onPhysicsQualityChange.Subscribe(screens, [&] { ++changes; });
  QualityController::Instance().SetGameQuality(GameQuality::High);
  QualityController::Instance().SetGameQuality(GameQuality::Ultra);
  // Two quality changes give one event, as it tells of a new physics preset and not of each call.
  EXPECT_EQ(changes, 1);

  // Sets the engine's level off the chosen one, so the 3 found after the restart must come from
  // the saved quality.
  Graphics::Current().SetQualityLevel(0);
  RestartAfter({});
  EXPECT_EQ(Graphics::Current().QualityLevel(), 3);

  // What was changed without saving comes back from the device.
  QualityController& quality = QualityController::Instance();
  const QualityController::PhysicsQuality physics = quality.CurrentPhysicsQuality();
  EXPECT_NE(physics, QualityController::PhysicsQuality::JustFine);
  // The last argument leaves the change unsaved, so the loads below must undo it.
  quality.SetPhysicsQualityData(QualityController::PhysicsQuality::JustFine, true, false);
  Graphics::Current().SetQualityLevel(0);
  quality.LoadGraphicsQuality(true);
  quality.LoadPhysicsQualityData(true);
  EXPECT_EQ(Graphics::Current().QualityLevel(), 3);
  EXPECT_EQ(quality.CurrentPhysicsQuality(), physics);
}

TEST_F(SettingsTest, TheCustomPresetIsKeptInAFileUnlessThatIsDamaged) {
  StartGame();
  const PhysicsQualityData packaged = QualityController::Instance().PhysicsQualityDataCustom();
  const std::string path = device->Paths().persistentData + "/customQualityPhysicsData.txt";
  // The start itself has written the packaged preset to the file.
  EXPECT_EQ(PhysicsQualityData::FromJson(*ReadFile(path)), packaged);

  // A field missing from valid text takes the type's own default, not the packaged value. A zero
  // timestep, an unknown collider type and text that does not end are refused as a whole, and then
  // the packaged preset applies, not the file loaded before.
  const std::pair<const char*, PhysicsQualityData> files[] = {
      {R"({"fixedTimestep": 0.01})", {.fixedTimestep = 0.01f}},
      {R"({"fixedTimestep": 0})", packaged},
      {R"({"fragmentColliderType": 9})", packaged},
      {R"({"useShadowsOnShredder": "yes")", packaged},
  };
  for (const auto& [text, expected] : files) {
    WriteFile(path, text).OrThrow();
    QualityController::Instance().LoadDataQualityPhysicsCustom();
    EXPECT_EQ(QualityController::Instance().PhysicsQualityDataCustom(), expected) << text;
  }
}

TEST_F(SettingsTest, WithSoundOffComingBackToTheGameStaysSilent) {
  const auto playing = [this] {
    // A source that plays at volume 0 is not heard and does not count.
    return std::ranges::count_if(world.Root().GetAllInChildren<AudioSource>(), [](auto* source) {
      return source->IsPlaying() && source->Volume() > 0;
    });
  };
  StartGame();
  // The sound is switched off while the machine is quiet, so starting its audio again afterwards
  // must not bring it back.
  Game().SetShreddingAudio(false);
  SettingsManager::Instance().ToggleSfx();
  Game().SetShreddingAudio(true);
  Feed();
  RunFor(1);
  EXPECT_EQ(playing(), 0);

  SettingsManager::Instance().ToggleSfx();
  EXPECT_EQ(playing(), 1);
}

TEST_F(SettingsTest, PulsesAreLimitedByTheQuality) {
  StartGame();
  // Two pulses are asked for 0.1 seconds apart: High lets both through, Low drops the second. The
  // second of waiting beforehand keeps the last round's pulse from blocking the first one here.
  for (const auto& [quality, pulses] : {std::pair(GameQuality::High, 2), {GameQuality::Low, 1}}) {
    QualityController::Instance().SetGameQuality(quality);
    RunFor(1);
    ForgetCalls();
    Vibration::Instance().TransientHaptic();
    RunFor(0.1);
    Vibration::Instance().TransientHaptic();
    EXPECT_EQ(Calls("vibration", "vibrate").size(), pulses);
  }

  SettingsManager::Instance().ToggleVibrations();
  ForgetCalls();
  Feed();
  RunFor(8);
  EXPECT_THAT(Calls("vibration", "vibrate"), IsEmpty());
}

TEST_F(SettingsTest, TheMachineKeepsItsLooksAndIgnoresUnknownOnes) {
  const LogCapture log;
  StartGame();
  EXPECT_EQ(SaveDataManager::GetInt(SaveKeys::kStickers[0]), 10);
  // Runs up to and including Count, which is no gear. It is ignored, so the one set before it
  // stays and is found as Bone after the restart.
  for (int gear = 0; gear <= static_cast<int>(GearType::Count); ++gear) {
    ShredderController::Instance().SetupGears(GearType{gear});
  }
  ShredderController::Instance().SetupShredder(ShredderType::Red);
  ShredderController::Instance().SetupShredder(ShredderType{77});
  // Only the first sticker exists. The -1 is saved as given, and the restart must cope with it by
  // leaving that sticker unseen.
  ShredderController::Instance().SetupStickers(StickerType::Heart, StickerType::Count,
                                               StickerType{-1});
  EXPECT_EQ(SaveDataManager::GetInt(SaveKeys::kStickers[2]), -1);

  RestartAfter({});
  const ShredderController& machine = ShredderController::Instance();
  EXPECT_EQ(machine.CurrentGearType(), GearType::Bone);
  EXPECT_EQ(machine.BodyColor(), ShredderController::GetShredderType(ShredderType::Red)->color);
  std::vector<bool> shown;
  for (const MeshRenderer* renderer : machine.GetNode().GetAllInChildren<MeshRenderer>()) {
    if (renderer->GetNode().Name() == "Sticker") {
      shown.push_back(renderer->IsEnabled());
    }
  }
  EXPECT_THAT(shown, ElementsAre(true, false, false));
}

TEST_F(SettingsTest, TheBackdropDriftsUntilAPresetIsChosen) {
  StartGame();
  CameraGradientTweener& backdrop = CameraGradientTweener::Instance();
  RunFor(16);
  // Taken while the backdrop drifts, so one more second must show another color.
  const Color drifting = backdrop.Shown().top;
  RunFor(1);
  EXPECT_NE(backdrop.Shown().top, drifting);

  backdrop.SetGradient(2);
  const Color chosen = backdrop.Shown().top;
  // The same drift would have changed the color well within this time.
  RunFor(20);
  EXPECT_EQ(backdrop.Shown().top, chosen);
}

TEST_F(SettingsTest, TheFrameworkGetsItsTextsFromTheGame) {
  // The game is not started here: the service and its texts are there from the fixture.
  Vorlen::ILocalizationService& service = *Vorlen::Core::Localization();
  EXPECT_EQ(service.ActiveLanguage().Name(), "English");
  EXPECT_NE(service.TryGetString("Items/Mug", "German"), service.TryGetString("Items/Mug"));
  EXPECT_FALSE(service.TryGetString("No/Such Term"));
  // The language is the game's to choose, so the framework's own setter refuses with an exception.
  EXPECT_THROW(service.SetActiveLanguage("de"), std::logic_error);
}

}  // namespace
}  // namespace gb
