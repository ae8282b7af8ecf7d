#pragma once

#include <span>

#include "engine/scene/task.h"
#include "framework/config/framework_config_nodes.h"
#include "framework/config/remote_config_handler.h"
#include "framework/core/core_service.h"
#include "framework/core/service_plan.h"

namespace gb::Vorlen {

class Config;

/// Owns the services of one start, and takes them through their start and their stop for `Core`.
class CoreInitializer final : public Trackable {
 public:
  ~CoreInitializer() override;

  /// Always calls back, with false after any error.
  void Initialize(std::function<void(bool)> callback);
  /// Always calls back.
  void Deinitialize(Action callback);

  /// Loads the configuration and points the log at it.
  Config& InitializeLocalConfig();

  bool IsInitialized() const { return state_ == State::Initialized || IsDeinitializing(); }
  bool IsInitializing() const { return state_ == State::Initializing; }
  bool IsDeinitializing() const { return state_ == State::Deinitializing; }

  std::span<ICoreService* const> Services() const { return instances_; }
  IRemoteConfigHandler* RemoteConfigHandler() const { return handler_.get(); }
  /// Changes whenever any initializer's `Services` does.
  static uint64_t Generation();

 private:
  enum class State { NotStarted, Initializing, Initialized, Deinitializing };

  struct Record {
    PlannedService plan;
    /// Null if the configuration names a class that is not such a service.
    std::shared_ptr<ICoreService> instance;
    bool isStarted = false;
  };

  Task<> RunStart(std::function<void(bool)> callback);
  /// False after any error.
  Task<bool> TryStart();
  /// Whether a failed start keeps the patch in force, because only it does on this device.
  static bool KeepsPatch();
  Task<bool> Start();
  Task<> StartRemoteConfigHandler();
  bool WaitsForRemoteConfig() const;
  Task<bool> StartServices();
  Task<bool> StartService(Record& record);
  void CreateInstances(const std::vector<PlannedService>& plan);
  bool IsFailureTolerated(const PlannedService& service) const;

  Task<> RunStop(Action callback);
  Task<> StopEverything();
  Task<> StopService(Record& record);
  void RetireInstances();

  State state_ = State::NotStarted;
  Config* config_ = nullptr;
  std::shared_ptr<ServicesFacadeConfigNode> facade_;
  std::shared_ptr<IRemoteConfigHandler> handler_;
  std::vector<Record> records_;
  std::vector<ICoreService*> instances_;
  /// Stopped, but kept until the next frame: one of them may be what asked for the stop.
  std::vector<std::shared_ptr<Trackable>> retired_;
};

}  // namespace gb::Vorlen
