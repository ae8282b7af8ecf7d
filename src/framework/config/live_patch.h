#pragma once

#include "framework/types/type.h"

namespace gb::Vorlen {

class PropertyTree;

/// Writes what the patch names into a live object and tells it so, innermost objects first. Lists
/// may grow; arrays do not, and maps take no new keys. What cannot be applied is logged.
void UpdateContents(ValueRef target, const PropertyTree& patch);

}  // namespace gb::Vorlen
