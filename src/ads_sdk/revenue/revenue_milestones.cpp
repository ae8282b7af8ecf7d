/*
 * Adds each impression's revenue to a lifetime total and moves one index per service up its list
 * of floors, reporting the floors passed on the way. The constructor derives the indexes from the
 * saved total, so floors passed in earlier runs are not reported again. ReadSourceLists fills the
 * filters that the attribution and social reports consult; until then both are empty and let every
 * source through. An index also moves on when a flag, a filter or an absent service holds the
 * report back, so that floor is not made up for later.
 */
#include "ads_sdk/revenue/revenue_milestones.h"

#include <algorithm>
#include <array>
#include <span>

#include "ads_sdk/attribution/apps_flyer_provider.h"
#include "ads_sdk/support/remote_values.h"
#include "ads_sdk/support/string_extensions.h"
#include "framework/logging/log.h"
#include "framework/platform_services/facebook/facebook_service_interface.h"
#include "platform/device/device.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::ads {
namespace {

using Vorlen::Core;
using Vorlen::Log;
using Vorlen::Facebook::IFacebookService;

constexpr const char* kLifetimeRevenueKey = "ZP_LIFETIME_REVENUE";

// These lists must ascend, because the loops look only at the next floor. The leading 0 is the
// starting position and is never reported.
constexpr auto kRevenueFloors = std::to_array<double>({0, 0.1, 0.2, 0.3, 0.4, 0.5, 1, 2});
constexpr auto kAppsFlyerFloors = std::to_array<double>({0, 0.3, 0.4, 0.5, 0.7, 1, 2});
constexpr auto kFbFloors =
    std::to_array<double>({0,   0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1,
                           1.5, 2,   2.5, 3,   3.5, 4,   4.5, 5,   10,  20,  50});

// Each of the social network's floors below this index also counts as a purchase.
constexpr size_t kMaxFbEventFloor = 11;
// Indexes 1 to 10, the floors from 0.1 to 1, each log this amount, so ten purchases add up to 1
// dollar.
constexpr float kPurchasePerFloor = 0.1f;

// Counting works as an index because the floors ascend and the leading 0 is left out. For 0.35 in
// kRevenueFloors, 0.1, 0.2 and 0.3 count, which gives 3, the index of 0.3. Below the second floor
// the result is 0.
size_t LastFloorAtMost(std::span<const double> floors, double revenue) {
  return static_cast<size_t>(std::ranges::count_if(
      floors.subspan(1), [revenue](double floor) { return floor <= revenue; }));
}

// The dot becomes an underscore: 0.3 gives "ad_revenue_over_0_3".
std::string OverEventName(double floor) {
  return "ad_revenue_over_" + ReplaceAll(fmt::format("{}", floor), ".", "_");
}

std::set<std::string> RemoteList(std::string_view key) {
  std::set<std::string> entries;
  for (const std::string& piece :
       StringExtensions::SplitWithoutEmpty(DAROZ::GetRemoteParameter(key), ',')) {
    // Trimmed, so "a, b" gives "a" and "b". The set drops duplicates, and matching against it
    // later is case-sensitive.
    entries.emplace(Trim(piece));
  }
  return entries;
}

/// Null unless that remote flag is set and the SDK is ready.
IFacebookService* FacebookIf(std::string_view flag) {
  auto* facebook = Core::GetService<IFacebookService>();
  return facebook && facebook->IsSdkInitialized() && IsRemoteFlagSet(flag) ? facebook : nullptr;
}

void ReportImpressionToFacebook(std::optional<double> revenue) {
  if (IFacebookService* facebook = FacebookIf("FB_TRACKING_AD_IMPRESSION")) {
    Log::InfoFormat(
        "AdImpressionTracker :: SentAdImpressionEventToFacebook :: AdImpression with "
        "revenue = {0}",
        revenue ? platform::ToText(*revenue) : "");
    // Converting optional to optional keeps a missing revenue missing instead of reporting it as
    // 0.
    facebook->LogEvent("AdImpression", std::optional<float>(revenue), {{"fb_currency", "USD"}});
  }
}

}  // namespace

// The blacklist wins over the whitelist, and an empty whitelist admits whatever is not
// blacklisted. With only "a" whitelisted, "b" is refused. An install without a stored source is
// checked as "unknown", which the lists can name too.
bool RevenueMilestones::SourceFilter::AllowsInstallSource(const char* checkName) const {
  const std::string source =
      platform::Prefs().GetString(AppsFlyerProvider::kAdSourceKey, "unknown");
  const bool allowed =
      !blacklist.contains(source) && (whitelist.empty() || whitelist.contains(source));
  Log::InfoFormat("AdImpressionTracker :: {0} :: source=>{1} :: isWhitelisted=>{2}", checkName,
                  source, allowed);
  return allowed;
}

