#include "crosspromo/cross_promo_service.h"

#include <algorithm>

#include "base/diagnostics.h"
#include "crosspromo/icons/interactive_icon.h"
#include "crosspromo/square/embedded_square.h"
#include "crosspromo/web_view/more_games.h"
#include "crosspromo/web_view/web_view_controllers.h"
#include "engine/scene/routine.h"
#include "framework/assets/assets_service_interface.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/platform_services/application_metadata_service.h"
#include "framework/privacy/advertising_id_service_interface.h"
#include "framework/privacy/consent_service_interface.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::CrossPromo {
namespace {

/// One of each registered kind, the highest priority first.
template <class Target>
std::vector<std::shared_ptr<Target>> CreateTargets() {
  std::vector<std::shared_ptr<Target>> targets;
  for (const Type* type : ReflectionUtility::GetInheritingTypes(TypeOf<Target>())) {
    if (auto target = ReflectionUtility::CreateInstance<Target>(type)) {
      target->Initialize();
      targets.push_back(std::move(target));
    }
  }
  std::ranges::stable_sort(targets, std::greater(), &Target::Priority);
  return targets;
}

}  // namespace

void CrossPromoService::Describe(TypeBuilder<CrossPromoService>& type) {
  type.Name("Vorlen.CrossPromo.CrossPromoService", "CrossPromo").Bases<CoreService>();
  type.RequiredServices<Assets::IAssetsService>();
  type.InitializeAfterServices<Privacy::IConsentService, AdvertisingId::IAdvertisingIdService,
                               Metadata::IApplicationMetadataService>();
}

CrossPromoService::CrossPromoService() {
  controllers_.push_back(std::make_unique<EmbeddedSquareController>(*this));
  controllers_.push_back(std::make_unique<BannerController>(*this));
  controllers_.push_back(std::make_unique<InterstitialController>(*this));
  controllers_.push_back(std::make_unique<RewardedController>(*this));
  controllers_.push_back(std::make_unique<MoreGamesController>(*this));
  controllers_.push_back(std::make_unique<InteractiveIconsController>(*this));
}

CrossPromoService* CrossPromoService::Running() {
  auto* service = Core::GetService<CrossPromoService>();
  return service && service->IsInitialized() ? service : nullptr;
}

void CrossPromoService::Initialize() {
  LogInfo("[CP] INITIALIZING");
  auto node = CrossPromoConfigNode::Load();
  assetsDownloadManager_.SetMaximumActiveDownloads(node->maximumConcurrentDownloads);
  if (node->waterfallsSource.empty()) {
    Log::Error("Could not initialize Cross-Promotion service. The waterfall source is not set!");
    return;
  }
  waterfallsSource_ = ReflectionUtility::CreateInstance<IWaterfallsSource>(node->waterfallsSource);
  if (!waterfallsSource_) {
    Log::Error(
        "Could not initialize Cross-Promotion service. The waterfall source instance type is not "
        "assignable to IWaterfallsSource!");
    return;
  }

  configNode_ = std::move(node);
  impressionTargets_ = CreateTargets<IImpressionTarget>();
  clickTargets_ = CreateTargets<IClickTarget>();
  waterfallsSource_->Initialize(
      [this](AdUnit adUnit) -> IAdUnitController& { return GetAdUnitController(adUnit); });
  if (auto* source = dynamic_cast<IMoreGamesWaterfallSource*>(waterfallsSource_.get())) {
    source->AttachMoreGamesController(
        static_cast<MoreGamesController&>(GetAdUnitController(AdUnit::MoreGames)));
  } else {
    Log::Info("[CP] current waterfallSource does not support MoreGames");
  }
}

void CrossPromoService::Deinitialize() {
  waterfallsSource_->Deinitialize();
  dispatches_.Reset();
  impressionTargets_.clear();
  clickTargets_.clear();
  assetsDownloadManager_.StopAllDownloads();
  configNode_.reset();
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit, const NullableString& placement) {
  const std::string name = PlacementOrDefault(adUnit, placement);
  return name.empty() ? nullptr : GetAdUnitController(adUnit).GetAdForPlacement(name);
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit, const NullableString& placement) {
  const std::string name = PlacementOrDefault(adUnit, placement);
  return !name.empty() && GetAdUnitController(adUnit).IsAdAvailableForPlacement(name);
}

IAdUnitController& CrossPromoService::GetAdUnitController(AdUnit adUnit) {
  const auto index = static_cast<size_t>(adUnit);
  if (index >= controllers_.size()) {
    throw std::out_of_range("adUnit");
  }
  return *controllers_[index];
}

const AdUnitConfiguration* CrossPromoService::GetAdUnitConfiguration(AdUnit adUnit) const {
  return configNode_ ? &configNode_->Of(adUnit) : nullptr;
}

std::string CrossPromoService::PlacementOrDefault(AdUnit adUnit,
                                                  const NullableString& placement) const {
  const AdUnitConfiguration* configuration = GetAdUnitConfiguration(adUnit);
  return placement.value_or(configuration ? configuration->defaultPlacementIdentifier : "");
}

void CrossPromoService::ExecuteClickAsync(AdUnit adUnit, DisplayedAdInfo info,
                                          std::function<void(bool)> callback) {
  StartRoutine(dispatches_, DispatchClick(adUnit, std::move(info), std::move(callback)));
}

void CrossPromoService::ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info,
                                          bool doAdvanceQueue) {
  if (doAdvanceQueue) {
    GetAdUnitController(adUnit).AdvanceQueue(info.placementIdentifier);
  }
  StartRoutine(dispatches_, DispatchImpression(adUnit, std::move(info)));
}

Task<> CrossPromoService::DispatchClick(AdUnit adUnit, DisplayedAdInfo info,
                                        std::function<void(bool)> callback) {
  bool handled = false;
  for (size_t i = 0; i < clickTargets_.size() && !handled; ++i) {
    try {
      handled = co_await clickTargets_[i]->ExecuteClick(adUnit, info);
    } catch (const std::exception& error) {
      Log::WarningFormat("[cp] Error when processing click.\n{0}", error.what());
    }
  }
  if (!handled) {
    Log::Warning("[cp] Could not find suitable target for invoking click!");
  }
  CallIfSet(callback, handled);
}

Task<> CrossPromoService::DispatchImpression(AdUnit adUnit, DisplayedAdInfo info) {
  for (const auto& target : impressionTargets_) {
    try {
      const bool recorded = co_await target->ExecuteImpression(adUnit, info);
      if (recorded) {
        co_return;
      }
    } catch (const std::exception& error) {
      Log::WarningFormat("[cp] Error when processing impression.\n{0}", error.what());
    }
  }
  Log::Warning("[cp] Could not find suitable target for impression!");
}

}  // namespace gb::Vorlen::CrossPromo
