#pragma once

#include <string>

namespace gb {

class Node;

/// Builds what outlasts every scene and every restart of the framework: the reload manager and the
/// two popups. Call it before the framework starts, which may already have something to tell.
void BuildCloudSave(Node& persistentRoot, std::string bootScene);

/// The title picture, shown until the progress is there and `gameScene` is loaded.
void BuildBootScene(Node& root, std::string gameScene);

}  // namespace gb
