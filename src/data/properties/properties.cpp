/*
 * Keeps one shared record for each property key and decides which container the property belongs
 * to. Requests find or create a record, while loaded data is checked with Accepts and then merged
 * by SetPropertyData. Whenever a property's container differs from the one that holds its stored
 * data, the difference is noted in movedProperties_. Those notes stay until ForgetMoves is told
 * which of them have been saved.
 */
#include "data/properties/properties.h"

#include <algorithm>

#include "data/configuration/data_config_node.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::Data {

std::shared_ptr<ISmartProperty> Properties::GetProperty(const std::string& key,
                                                        const std::string& containerKey,
                                                        const PropertyFactory& create) {
  // The first request decides type and default value: for a known key the factory is not called,
  // so a later default has no effect.
  if (const PropertyRecord record = GetPropertyData(key)) {
    ApplyRequestedContainer(record, containerKey);
    return record->property;
  }
  const std::optional<Pin> pin = TryGetPropertyConfig(key);
  // A new value is already in the newest form, so its version is the number of configured
  // converters: 3 with three converters, 0 without a definition.
  const auto version = static_cast<std::uint32_t>(pin ? pin->definition->converters.size() : 0);
  return Create(key, ChooseContainer(key, containerKey, pin), version, create);
}

std::shared_ptr<ISmartProperty> Properties::GetTemporaryProperty(const std::string& key,
                                                                 const PropertyFactory& create) {
  // A known key gives back its property unchanged, so one that already belongs to a container does
  // not become temporary by this call.
  const PropertyRecord record = GetPropertyData(key);
  return record ? record->property : Create(key, "", 0, create);
}

std::string Properties::ChooseContainer(const std::string& key, const std::string& requestedKey,
                                        const std::optional<Pin>& pin) const {
  // The configuration wins over the caller. A request for A on a key configured under B warns and
  // gives B, while an empty request gives B without a warning.
  if (pin) {
    if (!requestedKey.empty() && requestedKey != pin->containerKey) {
      Log::WarningFormat(
          "Trying to get property '{0}' from container '{1}', but it is configured in Data Config "
          "with container '{2}'. Container '{2}' will be used for this property.",
          key, requestedKey, pin->containerKey);
    }
    return pin->containerKey;
  }
  if (dataConfigNode_ && dataConfigNode_->FindDataContainer(requestedKey)) {
    return requestedKey;
  }
  Log::ErrorFormat(
      "Attempting to GetProperty '{0}' from data container '{1}', but '{1}' is not valid data "
      "container. Property will not be saved.",
      key, requestedKey);
  // The empty key does not prevent creation: the caller still gets a usable property, which
  // belongs to no container.
  return {};
}

std::shared_ptr<ISmartProperty> Properties::Create(const std::string& key,
                                                   const std::string& containerKey,
                                                   std::uint32_t version,
                                                   const PropertyFactory& create) {
  std::shared_ptr<ISmartProperty> holder = create();
  // Without a holder nothing is recorded or raised, so the next request for the key tries the
  // factory again.
  if (!holder) {
    return nullptr;
  }
  Log::InfoFormat(
      "Create Property data '{0}' with default value '{1}', Data Container '{2}', version '{3}'",
      key, holder->ToString(), containerKey, version);
  // The requested and the loading container start out equal, so a new property does not count as
  // moved.
  const auto record = std::make_shared<PropertyData>(
      PropertyData{holder, version, key, containerKey, containerKey});
  // Added before the event, so that a listener that looks up the key finds the record.
  records_.Add(key, record);
  PropertyCreated.Raise(record);
  return holder;
}

void Properties::ApplyRequestedContainer(const PropertyRecord& record,
                                         const std::string& containerKey) {
  if (record->requestDataContainerKey == containerKey) {
    return;
  }
  // The first named container stays. Only a property that had none so far, such as a temporary or
  // a merely loaded one, takes over the new request.
  if (!record->requestDataContainerKey.empty()) {
    Log::ErrorFormat(
        "You are trying to access property '{0}' from two different data containers: '{1}' and "
        "'{2}'. This is not supported. Call either GetProperty or GetTemporaryProperty for one "
        "property key.",
        record->key, record->CurrentDataContainerKey(), containerKey);
    return;
  }
  record->requestDataContainerKey = containerKey;
  const std::string& loadingKey = record->loadingDataContainerKey;
  // Data loaded from A and now requested in B is noted as a move out of A. With no loading
  // container there is nothing stored to move.
  if (!loadingKey.empty() && loadingKey != containerKey) {
    Log::InfoFormat(
        "Changing container for property '{0}' from '{1}' to '{2}' based on request change.",
        record->key, loadingKey, containerKey);
    NoteMove({record, loadingKey});
  }
}

