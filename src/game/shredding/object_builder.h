#pragma once

#include "base/math.h"

namespace gb {

class Node;
class ShreddedObject;
class ShreddedObjectVariant;

/// Puts a fresh copy of a catalogue object into play, in the quality of the physics preset. It and
/// whatever breaks off it live under `container`.
ShreddedObject& BuildShreddedObject(Node& container, const ShreddedObjectVariant& variant,
                                    Vec3 position, int slot);

}  // namespace gb
