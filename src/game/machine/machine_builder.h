#pragma once

namespace gb {

class Node;
class ShredderController;
struct Model;

/// Builds the shredder with its rolls, hopper, traps and effects. `model` is the machine's model.
ShredderController& BuildMachine(Node& parent, const Model& model);

}  // namespace gb
