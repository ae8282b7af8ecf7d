#include "platform/device/device_facts.h"

#include <sys/utsname.h>

namespace gb::platform {

DeviceFacts DeviceFacts::OfThisMachine() {
  utsname system{};
  uname(&system);
  return {.applicationVersion = GB_VERSION,
          .operatingSystem = std::string(system.sysname) + " " + system.release,
          .deviceModel = std::string("Desktop ") + system.machine};
}

}  // namespace gb::platform
