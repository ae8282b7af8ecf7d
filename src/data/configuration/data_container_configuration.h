#pragma once

#include <string>
#include <vector>

#include "data/providers/serialization_format.h"

namespace gb::Vorlen::Data {

enum class SavingMode {
  /// Saved on pause and on quit.
  Minimal = 0,
  /// The same, and each property whenever it is created or changed.
  Aggresive = 1,
  ManualOnly = 2,
};

void Describe(TypeBuilder<SavingMode>& type);

/// Where and how a container is stored.
struct DataContainerDefinition {
  std::string providerTypeName;
  /// Also decides the class of the container.
  std::string formatterTypeName;
  SerializationFormat serializationFormat = SerializationFormat::Binary;
  bool enableProfileSupport = true;

  /// One binary text in the device's key-value store.
  static DataContainerDefinition Default();
  static void Describe(TypeBuilder<DataContainerDefinition>& type);
};

/// Pins a property to the container that lists it.
struct PropertyDefinition {
  std::string key;
  /// Type names, oldest first. Their number is the property's current format version.
  std::vector<std::string> converters;

  static void Describe(TypeBuilder<PropertyDefinition>& type);
};

struct GeneratedPropertiesDefinition {
  std::string generatorId;
  std::vector<PropertyDefinition> propertiesDefinitions;

  static void Describe(TypeBuilder<GeneratedPropertiesDefinition>& type);
};

struct DataContainerConfiguration {
  std::string key;
  bool initializeAutomatically = true;
  /// Part of the container's storage keys.
  std::string uniqueDataIdentifier;
  SavingMode savingMode = SavingMode::Minimal;
  bool enableSaveBatching = false;
  /// In seconds.
  float saveBatchingDuration = 0.0333f;
  bool serializeOnThread = true;
  /// Both sides of a conflict are made readable before the application hears of it.
  bool initializeConflictingContainers = false;
  std::vector<PropertyDefinition> propertiesDefinitions;
  std::vector<GeneratedPropertiesDefinition> generatedPropertiesDefinitions;
  /// Oldest first. The last is the current one; data is migrated from the others.
  std::vector<DataContainerDefinition> dataContainerDefinitionHistory;

  /// An empty definition when there is no history.
  DataContainerDefinition CurrentDataContainerDefinition() const;
  /// Null unless the property is pinned here.
  const PropertyDefinition* FindPropertyDefinition(const std::string& propertyKey) const;

  static void Describe(TypeBuilder<DataContainerConfiguration>& type);
};

struct GeneratedDataContainerConfiguration : DataContainerConfiguration {
  std::string generatorId;

  static void Describe(TypeBuilder<GeneratedDataContainerConfiguration>& type);
};

}  // namespace gb::Vorlen::Data
