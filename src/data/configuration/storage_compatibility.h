#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/result.h"
#include "data/configuration/data_config_node.h"

namespace gb::Vorlen {
class Config;
}

namespace gb::Vorlen::Data {

/// The form each container's rows are stored in, by the container's storage identifier.
using StoredForms = std::map<std::string, DataContainerDefinition>;

/// Fails with why the progress would not read the same under `changed`, from the same rows, or
/// would be written over, if so:
/// - a container or profile of `original` gone, or stored under another identifier;
/// - a container that neither keeps nor migrates from the provider, formatter and profiles its
///   rows are stored with, which are those in `stored` or else the current ones of `original`
///   (each text is read in its own form, whatever form of text is configured);
/// - a setting that names where the game's properties go, or a property's pin, naming another
///   container or none;
/// - two containers that would share a key, an identifier or rows.
Result<> FindUnreadStorage(const DataConfigNode& original, const DataConfigNode& changed,
                           const StoredForms& stored = {});

/// The same for a configuration on this device: against the packaged one and the forms that the
/// device's store records.
Result<> FindUnreadStorage(Config& changed);

/// The form recorded beside the container's rows, if any.
std::optional<DataContainerDefinition> ReadStoredForm(const std::string& dataIdentifier);
/// Records the form that the container's rows are about to be written in, or were read in. The
/// record reaches the disk with the next commit of the device's store, never after the rows.
void NoteStoredForm(const std::string& dataIdentifier, const DataContainerDefinition& definition);

}  // namespace gb::Vorlen::Data
