#pragma once

#include <optional>

#include "base/event.h"
#include "data/properties/property_data.h"
#include "data/properties/typed_property.h"

namespace gb::Vorlen::Data {

class DataConfigNode;
struct PropertyDefinition;

/// A change of container that has not been saved yet.
struct PropertyMove {
  PropertyRecord record;
  /// The container whose stored data still has the property.
  std::string sourceKey;

  const std::string& DestinationKey() const { return record->CurrentDataContainerKey(); }
  bool Involves(const std::string& containerKey) const {
    return sourceKey == containerKey || DestinationKey() == containerKey;
  }
  bool operator==(const PropertyMove&) const = default;
};

/// All the properties of one data service. A key leads to the same record and the same holder for
/// as long as the record lives.
class Properties {
 public:
  struct Pin {
    std::string containerKey;
    const PropertyDefinition* definition;
  };

  /// Not raised for a record that is loaded.
  Event<const PropertyRecord&> PropertyCreated;
  Event<const PropertyRecord&> PropertyRemoved;

  void Initialize(std::shared_ptr<const DataConfigNode> node) { dataConfigNode_ = std::move(node); }

  /// Finds or creates the property. One that was loaded from another container moves to this one.
  std::shared_ptr<ISmartProperty> GetProperty(const std::string& key,
                                              const std::string& containerKey,
                                              const PropertyFactory& create);
  /// Finds the property, or creates one that belongs to no container and is never saved.
  std::shared_ptr<ISmartProperty> GetTemporaryProperty(const std::string& key,
                                                       const PropertyFactory& create);

  /// Null for an unknown key.
  PropertyRecord GetPropertyData(const std::string& key) const;
  PropertyRecords RecordsOf(const std::string& containerKey) const;
  bool RemoveProperty(const std::string& key);

  /// Whether `SetPropertyData` can take the record: a registered holder must be of its type.
  bool Accepts(const PropertyData& loaded) const;
  /// Registers a record loaded from that container. If its key is taken, only its value is used.
  void SetPropertyData(const PropertyRecord& loaded, const std::string& storedInContainerKey);

  /// The first container that pins the key.
  std::optional<Pin> TryGetPropertyConfig(const std::string& key) const;

  void MoveProperties(const std::string& sourceKey, const std::string& destinationKey);
  const std::vector<PropertyMove>& MovedProperties() const { return movedProperties_; }
  bool WasPropertyMovedToOrFromContainer(const std::string& containerKey) const;
  void ForgetMoves(const std::vector<PropertyMove>& savedMoves);

 private:
  std::string ChooseContainer(const std::string& key, const std::string& requestedKey,
                              const std::optional<Pin>& pin) const;
  std::shared_ptr<ISmartProperty> Create(const std::string& key, const std::string& containerKey,
                                         std::uint32_t version, const PropertyFactory& create);
  void ApplyRequestedContainer(const PropertyRecord& record, const std::string& containerKey);
  void NoteMove(PropertyMove move);

  std::shared_ptr<const DataConfigNode> dataConfigNode_;
  PropertyDataMap records_;
  std::vector<PropertyMove> movedProperties_;
};

}  // namespace gb::Vorlen::Data
