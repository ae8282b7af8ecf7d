#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/configuration/data_container_configuration.h"
#include "data/profiles/profiles.h"
#include "framework/config/config_node.h"

namespace gb::Vorlen::Data {

/// Lets data that names a type by an earlier name still be read.
struct FormerTypeNameDefinition {
  std::string typeName;
  std::string formerTypeName;

  static void Describe(TypeBuilder<FormerTypeNameDefinition>& type);
};

/// The node "data": which containers there are, and how they are stored and saved.
class DataConfigNode : public ConfigNode, public IVersionedConfigNode {
 public:
  using ContainerPointer = std::shared_ptr<DataContainerConfiguration>;

  static constexpr const char* kKey = "data";

  DataConfigNode();
  static void Describe(TypeBuilder<DataConfigNode>& type);

  std::string Key() const override { return kKey; }
  /// In a node of version 0, brings the providers' type names up to date.
  bool UpgradeVersion() override;

  /// The internal container first, then the ordinary ones, then the generated ones.
  std::vector<ContainerPointer> GetAllDataContainers() const;
  /// Null when no container has the key.
  ContainerPointer FindDataContainer(const std::string& containerKey) const;
  /// Whether this configuration gives the container properties: it is where properties go by
  /// default, or it pins some of its own.
  bool GivesProperties(const DataContainerConfiguration& container) const;

  int version = 1;
  bool allowClear = true;
  std::string defaultDataContainerKey;
  std::string defaultLocalDataContainerKey;
  std::string defaultCloudDataContainerKey;
  std::vector<ContainerPointer> dataContainers;
  std::vector<std::shared_ptr<GeneratedDataContainerConfiguration>> generatedDataContainers;
  /// Holds the framework's own values, whatever the profile.
  ContainerPointer internalDataContainer;
  bool reinitializeCoreOnProfileSwitch = true;
  std::vector<ProfileDefinition> profiles;
  bool saveAllDataOnDeinitialization = false;
  std::vector<FormerTypeNameDefinition> formerTypeNameDefinitions;
  std::string saveRequestBatcherTypeName = "TaskSaveRequestBatcher";
};

}  // namespace gb::Vorlen::Data
