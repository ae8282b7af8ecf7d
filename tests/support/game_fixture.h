#pragma once

#include <string>
#include <vector>

#include "ads_sdk/register_types.h"
#include "engine/input/display.h"
#include "engine/input/input.h"
#include "framework/platform_services/firebase/firebase_services.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/loop/game_manager.h"
#include "game/progression/progression_manager.h"
#include "game/register_types.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/scene/game_world.h"
#include "game/shredding/shredded_object.h"
#include "game/tutorial/tutorial_manager.h"
#include "standins/sdk/remote_config_stand_in.h"
#include "support/core_fixture.h"
#include "support/stand_ins_fixture.h"

namespace gb {

/// The game's world and rules without any screen, on the framework and the stand-ins. The save is
/// the device's store. Prepare it and the remote values, then call `StartGame`.
class GameTest : public WithCore<StandInsTest> {
 protected:
  GameTest() {
    Vorlen::RegisterTypes();
    ads::RegisterTypes();
    RegisterGameTypes();
    world.RegisterScene("game", [this](Node& root) { BuildScene(root); });
    EXPECT_TRUE(
        StartCore(ShippedNode("servicesFacade"), ShippedNode("consent"), ShippedNode("facebook")));
  }
  ~GameTest() override { world.UnloadScene(); }

  /// Override it to add screens, or stand-ins for them.
  virtual void BuildScene(Node& root) { BuildGameWorld(root); }

  /// Loads the scene, in place of any that is there, and begins a session.
  void StartGame() {
    world.LoadScene("game");
    Step(2);
    Game().Init();
  }

  /// Quits, restarts the machine, and starts again with the wall clock that much later: across
  /// the restart nothing measures the time between.
  void RestartAfter(TimeSpan absence) {
    world.Quit();
    world.UnloadScene();
    Clock::SetBoot(Clock::NewBoot());
    Clock::ShiftWallClock(absence);
    StartGame();
  }

  /// Quits, and starts again on the same boot of the machine after that much real time, with the
  /// wall clock set that much further.
  void RestartLater(TimeSpan realTime, TimeSpan clockShift = {}) {
    world.Quit();
    world.UnloadScene();
    Clock::PassTime(realTime);
    Clock::ShiftWallClock(clockShift);
    StartGame();
  }

  void PauseFor(TimeSpan absence) {
    world.SetPaused(true);
    Clock::PassTime(absence);
    world.SetPaused(false);
  }

  /// In force when it returns.
  void SetRemote(std::string key, std::string value) {
    StandInFor<platform::RemoteConfigSdk, standins::RemoteConfigStandIn>().Serve(key, value);
    Step(2);
    Vorlen::Core::GetService<Vorlen::Firebase::IFirebaseRemoteConfigService>()->FetchRemoteConfig();
    Step(2);
  }

  /// Before `StartGame`.
  static void SkipTutorial() {
    SaveDataManager::SetInt(SaveKeys::kUnlockItemStep,
                            static_cast<int>(TutorialManager::UnlockItem::Finished));
  }

  static GameManager& Game() { return GameManager::Instance(); }
  static ProgressionManager& Progression() { return ProgressionManager::Instance(); }
  static ShreddableObjectsManager& Catalogue() { return ShreddableObjectsManager::Instance(); }
  static ShreddedObject& Waiting() { return *Game().LastCreatedShreddedObject(); }

  /// Makes that the waiting object, and every one after it.
  static ShreddedObject& Spawn(int id) {
    Catalogue().SetForcedSpawnId(id);
    Game().RespawnNewObject();
    return Waiting();
  }

  /// Presses, moves evenly for half a second and rests. Positions are fractions of the window from
  /// its top left.
  void DragWithoutLettingGo(Vec2 from, Vec2 to) {
    constexpr int kFrames = 30;
    const Display& display = Display::Current();
    Input::Current().Submit(PointerPress{display.FromWindowFraction(from)});
    for (int frame = 1; frame <= kFrames; ++frame) {
      Step();
      const Vec2 point = Lerp(from, to, static_cast<float>(frame) / kFrames);
      Input::Current().Submit(PointerMove{display.FromWindowFraction(point)});
    }
    RunFor(0.3);
  }

  void LetGo() {
    Input::Current().Submit(PointerRelease{});
    Step();
  }

  /// Waits for the object to land, and drops it into the machine as the first-run hint shows.
  void Feed() {
    RunFor(0.5);
    DragWithoutLettingGo({0.5f, 0.33f}, {0.5f, 0.69f});
    LetGo();
  }
};

}  // namespace gb
