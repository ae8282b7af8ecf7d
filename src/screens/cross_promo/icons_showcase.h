#pragma once

namespace gb {

/// Opens a panel with both kinds of interactive icon, which have no place in the game itself: two
/// filled at once by an overlay, and one slot that changes its game after every tap.
void ShowIconsShowcase();

}  // namespace gb
