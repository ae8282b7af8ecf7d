/*
 * Guards the derived class's `Initialize` and `Deinitialize` with a flag, so that neither runs
 * when the service is already in the state asked for. The synchronous base changes the flag when
 * the hook returns, the asynchronous one when the hook's callback arrives.
 */
#include "framework/core/core_service.h"

#include "framework/logging/log.h"

namespace gb::Vorlen {
namespace {

bool CanStart(const ICoreService& service) {
  if (service.IsInitialized()) {
    Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                       RefTo(service).type->fullName);
  }
  return !service.IsInitialized();
}

bool CanStop(const ICoreService& service) {
  if (!service.IsInitialized()) {
    Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.",
                       RefTo(service).type->fullName);
  }
  return service.IsInitialized();
}

}  // namespace

void CoreService::Start() {
  if (CanStart(*this)) {
    Initialize();
    // Not reached if `Initialize` throws, so the service then still counts as not initialized.
    isInitialized_ = true;
  }
}

void CoreService::Stop() {
  if (CanStop(*this)) {
    Deinitialize();
    isInitialized_ = false;
  }
}

void AsyncCoreService::Start() {
  if (!CanStart(*this)) {
    return;
  }
  WillInitialize.Raise();
  Initialize(Guard(this, [this](bool result) {
    // Set before the event, so that its handlers see the new state.
    isInitialized_ = result;
    (result ? InitializationSucceeded : InitializationFailed).Raise();
  }));
}

void AsyncCoreService::Stop() {
  if (!CanStop(*this)) {
    // Raised even without a stop, or a caller waiting for the event would never go on.
    Deinitialized.Raise();
    return;
  }
  WillDeinitialize.Raise();
  Deinitialize(Guard(this, [this] {
    isInitialized_ = false;
    Deinitialized.Raise();
  }));
}

}  // namespace gb::Vorlen
