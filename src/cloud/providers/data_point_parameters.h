#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/callback.h"
#include "data/async_steps.h"
#include "engine/scene/task.h"

namespace gb::Vorlen::DataPoints {

using Data::ResultCallback;

/// Where a provider keeps what it knows about its data point. The plain setters do not save.
class IDataPointParametersProvider {
 public:
  virtual ~IDataPointParametersProvider() = default;

  /// Tells whether it has become ready for use.
  virtual Task<bool> Initialize() = 0;

  /// Empty until the host has given one.
  virtual std::string DataPointId() const = 0;
  virtual void SetDataPointId(const std::string& dataPointId) = 0;
  /// The host's mark when its data and the device's last agreed.
  virtual std::int64_t LastUpdateTimestamp() const = 0;
  virtual void SetLastUpdateTimestamp(std::int64_t timestamp) = 0;

  virtual bool ContainsParameter(const std::string& key) const = 0;
  virtual std::string GetStringParameter(const std::string& key) const = 0;
  virtual bool GetBoolParameter(const std::string& key) const = 0;
  virtual void SetStringParameter(const std::string& key, const std::string& value) = 0;
  virtual void SetBoolParameter(const std::string& key, bool value) = 0;

  /// Saves all of them together.
  virtual void Save(ResultCallback callback = {}) = 0;

  void SetAndSaveDataPointId(const std::string& dataPointId, ResultCallback callback = {}) {
    SetDataPointId(dataPointId);
    Save(std::move(callback));
  }
  void SetAndSaveLastUpdateTimestamp(std::int64_t timestamp, ResultCallback callback = {}) {
    SetLastUpdateTimestamp(timestamp);
    Save(std::move(callback));
  }
  void SetAndSaveStringParameter(const std::string& key, const std::string& value,
                                 ResultCallback callback = {}) {
    SetStringParameter(key, value);
    Save(std::move(callback));
  }
  void SetAndSaveBoolParameter(const std::string& key, bool value, ResultCallback callback = {}) {
    SetBoolParameter(key, value);
    Save(std::move(callback));
  }
};

/// Keeps them as properties of the internal container.
class ContainerDataPointParametersProvider final : public IDataPointParametersProvider {
 public:
  ContainerDataPointParametersProvider(std::string dataIdentifier, std::string profileIdentifier)
      : dataIdentifier_(std::move(dataIdentifier)),
        profileIdentifier_(std::move(profileIdentifier)) {}

  /// Waits for the internal and the default local container, and starts them if it has to.
  Task<bool> Initialize() override;

  std::string DataPointId() const override;
  void SetDataPointId(const std::string& dataPointId) override;
  std::int64_t LastUpdateTimestamp() const override;
  void SetLastUpdateTimestamp(std::int64_t timestamp) override;

  bool ContainsParameter(const std::string& key) const override;
  std::string GetStringParameter(const std::string& key) const override;
  bool GetBoolParameter(const std::string& key) const override;
  void SetStringParameter(const std::string& key, const std::string& value) override;
  void SetBoolParameter(const std::string& key, bool value) override;
  void Save(ResultCallback callback = {}) override;

 private:
  std::string DataPointIdKey() const;
  std::string LastUpdateTimestampKey() const;

  std::string dataIdentifier_;
  std::string profileIdentifier_;
};

/// The id that the device has for that container and profile; empty if it has none.
inline std::string StoredDataPointId(std::string dataIdentifier, std::string profileIdentifier) {
  return ContainerDataPointParametersProvider(std::move(dataIdentifier),
                                              std::move(profileIdentifier))
      .DataPointId();
}

/// Keeps them in memory, for a provider that is opened on a known data point.
class TemporaryDataPointParametersProvider final : public IDataPointParametersProvider {
 public:
  explicit TemporaryDataPointParametersProvider(std::string dataPointId)
      : dataPointId_(std::move(dataPointId)) {}

  Task<bool> Initialize() override { co_return true; }

  std::string DataPointId() const override { return dataPointId_; }
  void SetDataPointId(const std::string& dataPointId) override { dataPointId_ = dataPointId; }
  std::int64_t LastUpdateTimestamp() const override { return lastUpdateTimestamp_; }
  void SetLastUpdateTimestamp(std::int64_t timestamp) override { lastUpdateTimestamp_ = timestamp; }

  bool ContainsParameter(const std::string& key) const override { return values_.contains(key); }
  std::string GetStringParameter(const std::string& key) const override {
    return ContainsParameter(key) ? values_.at(key) : "";
  }
  bool GetBoolParameter(const std::string& key) const override {
    return GetStringParameter(key) == kTrue;
  }
  void SetStringParameter(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  void SetBoolParameter(const std::string& key, bool value) override {
    values_[key] = value ? kTrue : "";
  }
  void Save(ResultCallback callback = {}) override { CallIfSet(callback, true); }

 private:
  static constexpr const char* kTrue = "true";

  std::string dataPointId_;
  std::int64_t lastUpdateTimestamp_ = 0;
  std::map<std::string, std::string> values_;
};

}  // namespace gb::Vorlen::DataPoints
