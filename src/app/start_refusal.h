#pragma once

#include <stdexcept>

#include "platform/database/store_failure.h"

namespace gb::app {

/// The game cannot start on its data folder, and says why.
struct StartRefusal : std::runtime_error {
  explicit StartRefusal(platform::StoreFailure failure)
      : std::runtime_error(failure.message), failure(std::move(failure)) {}

  platform::StoreFailure failure;
};

/// What the player is told, in the language of the system: the cause, and what to do.
std::string RefusalText(const platform::StoreFailure& failure, const std::string& dataFolder);

/// Tells the player: on standard error, and in a message box where there is a display.
void ShowRefusal(const StartRefusal& refusal, const std::string& dataFolder, bool inWindow);

}  // namespace gb::app
