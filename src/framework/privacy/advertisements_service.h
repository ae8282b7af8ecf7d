#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/core/core_service.h"

namespace gb::Vorlen::Advertisements {

struct AdvertisingIdentifierStatus {
  bool isSupported = false;
  std::string advertisingIdentifier;
  std::string errorMessage;
};

/// A plainer reader of the advertising identifier, which knows nothing of consent.
class IAdvertisementsService : public virtual ICoreService {
 public:
  /// Absent where the platform offers no identifier.
  using Status = std::optional<AdvertisingIdentifierStatus>;

  static void Describe(TypeBuilder<IAdvertisementsService>& type) {
    type.Name("Vorlen.Advertisements.IAdvertisementsService").Bases<ICoreService>();
    type.ServiceIdentifyingType();
  }

  /// Asks the platform anew, or joins the question that is under way.
  virtual Completion<Status> GetAdvertisingIdentifierStatusAsync() = 0;
};

class AdvertisementsService final : public CoreService, public IAdvertisementsService {
 public:
  static void Describe(TypeBuilder<AdvertisementsService>& type) {
    type.Name("Vorlen.Advertisements.AdvertisementsService").Bases<IAdvertisementsService>();
  }

  Completion<Status> GetAdvertisingIdentifierStatusAsync() override;

 private:
  void Initialize() override {}
  void Deinitialize() override {}

  std::vector<std::function<void(const Status&)>> waiting_;
};

}  // namespace gb::Vorlen::Advertisements
