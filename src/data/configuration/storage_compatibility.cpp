#include "data/configuration/storage_compatibility.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "framework/config/config_tools.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"
#include "platform/device/device.h"

namespace gb::Vorlen::Data {
namespace {

constexpr const char* kStoredFormKeyPrefix = "Data_StoredForm_";

// Each text is read in the form it was written in (`FormOfText`), so the configured form of text
// decides only how the next one is written, and never what can be read.
bool IsSameStorage(const DataContainerDefinition& first, const DataContainerDefinition& second) {
  return first.providerTypeName == second.providerTypeName &&
         first.formatterTypeName == second.formatterTypeName &&
         first.enableProfileSupport == second.enableProfileSupport;
}

Result<> FindUnreadContainer(const DataContainerConfiguration& original,
                             const DataConfigNode& changed, const StoredForms& stored) {
  const auto found = changed.FindDataContainer(original.key);
  if (!found) {
    return Error{fmt::format("the container '{}' is gone", original.key)};
  }
  if (found->uniqueDataIdentifier != original.uniqueDataIdentifier) {
    return Error{fmt::format("the container '{}' would be stored as '{}' in place of '{}'",
                             original.key, found->uniqueDataIdentifier,
                             original.uniqueDataIdentifier)};
  }
  const auto recorded = stored.find(original.uniqueDataIdentifier);
  const DataContainerDefinition form =
      recorded != stored.end() ? recorded->second : original.CurrentDataContainerDefinition();
  if (std::ranges::none_of(found->dataContainerDefinitionHistory,
                           [&](const auto& kept) { return IsSameStorage(kept, form); })) {
    return Error{
        fmt::format("the container '{}' would no longer read its stored form", original.key)};
  }
  return {};
}

// A chunk key is "chunk_", the identifier, "_" and a number, and the rows of an identifier are
// looked up by that beginning: "1" would take the rows of "1_0" for its own.
bool ShareRows(const std::string& first, const std::string& second) {
  return second.starts_with(first + "_") || first.starts_with(second + "_");
}

// Two containers on one key, identifier or rows read and write each other's data: the one that
// starts last writes its own over the other's.
Result<> FindSharedStorage(const DataConfigNode& changed) {
  const auto containers = changed.GetAllDataContainers();
  for (auto first = containers.begin(); first != containers.end(); ++first) {
    for (auto second = first + 1; second != containers.end(); ++second) {
      const DataContainerConfiguration& one = **first;
      const DataContainerConfiguration& other = **second;
      if (one.key == other.key) {
        return Error{fmt::format("two containers would have the key '{}'", one.key)};
      }
      if (one.uniqueDataIdentifier == other.uniqueDataIdentifier) {
        return Error{fmt::format("the containers '{}' and '{}' would share the identifier '{}'",
                                 one.key, other.key, one.uniqueDataIdentifier)};
      }
      if (ShareRows(one.uniqueDataIdentifier, other.uniqueDataIdentifier)) {
        return Error{fmt::format("the containers '{}' and '{}' would share rows, as '{}' and '{}'",
                                 one.key, other.key, one.uniqueDataIdentifier,
                                 other.uniqueDataIdentifier)};
      }
    }
  }
  return {};
}

// The settings that say where the game's properties are read from and written to.
constexpr std::pair<const char*, std::string DataConfigNode::*> kContainerSettings[] = {
    {"defaultDataContainerKey", &DataConfigNode::defaultDataContainerKey},
    {"defaultLocalDataContainerKey", &DataConfigNode::defaultLocalDataContainerKey},
    {"defaultCloudDataContainerKey", &DataConfigNode::defaultCloudDataContainerKey},
};

// The storage identifier of the container that a pinned property is read from, or empty for one
// that is read wherever it is asked for.
std::string PinOf(const DataConfigNode& node, const std::string& propertyKey) {
  for (const auto& container : node.GetAllDataContainers()) {
    if (container->FindPropertyDefinition(propertyKey) != nullptr) {
      return container->uniqueDataIdentifier;
    }
  }
  return {};
}

// The progress reads the same only from the same rows: a setting that came to name another
// container would start the game's properties empty there, and the next save would write the
// container that holds them (and upload it) without them. One that names no container leaves
// the start waiting for it.
Result<> FindMovedProgress(const DataConfigNode& original, const DataConfigNode& changed) {
  for (const auto& [name, setting] : kContainerSettings) {
    const std::string& before = original.*setting;
    const std::string& after = changed.*setting;
    if (before == after) {
      continue;
    }
    const auto named = changed.FindDataContainer(after);
    if (!named) {
      return Error{fmt::format("'{}' would name '{}', which is no container", name, after)};
    }
    const auto holder = original.FindDataContainer(before);
    if (holder && holder->uniqueDataIdentifier != named->uniqueDataIdentifier) {
      return Error{
          fmt::format("'{}' would move the progress from '{}' to '{}'", name, before, after)};
    }
  }
  for (const auto* node : {&original, &changed}) {
    for (const auto& container : node->GetAllDataContainers()) {
      for (const PropertyDefinition& property : container->propertiesDefinitions) {
        if (PinOf(original, property.key) != PinOf(changed, property.key)) {
          return Error{
              fmt::format("the property '{}' would be read from another container", property.key)};
        }
      }
    }
  }
  return {};
}

}  // namespace

Result<> FindUnreadStorage(const DataConfigNode& original, const DataConfigNode& changed,
                           const StoredForms& stored) {
  for (const auto& container : original.GetAllDataContainers()) {
    if (Result<> read = FindUnreadContainer(*container, changed, stored); !read) {
      return read;
    }
  }
  for (const ProfileDefinition& profile : original.profiles) {
    const bool kept = std::ranges::any_of(changed.profiles, [&](const ProfileDefinition& other) {
      return other.key == profile.key && other.uniqueIdentifier == profile.uniqueIdentifier;
    });
    if (!kept) {
      return Error{
          fmt::format("the profile '{}' would no longer read its stored rows", profile.key)};
    }
  }
  if (Result<> kept = FindMovedProgress(original, changed); !kept) {
    return kept;
  }
  return FindSharedStorage(changed);
}

Result<> FindUnreadStorage(Config& changed) {
  const auto packaged = ConfigTools::LoadPackagedConfig();
  const auto original = packaged->GetDeserializedPropertyTree<DataConfigNode>(DataConfigNode::kKey);
  const auto node = changed.GetDeserializedPropertyTree<DataConfigNode>(DataConfigNode::kKey);
  if (!original || !node) {
    return {};
  }
  StoredForms stored;
  for (const auto& container : original->GetAllDataContainers()) {
    if (auto form = ReadStoredForm(container->uniqueDataIdentifier)) {
      stored.emplace(container->uniqueDataIdentifier, std::move(*form));
    }
  }
  return FindUnreadStorage(*original, *node, stored);
}

// A record that names no provider or formatter, or no form of text, is damaged, and tells nothing.
std::optional<DataContainerDefinition> ReadStoredForm(const std::string& dataIdentifier) {
  const std::string text = platform::Prefs().GetString(kStoredFormKeyPrefix + dataIdentifier);
  if (text.empty()) {
    return {};
  }
  std::optional<DataContainerDefinition> form;
  try {
    form = Json::DeserializeFromString<DataContainerDefinition>(text);
  } catch (const std::exception& error) {
    Log::WarningFormat("The recorded form of the data '{0}' cannot be read: {1}", dataIdentifier,
                       error.what());
    return {};
  }
  const bool known = form->serializationFormat == SerializationFormat::Binary ||
                     form->serializationFormat == SerializationFormat::Json;
  if (form->providerTypeName.empty() || form->formatterTypeName.empty() || !known) {
    Log::WarningFormat("The recorded form of the data '{0}' is damaged: {1}", dataIdentifier, text);
    return {};
  }
  return form;
}

void NoteStoredForm(const std::string& dataIdentifier, const DataContainerDefinition& definition) {
  const std::string key = kStoredFormKeyPrefix + dataIdentifier;
  std::string text = Json::SerializeToString(definition);
  if (platform::Prefs().GetString(key) != text) {
    platform::Prefs().SetString(key, std::move(text));
  }
}

}  // namespace gb::Vorlen::Data
