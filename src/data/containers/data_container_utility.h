#pragma once

#include "data/containers/data_container.h"

/// Containers outside a controller.
namespace gb::Vorlen::Data::DataContainerUtility {

using DataContainers = std::vector<std::shared_ptr<DataContainer>>;

/// The kind of container that goes with the formatter, not yet set up; null if there is none.
std::shared_ptr<DataContainer> CreateDataContainer(const std::string& formatterTypeName);

/// A container over the given provider, in the stored form of the configured container with that
/// key. It is not initialized. Null, and logged, when it cannot be made.
std::shared_ptr<IReadonlyDataContainer> CreateAndSetupDataContainer(
    const std::string& dataContainerKey, std::shared_ptr<IDataProvider> provider);

DataContainers SelectUninitializedDataContainers(const ContainerConflicts& conflicts);

/// Skips null entries, and stops at the first failure.
void InitializeContainersSequentially(DataContainers containers, bool readOnly,
                                      ResultCallback callback);

}  // namespace gb::Vorlen::Data::DataContainerUtility
