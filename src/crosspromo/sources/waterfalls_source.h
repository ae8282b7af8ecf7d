#pragma once

#include <functional>

#include "crosspromo/queues/ad_unit_controller.h"
#include "engine/scene/task.h"

namespace gb::Vorlen::CrossPromo {

/// An ad network's proof of a display. Neither server signs on this platform, so it stays empty.
struct AdSignature {
  std::string signature;
  std::string nonce;
  int64_t timestamp = 0;
  uint16_t campaignId = 0;
  std::string promotedAppId;
  std::string promotingAppId;
};

/// Asks an ad server for the queues of ads, when it sees fit, and hands them to the controllers.
class IWaterfallsSource : public virtual Trackable {
 public:
  using GetAdController = std::function<IAdUnitController&(AdUnit)>;

  virtual void Initialize(GetAdController getAdController) = 0;
  /// Nothing is delivered after this.
  virtual void Deinitialize() = 0;

  virtual Task<AdSignature> GetSkAdNetworkSignatureAsync(std::string /*promotedAppId*/, AdUnit,
                                                         uint16_t /*fidelityType*/) {
    co_return AdSignature();
  }
};

/// The games of the More Games page, by the key that the page reports them under.
using MoreGamesAdInfos = OrderedMap<std::string, DisplayedAdInfo>;

class IMoreGamesController : public virtual Trackable {
 public:
  virtual void SetMoreGamesData(const std::string& contentUrl, MoreGamesAdInfos adInfos) = 0;
};

/// A source that also knows the More Games page.
class IMoreGamesWaterfallSource {
 public:
  virtual ~IMoreGamesWaterfallSource() = default;
  virtual void AttachMoreGamesController(IMoreGamesController& controller) = 0;
};

}  // namespace gb::Vorlen::CrossPromo
