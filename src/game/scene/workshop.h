#pragma once

namespace gb {

class Node;

/// The room around the machine: a tiled floor with a few things on it. It is only to be looked at,
/// and the floor is a glaze, so it takes the drifting colours of the camera's backdrop.
void BuildWorkshop(Node& root);

}  // namespace gb
