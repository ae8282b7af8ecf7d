#pragma once

namespace gb {

/// Adds this layer's screens and popups to the interface, which must have been built.
void BuildScreens();

}  // namespace gb