// The indexes are computed from lifetimeRevenue_, so it must stay declared before them in the
// class. A missing or unreadable saved total counts as 0.
RevenueMilestones::RevenueMilestones()
    : lifetimeRevenue_(
          ParseNumber<double>(platform::Prefs().GetString(kLifetimeRevenueKey)).value_or(0)),
      actualFloor_(LastFloorAtMost(kRevenueFloors, lifetimeRevenue_)),
      actualAppsFlyerFloor_(LastFloorAtMost(kAppsFlyerFloors, lifetimeRevenue_)),
      actualFbFloor_(LastFloorAtMost(kFbFloors, lifetimeRevenue_)) {}

void RevenueMilestones::ReadSourceLists() {
  facebookSources_ = {RemoteList("FB_REVENUE_WHITELIST"), RemoteList("FB_REVENUE_BLACKLIST")};
  appsFlyerSources_ = {RemoteList("AF_REVENUE_WHITELIST"), RemoteList("AF_REVENUE_BLACKLIST")};
}

void RevenueMilestones::Add(std::optional<double> revenue) {
  ReportImpressionToFacebook(revenue);
  // An impression without revenue leaves the total as it is, though it has been reported as an
  // impression above.
  lifetimeRevenue_ += revenue.value_or(0);
  ReportToAnalytics();
  ReportToAttribution();
  platform::Prefs().SetString(kLifetimeRevenueKey, platform::ToText(lifetimeRevenue_));
  ReportToFacebook();
}

void RevenueMilestones::ReportToAnalytics() {
  // Loops because one amount can pass several floors: going from 0.05 to 0.35 reports 0.1, 0.2 and
  // 0.3. The size check ends it at the last floor.
  while (actualFloor_ + 1 < kRevenueFloors.size() &&
         lifetimeRevenue_ > kRevenueFloors[actualFloor_ + 1]) {
    const double floor = kRevenueFloors[++actualFloor_];
    if (auto* analytics = Core::GetService<Vorlen::Firebase::IFirebaseService>()) {
      analytics->LogEventOnce(OverEventName(floor));
    }
  }
}

void RevenueMilestones::ReportToAttribution() {
  while (actualAppsFlyerFloor_ + 1 < kAppsFlyerFloors.size() &&
         lifetimeRevenue_ > kAppsFlyerFloors[actualAppsFlyerFloor_ + 1]) {
    const double floor = kAppsFlyerFloors[++actualAppsFlyerFloor_];
    // The index has already moved, so the flag and the install source decide only whether this
    // floor's event is sent.
    if (IsRemoteFlagSet("AF_TRACKING_IMPRESSION") &&
        appsFlyerSources_.AllowsInstallSource("IsAfWhitelisted")) {
      platform::TellSdk(&platform::AttributionSdk::SendEvent, OverEventName(floor));
    }
  }
}

void RevenueMilestones::ReportToFacebook() {
  // Unlike the other two lists, here a floor counts as soon as it is reached.
  while (actualFbFloor_ + 1 < kFbFloors.size() &&
         lifetimeRevenue_ >= kFbFloors[actualFbFloor_ + 1]) {
    // Two decimals are fixed here, unlike in OverEventName: the floor 1.5 is logged as
    // "ad_revenue_1_50_usd".
    const std::string floor = fmt::format("{:.2f}", kFbFloors[++actualFbFloor_]);
    auto* facebook = Core::GetService<IFacebookService>();
    if (facebookSources_.AllowsInstallSource("IsFbWhitelisted") && facebook) {
      facebook->LogEvent("ad_revenue_" + ReplaceAll(floor, ".", "_") + "_usd");
    }
    // A purchase depends on the flag and the SDK being ready, not on the source filter, so it can
    // be logged where the event above was refused.
    if (actualFbFloor_ < kMaxFbEventFloor && FacebookIf("FB_TRACKING_IMPRESSION")) {
      facebook->LogPurchase(kPurchasePerFloor, "USD");
      Log::Info("AdImpressionTracker :: SentImpressionToFacebook :: Log :: Purchase 0.1$");
    }
  }
}

}  // namespace gb::ads
