#pragma once

namespace gb {

class Node;

/// Adds the challenge mode to the game scene, whose interface must be there already.
void BuildChallenges(Node& root);

}  // namespace gb
