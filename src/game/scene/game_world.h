#pragma once

namespace gb {

class Node;

/// Builds the game under `root`: every manager, the camera, the machine and the table. Build the
/// interface afterwards; its intro starts play with `GameManager::Init`.
void BuildGameWorld(Node& root);

}  // namespace gb
