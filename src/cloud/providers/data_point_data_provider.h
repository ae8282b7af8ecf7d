#pragma once

#include "base/handle.h"
#include "cloud/data_points/data_point_response.h"
#include "cloud/data_points/download_verdict.h"
#include "cloud/providers/data_point_parameters.h"
#include "data/providers/dictionary_data_provider.h"

namespace gb::Vorlen::DataPoints {

class DataPointService;

/// Keeps one container's data, for one profile, in a data point on the game host. It downloads the
/// data point when it initializes, works on that copy, and uploads all of it at every save.
/// It must be owned by a `std::shared_ptr`.
class DataPointDataProvider : public Data::DictionaryDataProvider,
                              public std::enable_shared_from_this<DataPointDataProvider> {
 public:
  using InitializationCallback = std::function<void(bool success, int error)>;
  using ResponsePointer = std::shared_ptr<DataPointResponseData>;

  Event<bool, int> InitializationFinished;

  static void Describe(TypeBuilder<DataPointDataProvider>& type) {
    type.Name("Vorlen.DataPoints.DataPointDataProvider", "DataPoints").Bases<IDataProvider>();
  }

  /// A provider for the same container and that profile, on the given data point, whose data is
  /// to be shown or taken: it initializes only on a download that holds readable rows. One that an
  /// account's alias leads to must not carry other aliases without that one.
  std::shared_ptr<DataPointDataProvider> CreateAlternative(
      const std::string& profileIdentifier, const std::string& dataPointId,
      std::optional<AliasParameters> reachedThrough = std::nullopt) const;

  bool IsAvailable() const override { return true; }
  void Initialize(bool readOnly, ResultCallback callback) final;
  /// A request that comes while one is in progress joins it. A read-only provider uses a session of
  /// its own, and never authorizes.
  void InitializeWithError(bool readOnly, InitializationCallback callback);
  /// Drops the downloaded copy. Whoever waits for an initialization goes on waiting for the next.
  void Deinitialize() override;
  /// Undoes `Deinitialize`.
  virtual void Resume() { Initialize(false, nullptr); }
  int InitializationError() const { return initializationError_; }

  void CanSave(ResultCallback callback) override;
  void IsProfileEmpty(const std::string& profileIdentifier,
                      Data::IsEmptyCallback callback) override;
  void DeleteProfileData(const std::string& profileIdentifier, ResultCallback callback) override;
  virtual bool ProfileMetaDataExists(const std::string& profileIdentifier);

  std::string DataPointId() { return Parameters().DataPointId(); }
  /// Opens the provider on that data point instead of the one the device has stored.
  void SetDataPointId(std::string dataPointId);
  void SetForceUseCurrentSession(bool force) { forceUseCurrentSession_ = force; }
  /// Empty unless the data point needs one.
  const std::string& AccessToken() const { return accessToken_; }
  void SetAccessToken(std::string token) { accessToken_ = std::move(token); }
  /// The applied download, or null.
  const ResponsePointer& ResponseData() const { return dataPointResponse_; }

  /// Aborts every request of the game host's client.
  void AbortRequest();
  void OverrideAppId(ResultCallback callback);

  // Whoever starts a conflict calls these four in this order.
  void StartDataConflictCheck() { WillCheckDataConflict.Raise(); }
  void ResolveDataPointConflict(const Data::ProviderConflicts& conflicts,
                                const Data::ConflictChoices& choices);
  void FinishDataConflictCheck() { DataConflictChecked.Raise(); }
  void FinishDataConflictResolution(bool coreRestartRequired, const std::string& error);
  bool IsResolvingConflict() const { return isResolvingConflict_; }

 protected:
  /// The texts of a contents tree by store key, sorted.
  static Data::TextMap TextsOf(const PropertyTree& contents);
  void SetText(PropertyTree& contents, const std::string& storeKey, const std::string& text) const;
  /// The verdict on a download for this container and profile, its rows read as a container of
  /// this provider's kind would read them. Changes nothing.
  DownloadVerdict Judge(const DataPointResponseData& data,
                        const DownloadExpectation& expected = {}) const;
  /// For a stored data point that is surely gone: lets the provider go to a new one, which its
  /// data then fills, and the account after it. Tells whether it has let go of the old one.
  virtual bool ForgetDataPoint() { return false; }

  IDataPointParametersProvider& Parameters();
  /// Null when the framework has none.
  DataPointService* Service() const;
  bool UsesSeparateSession() const { return useSeparateSession_; }
  /// Ends with the running initialization, and with `Deinitialize`.
  Lifetime Attempt() const { return attempt_; }

  std::optional<std::vector<std::string>> GetAllDataKeys() override;
  std::string GetString(const std::string& storeKey) override;
  void SetString(const std::string& storeKey, const std::string& value) override;
  void DeleteKey(const std::string& storeKey) override;
  void PersistAll(ResultCallback callback) override;

  virtual void InitializeInternal(bool readOnly, InitializationCallback callback);
  /// Decides what becomes of a download, and ends the initialization.
  virtual void UpdateData(ResponsePointer data, bool canApplyData, bool invokeDataUpdateEvent);
  virtual void OnInitializationFinished(bool result, int error);

  /// Uploads the contents of `data`.
  virtual void UpdateDataPoint(const DataPointResponseData& data, DataPointCallback callback);
  /// For an upload of the applied download that has succeeded.
  virtual void OnUpdateDataPoint(const DataPointResponseData& answer);

 private:
  Task<> RunInitialization();
  Task<bool> AwaitHostClient();
  /// Whether a stored data point that the host has refused is gone for sure.
  Task<bool> IsSurelyGone(std::string dataPointId, DataPointResponse refusal);
  Task<DataPointResponse> Download(std::string dataPointId, bool useSeparateSession);
  Task<DataPointResponse> Authorize(const DataPointResponseData& data,
                                    std::string profileIdentifier);
  Task<> ClearDataPoint(std::string profileIdentifier, std::string dataPointId,
                        ResultCallback callback);
  /// Null when a container of this provider's kind cannot read the rows; else whether they make
  /// one that holds anything.
  std::optional<bool> ReadRows(const DataPointResponseData& data) const;
  /// Null, with a warning, until a download has been applied.
  PropertyTree* WorkingTree(const char* verb) const;

  Handle<DataPointService> service_;
  std::unique_ptr<IDataPointParametersProvider> parameters_;
  ResponsePointer dataPointResponse_;
  std::string accessToken_;
  std::vector<InitializationCallback> initializationCallbacks_;
  LifetimeScope attempt_;
  int initializationError_ = 0;
  int uploadsInFlight_ = 0;
  bool isInitializing_ = false;
  bool isReadOnly_ = false;
  bool useSeparateSession_ = false;
  bool forceUseCurrentSession_ = false;
  bool isResolvingConflict_ = false;
  bool isAlternative_ = false;
  std::optional<AliasParameters> reachedThrough_;
};

}  // namespace gb::Vorlen::DataPoints
