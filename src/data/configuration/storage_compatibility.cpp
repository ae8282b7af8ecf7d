#include "data/configuration/storage_compatibility.h"

#include <fmt/core.h>

#include <algorithm>

namespace gb::Vorlen::Data {
namespace {

bool IsSameStorage(const DataContainerDefinition& first, const DataContainerDefinition& second) {
  return first.providerTypeName == second.providerTypeName &&
         first.formatterTypeName == second.formatterTypeName &&
         first.serializationFormat == second.serializationFormat &&
         first.enableProfileSupport == second.enableProfileSupport;
}

std::optional<std::string> FindUnreadContainer(const DataContainerConfiguration& original,
                                               const DataConfigNode& changed) {
  const auto found = changed.FindDataContainer(original.key);
  if (!found) {
    return fmt::format("the container '{}' is gone", original.key);
  }
  if (found->uniqueDataIdentifier != original.uniqueDataIdentifier) {
    return fmt::format("the container '{}' would be stored as '{}' in place of '{}'", original.key,
                       found->uniqueDataIdentifier, original.uniqueDataIdentifier);
  }
  const DataContainerDefinition current = original.CurrentDataContainerDefinition();
  if (std::ranges::none_of(found->dataContainerDefinitionHistory,
                           [&](const auto& kept) { return IsSameStorage(kept, current); })) {
    return fmt::format("the container '{}' would no longer read its stored form", original.key);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindUnreadStorage(const DataConfigNode& original,
                                             const DataConfigNode& changed) {
  for (const auto& container : original.GetAllDataContainers()) {
    if (auto unread = FindUnreadContainer(*container, changed)) {
      return unread;
    }
  }
  for (const ProfileDefinition& profile : original.profiles) {
    const bool kept = std::ranges::any_of(changed.profiles, [&](const ProfileDefinition& other) {
      return other.key == profile.key && other.uniqueIdentifier == profile.uniqueIdentifier;
    });
    if (!kept) {
      return fmt::format("the profile '{}' would no longer read its stored rows", profile.key);
    }
  }
  return std::nullopt;
}

}  // namespace gb::Vorlen::Data
