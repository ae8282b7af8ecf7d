/*
 * Picks the kind of container that fits a formatter type, and builds or initializes containers for
 * callers that have no controller. The formatter type alone decides the kind, so a new kind of
 * container needs a branch in CreateDataContainer. The last two functions fit together for a
 * conflict: one selects the containers that still have to be initialized, the other initializes
 * such a list.
 */
#include "data/containers/data_container_utility.h"

#include "data/configuration/data_config_node.h"
#include "data/containers/dictionary_data_container.h"
#include "data/containers/string_serialized_data_container.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::Data::DataContainerUtility {

std::shared_ptr<DataContainer> CreateDataContainer(const std::string& formatterTypeName) {
  const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(formatterTypeName);
  if (type == nullptr) {
    Log::Error("Invalid formatter type.");
    return nullptr;
  }
  if (type->InheritsOrImplements(TypeOf<StringContainerToDictionaryProviderFormatter>())) {
    return std::make_shared<StringSerializedDataContainer>();
  }
  if (type->InheritsOrImplements(TypeOf<DictionaryContainerFormatter>())) {
    return std::make_shared<DictionaryDataContainer>();
  }
  // The type is known but derives from neither formatter. Nothing is logged here, so each caller
  // reports the null itself.
  return nullptr;
}

std::shared_ptr<IReadonlyDataContainer> CreateAndSetupDataContainer(
    const std::string& dataContainerKey, std::shared_ptr<IDataProvider> provider) {
  const auto node =
      Core::Config().GetDeserializedPropertyTree<DataConfigNode>(DataConfigNode::kKey);
  const auto configuration = node->FindDataContainer(dataContainerKey);
  if (!configuration) {
    Log::ErrorFormat("Data Container Config with key '{0}' not found.", dataContainerKey);
    return nullptr;
  }
  const DataContainerDefinition definition = configuration->CurrentDataContainerDefinition();
  const auto container = CreateDataContainer(definition.formatterTypeName);
  if (!container) {
    Log::Error("Could not create data container from provided config.");
    return nullptr;
  }
  // Only the formatter and the format come from the definition; its provider type is not used,
  // because the caller brings the provider.
  container->SetupProvider(std::move(provider), definition.formatterTypeName,
                           definition.serializationFormat);
  return container;
}

DataContainers SelectUninitializedDataContainers(const ContainerConflicts& conflicts) {
  DataContainers containers;
  for (const auto& [profileIdentifier, pair] : conflicts) {
    for (const auto& container : {pair.alternativeDataContainer, pair.currentDataContainer}) {
      // A side is null when DataContainer::CreateDataContainer could not make it. Within a profile
      // the alternative side comes before the current one.
      if (container && !container->IsInitialized()) {
        containers.push_back(container);
      }
    }
  }
  return containers;
}

void InitializeContainersSequentially(DataContainers containers, bool readOnly,
                                      ResultCallback callback) {
  // The step below calls through the pointer, so null entries have to go first.
  std::erase(containers, nullptr);
  const auto initialize = [readOnly](const auto& container, ResultCallback next) {
    container->Initialize(readOnly, std::move(next));
  };
  ForEachInSequence(std::move(containers), initialize, std::move(callback));
}

}  // namespace gb::Vorlen::Data::DataContainerUtility
