#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/routine.h"
#include "framework/core/core_service.h"
#include "framework/privacy/consent.h"

namespace gb::Vorlen::AdvertisingId {

struct AdvertisingIdInfo {
  bool isSupported = false;
  std::string id;
  /// `Denied` when the player has limited ad tracking.
  Privacy::ConsentStatus consentStatus = Privacy::ConsentStatus::Unknown;
  std::string errorMessage;
};

class IAdvertisingIdService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IAdvertisingIdService>& type) {
    type.Name("Vorlen.AdvertisingId.IAdvertisingIdService")
        .Bases<ICoreService>()
        .ServiceIdentifyingType();
  }

  Event<Privacy::ConsentStatus> ConsentStatusChanged;

  /// Asks the platform anew, or joins the question that is under way.
  virtual Completion<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() = 0;
  /// `Unknown` before the first answer.
  virtual Privacy::ConsentStatus GetCachedConsentStatus() const = 0;
};

}  // namespace gb::Vorlen::AdvertisingId
