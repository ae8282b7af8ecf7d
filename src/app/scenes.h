#pragma once

#include "app/options.h"

namespace gb::app {

/// Registers every layer's types and the two scenes, starts the framework, and loads the boot
/// scene.
void StartGame(const Options& options);

/// Takes the scenes and the framework down, while the device and the stand-ins are still there.
void StopGame();

}  // namespace gb::app
