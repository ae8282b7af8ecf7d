#pragma once

#include <string>

#include "engine/scene/component.h"

namespace gb {

/// Holds the boot scene until the player's progress is there, and then loads the game scene.
class DataContainerManager final : public Component {
 public:
  /// How long a container whose initialization has failed rests before it is tried again.
  static constexpr float kRetrySeconds = 1;

  explicit DataContainerManager(std::string gameScene) : gameScene_(std::move(gameScene)) {}

  /// Starts the default cloud container again if that could help: not while it is running or
  /// starting, and never once its data has proved unreadable.
  static void RetryCloudContainer();

 private:
  void OnCreate() override { StartRoutine(AwaitProgress()); }
  Task<> AwaitProgress();

  std::string gameScene_;
};

}  // namespace gb
