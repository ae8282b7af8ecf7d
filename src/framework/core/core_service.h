#pragma once

#include "base/callback.h"
#include "base/event.h"
#include "framework/types/type_builder.h"

namespace gb::Vorlen {

/// What `Core` creates, starts and stops. A registered class that has this among its described
/// bases is a service. Service interfaces inherit it virtually:
///
///     class IClockService : public virtual ICoreService { ... };
///     class ClockService : public CoreService, public IClockService {
///      public:
///       static void Describe(TypeBuilder<ClockService>& type) {
///         type.Name("Vorlen.ClockService").Bases<IClockService>();
///         type.RequiredServices<IComponentHostService>();
///       }
///     };
///
/// A stopped service is destroyed in a later frame, so it may restart the framework from one of
/// its own methods. When the process ends it is destroyed without being stopped.
class ICoreService : public virtual Trackable {
 public:
  virtual bool IsInitialized() const = 0;
  /// Run the service's own `Initialize` and `Deinitialize`, or warn if that is already done.
  virtual void Start() = 0;
  virtual void Stop() = 0;

  static void Describe(TypeBuilder<ICoreService>& type) { type.Name("Vorlen.ICoreService"); }
};

/// A service that reports its start and its stop when they are done. `Core` waits for that.
class IAsyncCoreService : public virtual ICoreService {
 public:
  Event<> WillInitialize;
  Event<> InitializationSucceeded;
  Event<> InitializationFailed;
  Event<> WillDeinitialize;
  Event<> Deinitialized;
};

/// Base of a service that is ready when `Initialize` returns.
class CoreService : public virtual ICoreService {
 public:
  bool IsInitialized() const override { return isInitialized_; }
  void Start() final;
  void Stop() final;

  static void Describe(TypeBuilder<CoreService>& type) { type.Bases<ICoreService>(); }

 protected:
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;

 private:
  bool isInitialized_ = false;
};

/// Base of a service that calls back, on the main thread, when it has started or stopped.
class AsyncCoreService : public virtual IAsyncCoreService {
 public:
  bool IsInitialized() const override { return isInitialized_; }
  void Start() final;
  void Stop() final;

  static void Describe(TypeBuilder<AsyncCoreService>& type) { type.Bases<ICoreService>(); }

 protected:
  virtual void Initialize(std::function<void(bool)> callback) = 0;
  virtual void Deinitialize(Action callback) = 0;

 private:
  bool isInitialized_ = false;
};

}  // namespace gb::Vorlen
