#pragma once

#include "support/temporary_device.h"
#include "support/world_fixture.h"

namespace gb {

/// A base of its own, so that the device is there before the world and outlives it.
struct WithTemporaryDevice {
  test::TemporaryDevice device;
};

/// An empty world on a temporary device.
class DeviceTest : protected WithTemporaryDevice, public WorldTest {};

}  // namespace gb
