#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/configuration/data_config_node.h"

namespace gb::Vorlen {
class Config;
}

namespace gb::Vorlen::Data {

/// The form each container's rows are stored in, by the container's storage identifier.
using StoredForms = std::map<std::string, DataContainerDefinition>;

/// Why `changed` would not read what is stored, or would write over it, if so:
/// - a container or profile of `original` gone, or stored under another identifier;
/// - a container that neither keeps nor migrates from the form its rows are stored in, which is
///   the one in `stored` or else the current one of `original`;
/// - two containers that would share a key, an identifier or rows.
std::optional<std::string> FindUnreadStorage(const DataConfigNode& original,
                                             const DataConfigNode& changed,
                                             const StoredForms& stored = {});

/// The same for a configuration on this device: against the packaged one and the forms that the
/// device's store records.
std::optional<std::string> FindUnreadStorage(Config& changed);

/// The form recorded beside the container's rows, if any.
std::optional<DataContainerDefinition> ReadStoredForm(const std::string& dataIdentifier);
/// Records the form that the container's rows are about to be written in, or were read in. The
/// record reaches the disk with the next commit of the device's store, never after the rows.
void NoteStoredForm(const std::string& dataIdentifier, const DataContainerDefinition& definition);

}  // namespace gb::Vorlen::Data