PropertyRecord Properties::GetPropertyData(const std::string& key) const {
  const PropertyRecord* record = records_.Find(key);
  return record != nullptr ? *record : nullptr;
}

PropertyRecords Properties::RecordsOf(const std::string& containerKey) const {
  PropertyRecords records;
  for (const auto& [key, record] : records_) {
    if (record->CurrentDataContainerKey() == containerKey) {
      records.push_back(record);
    }
  }
  return records;
}

bool Properties::RemoveProperty(const std::string& key) {
  // This copy of the shared pointer keeps the record alive after it leaves the registry, so
  // listeners of PropertyRemoved can still read it.
  const PropertyRecord record = GetPropertyData(key);
  if (!record) {
    return false;
  }
  records_.Remove(key);
  PropertyRemoved.Raise(record);
  return true;
}

// Call this before SetPropertyData, which copies the value without comparing types. An
// unregistered key takes any type, but a loaded record without a property is refused.
bool Properties::Accepts(const PropertyData& loaded) const {
  const PropertyRecord registered = GetPropertyData(loaded.key);
  return loaded.property &&
         (!registered || &registered->property->ValueType() == &loaded.property->ValueType());
}

void Properties::SetPropertyData(const PropertyRecord& loaded,
                                 const std::string& storedInContainerKey) {
  // Add keeps a record that is already there, so the lookup that follows yields either the loaded
  // record itself or the older one, which then takes over the loaded data.
  const bool isNew = records_.Add(loaded->key, loaded);
  const PropertyRecord registered = GetPropertyData(loaded->key);
  registered->loadingDataContainerKey = loaded->loadingDataContainerKey;
  // The stored place may differ from where the property belongs, for example stored in A but
  // requested in B. The move is noted with A as its source.
  if (registered->CurrentDataContainerKey() != storedInContainerKey) {
    NoteMove({registered, storedInContainerKey});
  }
  if (!isNew) {
    // The value goes into the existing object, so that code already holding the property sees the
    // loaded data. It comes last, when container and move are settled.
    registered->property->SetUntypedValue(loaded->property->UntypedValue());
  }
}

std::optional<Properties::Pin> Properties::TryGetPropertyConfig(const std::string& key) const {
  if (!dataConfigNode_) {
    return std::nullopt;
  }
  // The first container in configuration order that defines the key wins.
  for (const auto& container : dataConfigNode_->GetAllDataContainers()) {
    if (const PropertyDefinition* definition = container->FindPropertyDefinition(key)) {
      return Pin{container->key, definition};
    }
  }
  return std::nullopt;
}

void Properties::MoveProperties(const std::string& sourceKey, const std::string& destinationKey) {
  // RecordsOf returns its own list, so changing the records' container does not disturb the loop.
  for (const PropertyRecord& record : RecordsOf(sourceKey)) {
    record->requestDataContainerKey = destinationKey;
    NoteMove({record, sourceKey});
  }
}

void Properties::NoteMove(PropertyMove move) {
  // The same record and source are listed once, however often a request or load reports them.
  if (std::ranges::find(movedProperties_, move) == movedProperties_.end()) {
    movedProperties_.push_back(std::move(move));
  }
}

bool Properties::WasPropertyMovedToOrFromContainer(const std::string& containerKey) const {
  return std::ranges::any_of(movedProperties_,
                             [&](const PropertyMove& move) { return move.Involves(containerKey); });
}

// Takes the saved moves instead of clearing the list. If a save covered two moves and a third was
// noted meanwhile, the third stays for the next save.
void Properties::ForgetMoves(const std::vector<PropertyMove>& savedMoves) {
  for (const PropertyMove& move : savedMoves) {
    std::erase(movedProperties_, move);
  }
}

}  // namespace gb::Vorlen::Data
