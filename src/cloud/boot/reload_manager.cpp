/*
 * Takes the game back to its boot scene and then replaces the framework, all in one coroutine that
 * ReloadGame starts. The loading popup and the intro screen cover the game first, and the core is
 * stopped only after the boot scene has loaded. The reloading flag spans the whole sequence and is
 * what other code asks about.
 */
#include "cloud/boot/reload_manager.h"

#include "cloud/popups/ui_popup_loading.h"
#include "engine/scene/world.h"
#include "framework/core/core.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"

namespace gb {
namespace {

using Vorlen::Core;

/// For the intro screen to cover the game.
constexpr double kCoverSeconds = 0.3;
constexpr double kRestartRetrySeconds = 1;

Task<> RestartCore() {
  // The core is stopped only from a settled state, so a start or stop that is under way is waited
  // out.
  while (Core::IsInitializing() || Core::IsDeinitializing()) {
    co_await NextFrame();
  }
  Completion stopped;
  Core::Deinitialize(stopped.Callback());
  co_await stopped;
  // A failed start is tried again after each pause, without a limit, so the coroutine returns only
  // with an initialized core.
  while (true) {
    Core::Initialize();
    while (Core::IsInitializing()) {
      co_await NextFrame();
    }
    if (Core::IsInitialized()) {
      co_return;
    }
    co_await RealSeconds(kRestartRetrySeconds);
  }
}

}  // namespace

void ReloadManager::ReloadGame() {
  if (ReloadManager* manager = FindInstance(); manager != nullptr && !manager->reloading_) {
    manager->StartRoutine(manager->Reload());
  }
}

bool ReloadManager::IsReloading() {
  return FindInstance() != nullptr && Instance().reloading_;
}

void ReloadManager::OnCreate() {
  UIPopupLoading::Instance().AnimateIn(true);
  Panels::onIntroFinished.Subscribe(this, [this] {
    // An intro that finishes during a reload must not take away the popup that covers it.
    if (!reloading_) {
      UIPopupLoading::Instance().DismissPopup();
    }
  });
}

Task<> ReloadManager::Reload() {
  // Set before the boot scene loads: its DataContainerManager waits while this holds, and so does
  // not take the old framework's container for the new progress.
  reloading_ = true;
  UIPopupLoading::Instance().AnimateIn(false);
  PanelsManager* panels = PanelsManager::FindInstance();
  if (panels != nullptr && panels->CurrentScreen() != ScreenId::Intro) {
    panels->ShowScreenOnFront(ScreenId::Intro);
  }
  co_await Seconds(kCoverSeconds);

  // The game scene must be gone before the services that it uses.
  Completion loaded;
  // Subscribed before the load is requested, so that the event cannot be missed.
  World::Current().SceneLoaded.SubscribeOnce(this, loaded.Callback());
  World::Current().LoadScene(bootScene_);
  co_await loaded;
  co_await NextFrame();
  co_await RestartCore();
  co_await NextFrame();
  reloading_ = false;
}

}  // namespace gb
