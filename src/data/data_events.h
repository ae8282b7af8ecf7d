#pragma once

#include <memory>
#include <string>

#include "base/callback.h"
#include "base/event.h"

// The events of the data service, grouped by the part of it that raises them.
namespace gb::Vorlen::Data {

class DataConflict;
class DataConflictResolutionStatus;
class IReadonlyDataContainer;

/// Carries the key of a container or of a property.
using KeyEvent = Event<const std::string&>;

struct ContainerEvents {
  KeyEvent WillInitializeContainer;
  KeyEvent ContainerInitializationSucceeded;
  KeyEvent ContainerInitializationFailed;
  /// The container's stored data could not be read.
  KeyEvent DataFormatError;
};

struct SaveEvents {
  KeyEvent WillSaveContainer;
  KeyEvent SavingContainerSucceeded;
  KeyEvent SavingContainerFailed;
  KeyEvent WillSaveProperty;
  KeyEvent SavingPropertySucceeded;
  KeyEvent SavingPropertyFailed;
  /// Carries a message.
  Event<const std::string&> DataSaveError;
};

/// One container's conflict, for applications that have a single profile.
struct LegacyDataConflict {
  std::string containerKey;
  std::shared_ptr<IReadonlyDataContainer> current;
  std::shared_ptr<IReadonlyDataContainer> alternative;
  Action useCurrent;
  Action useAlternative;
};

struct ConflictEvents {
  /// The application must answer, now or later.
  Event<const std::shared_ptr<Data::DataConflict>&> DataConflict;
  Event<const DataConflictResolutionStatus&> DataConflictResolutionFinished;
  Event<const LegacyDataConflict&> DataConflictLegacy;
};

}  // namespace gb::Vorlen::Data
