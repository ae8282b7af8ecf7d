/*
 * Assembles the game from its layers and takes it down again. StartGame restores the language,
 * registers the types, launches the framework, and only then registers and loads the scenes. The
 * boot scene is handed the name of the game scene, whose builder runs when that scene is loaded.
 */
#include "app/scenes.h"

#include "ads_sdk/register_types.h"
#include "challenges/build_challenges.h"
#include "cloud/boot/boot_scene.h"
#include "cloud/register_types.h"
#include "crosspromo/register_types.h"
#include "data/register_types.h"
#include "engine/localization/localization.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/core/core.h"
#include "framework/register_types.h"
#include "game/register_types.h"
#include "game/scene/game_world.h"
#include "interface/developer/developer_shortcut.h"
#include "interface/interface_scene.h"
#include "platform/device/device.h"
#include "screens/build_screens.h"
#include "screens/slot_machine/ui_slot_machine_controller.h"

namespace gb::app {
namespace {

constexpr const char* kBootScene = "boot";
constexpr const char* kGameScene = "game";

constexpr const char* kLanguageKey = "ppLanguage";

/// From the lowest layer up: the order decides which service starts first among equals.
void RegisterTypes() {
  Vorlen::RegisterTypes();
  Vorlen::Data::RegisterTypes();
  Vorlen::CrossPromo::RegisterTypes();
  ads::RegisterTypes();
  RegisterGameTypes();
  RegisterCloudTypes();
}

void RememberLanguage() {
  Localization& localization = Localization::Current();
  localization.Restore(platform::Prefs().GetString(kLanguageKey),
                       platform::Device::Current().SystemLocale().language);
  localization.Chosen.Subscribe(Lifetime::Forever(), [](const Language& language) {
    platform::Prefs().SetString(kLanguageKey, language.name);
    // The result is dropped on purpose: a failed save does not undo the language change.
    static_cast<void>(platform::Prefs().Save());
  });
}

void BuildGameScene(Node& root, const Options& options) {
  BuildGameWorld(root);
  BuildInterface(root);
  BuildScreens();
  BuildChallenges(root);
  if (options.developer) {
    root.Add<DeveloperShortcut>();
    // Needs the finished tree: `front` requires at least one slot machine controller, so this must
    // stay after the builders above.
    root.GetAllInChildren<UISlotMachineController>().front()->useDebug = true;
  }
}

}  // namespace

void StartGame(const Options& options) {
  RememberLanguage();
  RegisterTypes();
  World& world = World::Current();
  BuildCloudSave(world.PersistentRoot(), kBootScene);
  Vorlen::Core::Launch();

  world.RegisterScene(kBootScene, [](Node& root) { BuildBootScene(root, kGameScene); });
  // Captures a copy of the options, because the world keeps this builder and may run it after
  // StartGame has returned and the caller's reference is gone.
  world.RegisterScene(kGameScene, [options](Node& root) { BuildGameScene(root, options); });
  world.LoadScene(kBootScene);
  world.Step(0);
}

void StopGame() {
  // The scene goes first, while the framework that it was built on is still running.
  World::Current().UnloadScene();
  Vorlen::Core::Terminate();
}

}  // namespace gb::app
