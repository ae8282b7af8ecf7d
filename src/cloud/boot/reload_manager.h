#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

/// Restarts the game within its process: back to the boot scene, and a new framework. It survives
/// scene loads, and shows the loading popup from each start until the intro is over.
class ReloadManager final : public Component, public SceneInstance<ReloadManager> {
 public:
  explicit ReloadManager(std::string bootScene) : bootScene_(std::move(bootScene)) {}

  /// Does nothing without a manager, or while a reload is running.
  static void ReloadGame();
  /// From the start of a reload until the framework has started again.
  static bool IsReloading();

 private:
  void OnCreate() override;
  Task<> Reload();

  std::string bootScene_;
  bool reloading_ = false;
};

}  // namespace gb
