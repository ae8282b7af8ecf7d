// A file of its own, so that an edit of the configuration compiles nothing else again.
#include "framework/config/config_tools.h"

namespace gb::Vorlen {

std::string ConfigTools::GetConfigHash() {
  return GB_CONFIG_HASH;
}

}  // namespace gb::Vorlen
