#pragma once

#include <optional>

#include "cloud/providers/data_point_data_provider.h"
#include "data/providers/provider_keys_cache.h"

namespace gb::Vorlen::DataPoints {

/// A data point with a cache in the device's key-value store, laid out as `DevicePrefsDataProvider`
/// lays out its data.
///
/// Every save reaches the disk before the network, and succeeds once it has. The host is used only
/// while there is a network, `SaveToServer` is on and no conflict with it is open; otherwise the
/// provider is offline, which is no failure. Going online compares the two sides: the cache goes up
/// if the host has not moved since they last agreed, and a real difference is a data conflict.
/// Neither side ever replaces the other with data that cannot be read.
class CachedDataPointDataProvider final : public DataPointDataProvider {
 public:
  Event<> WillPersist;
  /// The host's side of a save: whether it was uploaded, and why not.
  Event<bool, const std::string&> PersistFinished;
  Event<bool> OfflineStateChanged;

  static void Describe(TypeBuilder<CachedDataPointDataProvider>& type) {
    type.Name("Vorlen.DataPoints.CachedDataPointDataProvider", "DataPoints")
        .Bases<DataPointDataProvider>();
  }

  /// Stored; a change takes effect at the next save or initialization.
  bool SaveToServer();
  void SetSaveToServer(bool saveToServer);

  bool IsOffline() const { return isOffline_; }
  /// Tells whether the provider is online afterwards.
  void GoOnline(ResultCallback callback);
  void GoOffline();
  /// Offline, so that the live properties are left alone.
  void Resume() override;

  /// Takes the other provider's data point and its data, all in one transaction or not at all.
  /// After that this provider refuses every write: what is in memory is the data that was given up.
  void OverrideCacheWithDataPointDataProviderContent(const DataPointDataProvider& provider,
                                                     ResultCallback callback);

  void CanSave(ResultCallback callback) override;
  void IsProfileEmpty(const std::string& profileIdentifier,
                      Data::IsEmptyCallback callback) override;
  void DeleteProfileData(const std::string& profileIdentifier, ResultCallback callback) override;
  bool ProfileMetaDataExists(const std::string& profileIdentifier) override;

 private:
  class Cache final : public Data::IProviderKeysCacheDataProvider {
   public:
    std::string GetString(const std::string& storeKey) override;
    void SetString(const std::string& storeKey, const std::string& value) override;
    void DeleteKey(const std::string& storeKey) override;
    bool HasKey(const std::string& storeKey) override;
    std::vector<std::string> KeysStartingWith(const std::string& prefix) override;
  };

  std::optional<std::vector<std::string>> GetAllDataKeys() override;
  std::string GetString(const std::string& storeKey) override;
  void SetString(const std::string& storeKey, const std::string& value) override;
  void DeleteKey(const std::string& storeKey) override;
  void SetProfileString(const std::string& key, const std::string& value) override;
  void DeleteProfileKey(const std::string& key) override;
  void SetAllData() override;
  void SetSelectedData(const std::vector<std::string>& keys) override;
  bool IsWritable() const { return IsInitialized() && !isOverwritten_; }

  void PersistAll(ResultCallback callback) override;
  void PersistOnline(Action callback);
  bool MayUpload();
  void UpdateDataPoint(const DataPointResponseData& data, DataPointCallback callback) override;
  void OnUpdateDataPoint(const DataPointResponseData& answer) override;

  void InitializeInternal(bool readOnly, InitializationCallback callback) override;
  void ForgetAgreementIfRowsAreMissing();
  bool ForgetDataPoint() override;
  /// Moves the account's alias from a data point that the device has left, once the new one holds
  /// the device's data, and then goes on. What is left to move is kept until it has been done.
  void TakeTheAccountAlong(Action then);
  std::string FormerDataPointKey() const;
  void OnInitializationFinished(bool result, int error) override;
  void UpdateData(ResponsePointer data, bool canApplyData, bool invokeDataUpdateEvent) override;
  bool CacheEquals(const PropertyTree& contents);
  /// The verdict on the cache as the data of that download, as if the host held it.
  DownloadVerdict JudgeCache(const DataPointResponseData& download);
  std::string RecentUploadsKey() const;
  static std::string Digest(const PropertyTree& contents);
  void UploadCache(ResponsePointer data, bool invokeDataUpdateEvent, ResultCallback callback);

  void StartCacheConflict(ResponsePointer data);
  void RaiseCacheConflict(ResponsePointer data);
  void FinishCacheConflict(bool coreRestartRequired, const std::string& error);
  void OverrideCache(const DataPointResponseData& data, ResultCallback callback);

  /// The plain keys of the cache; null while its key list is damaged.
  const std::vector<std::string>* CacheKeys();
  /// By store key; null while the cache's key list is damaged.
  std::optional<Data::TextMap> ReadCache();
  void WriteCache(const Data::TextMap& texts);
  /// Null while the cache's key list is damaged.
  std::shared_ptr<PropertyTree> TreeOfCache();

  Cache cache_;
  Data::ProviderKeysCache providerKeysCache_{*this, cache_};
  std::optional<bool> saveToServer_;
  bool isOffline_ = false;
  bool isResolvingCacheConflict_ = false;
  bool isOverwritten_ = false;
  /// They were changed at the start, when nothing can be saved yet.
  bool hasUnsavedParameters_ = false;
};

}  // namespace gb::Vorlen::DataPoints
