#pragma once

namespace gb {

class Node;

/// Builds the canvas with its layers, the navigation, and this layer's screens and overlays. Call
/// it after `BuildGameWorld`; higher layers then add theirs with `Panels::Add`. The intro starts
/// the game once the scene runs.
void BuildInterface(Node& root);

}  // namespace gb
