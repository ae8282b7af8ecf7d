#pragma once

#include <optional>
#include <string>

#include "data/configuration/data_config_node.h"

namespace gb::Vorlen::Data {

/// Why the containers and profiles of `changed` would not read what those of `original` store,
/// if they would not: a container or profile gone, another storage identifier, or a current
/// definition that `changed` neither keeps nor migrates from.
std::optional<std::string> FindUnreadStorage(const DataConfigNode& original,
                                             const DataConfigNode& changed);

}  // namespace gb::Vorlen::Data
