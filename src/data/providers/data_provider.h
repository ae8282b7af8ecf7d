#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/event.h"
#include "base/ordered_map.h"
#include "data/async_steps.h"
#include "data/providers/serialization_format.h"
#include "framework/types/type.h"
#include "platform/database/store_failure.h"

namespace gb::Vorlen::Data {

class IDataProvider;

using IsEmptyCallback = std::function<void(bool success, bool isEmpty)>;

/// The two sides of one profile's data.
struct ConflictingDataProviders {
  std::shared_ptr<IDataProvider> currentDataProvider;
  std::shared_ptr<IDataProvider> alternativeDataProvider;
};

/// By profile identifier.
using ProviderConflicts = OrderedMap<std::string, ConflictingDataProviders>;

/// The answers to a conflict, of which exactly one is to be given.
struct ConflictChoices {
  Action useCurrent;
  Action useAlternative;
  Action resolutionFailed;
};

/// The storage behind one data container. It is created by type name and given its identifiers,
/// format and formatter before it is initialized. Main thread only.
///
/// A provider that keeps the data in two places reports a difference by raising
/// `WillCheckDataConflict`, `DataUpdateConflict` and `DataConflictChecked` in that order, and
/// `DataConflictResolutionFinished` once when it has carried out the answer.
class IDataProvider : public virtual Trackable {
 public:
  /// All the data was changed from outside.
  Event<> DataUpdated;
  /// The data of the property with this key was changed from outside.
  Event<const std::string&> PropertyDataUpdated;
  Event<> WillCheckDataConflict;
  Event<> DataConflictChecked;
  Event<const ProviderConflicts&, const ConflictChoices&> DataUpdateConflict;
  /// Whether the framework has to restart, and the error, which is empty on success.
  Event<bool, const std::string&> DataConflictResolutionFinished;

  virtual bool IsInitialized() const = 0;
  /// Whether the provider can work on this device at all.
  virtual bool IsAvailable() const = 0;

  virtual Any FormatterObject() const = 0;
  virtual void SetFormatterObject(const Any& formatter) = 0;

  /// Tells this container's data from that of the others.
  const std::string& DataIdentifier() const { return dataIdentifier_; }
  void SetDataIdentifier(std::string identifier) { dataIdentifier_ = std::move(identifier); }
  /// Empty for the default profile, and where profiles are not supported.
  const std::string& ProfileIdentifier() const { return profileIdentifier_; }
  void SetProfileIdentifier(std::string identifier) { profileIdentifier_ = std::move(identifier); }
  SerializationFormat Format() const { return format_; }
  void SetFormat(SerializationFormat format) { format_ = format; }

  virtual void Initialize(bool readOnly, ResultCallback callback) = 0;
  virtual void Deinitialize() = 0;

  virtual void IsProfileEmpty(const std::string& profileIdentifier, IsEmptyCallback callback) = 0;
  virtual void DeleteProfileData(const std::string& profileIdentifier, ResultCallback callback) = 0;

  // Loading fills the formatter from the store, and saving writes what the formatter holds.
  /// Fails, leaving the formatter as it was, when the store cannot tell which keys the data has.
  virtual platform::StoreResult<> LoadAll() = 0;
  virtual void Load(const std::string& key) = 0;
  virtual void CanSave(ResultCallback callback) = 0;
  virtual void SaveAll(ResultCallback callback) = 0;
  virtual void SaveProperties(const std::vector<std::string>& keys, ResultCallback callback) = 0;
  void SaveProperty(const std::string& key, ResultCallback callback) {
    SaveProperties({key}, std::move(callback));
  }
  virtual void DeleteAll(ResultCallback callback) = 0;
  /// Empties the data but deletes no row of the store: what the data's rows are may not be
  /// trusted, and any of them may belong to others.
  virtual void ForgetAll(ResultCallback callback) = 0;

 private:
  std::string dataIdentifier_;
  std::string profileIdentifier_;
  SerializationFormat format_ = SerializationFormat::Binary;
};

}  // namespace gb::Vorlen::Data
