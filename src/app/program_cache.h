#pragma once

namespace gb::app {

/// Lets the software graphics driver keep the programs it compiled from one start to the next,
/// where that cannot cost the game its life or its saves.
///
/// The driver keeps an index of its programs in a file of a fixed size that it maps into memory,
/// and leaves the file sparse. A write to a page of that mapping that is not yet on the disk makes
/// the system find room for it, and on a full disk it kills the process with SIGBUS, which no
/// check can catch. So before the driver starts, the game names the folder, gives the index all of
/// its room on the disk, and turns the cache off for this run when it cannot, or when the disk
/// keeps too little room for the saves beside it. A disk that fills later then costs the driver
/// only the programs it cannot write, which it survives.
///
/// Reads and sets the environment: call before any thread starts. A choice the user made in the
/// driver's own variables stands.
void PrepareProgramCache();

}  // namespace gb::app
