#pragma once

#include <cstdint>
#include <optional>

#include "data/configuration/data_container_configuration.h"
#include "data/containers/readonly_data_container.h"
#include "data/properties/property_data.h"
#include "data/providers/data_provider.h"
#include "platform/database/store_failure.h"

namespace gb::Vorlen::Data {

class DataContainer;

/// The error is empty on success.
using SaveCallback = std::function<void(bool success, const std::string& error)>;

/// The two sides of one profile's data.
struct ConflictingDataContainers {
  std::shared_ptr<DataContainer> currentDataContainer;
  std::shared_ptr<DataContainer> alternativeDataContainer;
};

/// By profile identifier.
using ContainerConflicts = OrderedMap<std::string, ConflictingDataContainers>;

using platform::StoreFailure;

struct LoadedData {
  PropertyDataMap records;
  /// Set when not everything could be read. Nothing has been logged or dumped yet.
  std::optional<StoreFailure> unreadable;
  /// Some text was written in another form than the configured one, which the next write uses.
  bool inOtherForm = false;

  bool HasData() const { return !unreadable && !records.empty(); }
};

/// Turns the properties of one container into its provider's texts, and back. Main thread only.
///
/// A write that is serialized on a thread can be overtaken by a later write or a clear. What it
/// would then bring back is left out, and it answers as the write that overtook it did.
class DataContainer : public IReadonlyDataContainer,
                      public virtual Trackable,
                      public std::enable_shared_from_this<DataContainer> {
 public:
  static constexpr const char* kProviderSaveError = "Save failed becase of provider error.";

  /// Read a stored text in the form it was written in, whatever form is configured. Both throw
  /// when the text is unreadable, or a record in it is null or has no value.
  static PropertyRecord DeserializeRecord(const std::string& text);
  static PropertyDataMap DeserializeMap(const std::string& text);

  /// The provider's conflict, with a container around each side.
  Event<const ContainerConflicts&, const ConflictChoices&> DataConflict;

  /// Creates the provider that the definition names. A container whose set-up failed has no
  /// provider and is not available; nothing else may be asked of it.
  void SetupProvider(const std::string& uniqueDataIdentifier, const std::string& profileIdentifier,
                     const DataContainerDefinition& definition);
  /// Gives the provider a new formatter of that type.
  void SetupProvider(std::shared_ptr<IDataProvider> provider, const std::string& formatterTypeName,
                     SerializationFormat format);

  const std::shared_ptr<IDataProvider>& Provider() const { return provider_; }
  bool IsAvailable() const { return provider_ && provider_->IsAvailable(); }
  bool IsInitialized() const override { return provider_ && provider_->IsInitialized(); }
  void Initialize(ResultCallback callback) override { Initialize(true, std::move(callback)); }
  void Initialize(bool readOnly, ResultCallback callback);

  /// Lets binary writes that are not `synchronous` finish on a later frame.
  void SetSerializeOnThread(bool allowed) { serializeOnThread_ = allowed; }

  virtual LoadedData TryLoadAll() = 0;
  /// Null when the key is missing or unreadable.
  virtual PropertyRecord TryLoad(const std::string& key) = 0;
  /// The loaded text that holds the key's record.
  virtual std::string StoredText(const std::string& key) const = 0;
  /// Logs the failure, and dumps its unreadable text into the folder "DataContainerDump", unless a
  /// dump of this kind of container holds that text already.
  void SignalSerialziationError(const StoreFailure& unreadable);
  /// The dump that holds the last unreadable text, or empty.
  const std::string& DumpPath() const { return dumpPath_; }
  /// Whether the device's store holds an earlier text of this container's rows that can be read,
  /// such as an older row kept when its table was made again.
  virtual bool HasReadableEarlierCopy() const { return false; }

  /// Replaces all that is stored.
  virtual void SaveAll(PropertyDataMap data, bool synchronous, SaveCallback callback) = 0;
  virtual void SaveProperties(PropertyDataMap data, bool synchronous, SaveCallback callback) = 0;
  virtual void SaveProperty(const PropertyRecord& record, bool synchronous, SaveCallback callback);
  /// Deletes nothing unless every key is stored.
  virtual void DeleteProperties(const std::vector<std::string>& keys, bool synchronous,
                                ResultCallback callback) = 0;
  void DeleteProperty(const std::string& key, bool synchronous, ResultCallback callback) {
    DeleteProperties({key}, synchronous, std::move(callback));
  }
  void DeleteAll(ResultCallback callback);
  /// Starts empty, and leaves every stored row where it is.
  void ForgetAll(ResultCallback callback);
  void ClearProfileData(const std::string& profileIdentifier, ResultCallback callback);

  /// Makes every write that is still being serialized fail instead of being stored.
  void AbandonPendingWrites();

 protected:
  /// Numbers the writes in the order in which they took their values.
  using WriteNumber = std::uint64_t;
  using SerializedCallback = std::function<void(bool success, std::string textOrError)>;

  virtual const char* ClassName() const = 0;
  /// Keeps the formatter if it is of the container's kind, and reports it if not.
  virtual bool AdoptFormatter(const Any& formatter, const std::string& typeName) = 0;
  /// Forgets whatever a later write could bring back.
  virtual void ForgetData() = 0;

  WriteNumber BeginWrite() { return ++lastWrite_; }
  /// Answers the callback if all the data was replaced after that write began.
  bool AnswerIfOvertaken(WriteNumber write, const SaveCallback& callback) const;
  /// Notes that the write replaces all the data, and gives the callback for the provider.
  ResultCallback StoreWhole(WriteNumber write, SaveCallback callback);
  static ResultCallback ToProviderCallback(SaveCallback callback);
  static SaveCallback DropError(ResultCallback callback);

  /// `T` is `PropertyData` or `PropertyDataMap`. The values are taken before this returns.
  template <class T>
  void TrySerialize(const T& object, bool synchronous, SerializedCallback callback);

 private:
  std::shared_ptr<ISmartProperty> ReadProperty(const std::string& key) override;
  void DumpInvalidData(const std::string& data);
  void ProviderOnDataUpdateConflict(const ProviderConflicts& conflicts,
                                    const ConflictChoices& choices);
  std::shared_ptr<DataContainer> CreateDataContainer(std::shared_ptr<IDataProvider> provider) const;

  std::shared_ptr<IDataProvider> provider_;
  std::string formatterTypeName_;
  std::string dumpPath_;
  bool serializeOnThread_ = false;
  WriteNumber lastWrite_ = 0;
  WriteNumber lastWholeWrite_ = 0;
  bool lastWholeWriteFailed_ = false;
};

}  // namespace gb::Vorlen::Data
