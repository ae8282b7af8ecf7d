/*
 * Builds the default data container settings, finds containers by key and describes the
 * configuration types field by field. A new node starts with one local container, which is also
 * the default, and a separate internal one. `GetAllDataContainers` joins the internal, configured
 * and generated containers without null entries, and `FindDataContainer` searches that list.
 * `UpgradeVersion` renews provider type names that are known only as former names.
 */
#include "data/configuration/data_config_node.h"

#include "data/containers/container_formatters.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::Data {
namespace {

DataContainerConfiguration DefaultLocalContainer() {
  return {.key = "Local",
          .uniqueDataIdentifier = "0",
          .dataContainerDefinitionHistory = {DataContainerDefinition::Default()}};
}

DataContainerConfiguration DefaultInternalContainer() {
  DataContainerDefinition definition = DataContainerDefinition::Default();
  definition.formatterTypeName = DictionaryContainerFormatter::kTypeName;
  definition.serializationFormat = SerializationFormat::Json;
  definition.enableProfileSupport = false;
  return {.key = "Internal",
          .uniqueDataIdentifier = "-1",
          .savingMode = SavingMode::ManualOnly,
          .serializeOnThread = false,
          .dataContainerDefinitionHistory = {definition}};
}

bool UpgradeTypeName(std::string& typeName) {
  const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(typeName);
  // An unknown name has nothing to become, and one that still resolves directly is current; both
  // stay as they are. If a type once called A is now B, "A" becomes "B" and the result is true,
  // while "B" gives false.
  if (type == nullptr || ReflectionUtility::GetType(typeName) != nullptr) {
    return false;
  }
  typeName = type->fullName;
  return true;
}

}  // namespace

DataConfigNode::DataConfigNode()
    : dataContainers{std::make_shared<DataContainerConfiguration>(DefaultLocalContainer())},
      internalDataContainer(
          std::make_shared<DataContainerConfiguration>(DefaultInternalContainer())) {
  // Both keys are read from the container just made, so they cannot drift from the key set in
  // `DefaultLocalContainer`.
  defaultDataContainerKey = dataContainers.front()->key;
  defaultLocalDataContainerKey = defaultDataContainerKey;
}

// True means that a name was changed, not merely that the version was old.
bool DataConfigNode::UpgradeVersion() {
  if (version > 0) {
    return false;
  }
  bool changed = false;
  for (const ContainerPointer& container : dataContainers) {
    for (DataContainerDefinition& definition : container->dataContainerDefinitionHistory) {
      // `|=` runs the call every time. A short-circuiting `||` with `changed` on the left would
      // stop upgrading after the first renamed type.
      changed |= UpgradeTypeName(definition.providerTypeName);
    }
  }
  return changed;
}

std::vector<DataConfigNode::ContainerPointer> DataConfigNode::GetAllDataContainers() const {
  // The order settles duplicate keys, since the search takes the first match: internal before
  // configured, configured before generated.
  std::vector<ContainerPointer> all{internalDataContainer};
  all.insert(all.end(), dataContainers.begin(), dataContainers.end());
  all.insert(all.end(), generatedDataContainers.begin(), generatedDataContainers.end());
  // Callers may use each pointer without a null check. The list is a copy, but the containers in
  // it are shared with the node.
  std::erase(all, nullptr);
  return all;
}

DataConfigNode::ContainerPointer DataConfigNode::FindDataContainer(
    const std::string& containerKey) const {
  for (const ContainerPointer& container : GetAllDataContainers()) {
    if (container->key == containerKey) {
      return container;
    }
  }
  return nullptr;
}

// The general and cloud defaults give properties even without definitions; other containers need
// some of their own. Being the local default is not enough: if the general default is "Main", a
// "Local" container without definitions gives none.
bool DataConfigNode::GivesProperties(const DataContainerConfiguration& container) const {
  return container.key == defaultDataContainerKey ||
         container.key == defaultCloudDataContainerKey ||
         !container.propertiesDefinitions.empty() ||
         !container.generatedPropertiesDefinitions.empty();
}

void DataConfigNode::Describe(TypeBuilder<DataConfigNode>& type) {
  using Self = DataConfigNode;
  type.Name("Vorlen.Data.Configuration.DataConfigNode", "Data")
      .FormerlyKnownAs("Vorlen.Data.Config.DataConfigNode");
  // The names are strings apart from the member pointers, so renaming a C++ member leaves the
  // described name as it was.
  type.Field("version", &Self::version)
      .Field("allowClear", &Self::allowClear)
      .Field("defaultDataContainerKey", &Self::defaultDataContainerKey)
      .Field("defaultLocalDataContainerKey", &Self::defaultLocalDataContainerKey)
      .Field("defaultCloudDataContainerKey", &Self::defaultCloudDataContainerKey)
      .Field("dataContainers", &Self::dataContainers)
      .Field("generatedDataContainers", &Self::generatedDataContainers)
      .Field("internalDataContainer", &Self::internalDataContainer)
      .Field("reinitializeCoreOnProfileSwitch", &Self::reinitializeCoreOnProfileSwitch)
      .Field("profiles", &Self::profiles)
      .Field("saveAllDataOnDeinitialization", &Self::saveAllDataOnDeinitialization)
      .Field("formerTypeNameDefinitions", &Self::formerTypeNameDefinitions)
      .Field("saveRequestBatcherTypeName", &Self::saveRequestBatcherTypeName);
}

void FormerTypeNameDefinition::Describe(TypeBuilder<FormerTypeNameDefinition>& type) {
  type.Field("typeName", &FormerTypeNameDefinition::typeName)
      .Field("formerTypeName", &FormerTypeNameDefinition::formerTypeName);
}

void ProfileDefinition::Describe(TypeBuilder<ProfileDefinition>& type) {
  type.Field("key", &ProfileDefinition::key)
      .Field("uniqueIdentifier", &ProfileDefinition::uniqueIdentifier);
}

}  // namespace gb::Vorlen::Data
