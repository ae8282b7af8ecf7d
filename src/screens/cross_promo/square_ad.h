#pragma once

namespace gb {

/// Adds the scene's `EmbeddedSquareAdPlayer`. Its frame appears under the popups' buttons, or
/// beside the machine, whichever the variant in force says.
void AddSquareAd();

}  // namespace gb
