#pragma once

#include "crosspromo/ad_records.h"
#include "crosspromo/sources/cross_promo_protocol.h"
#include "crosspromo/sources/waterfall_source_config_node.h"

// What the two requests to the cross-promotion server share.
namespace gb::Vorlen::CrossPromo::WaterfallSource {

using SourceConfig = CrossPromoWaterfallSourceConfigNode;

std::string ServiceUrl(const SourceConfig& config);

/// "android", "amazon" or "samsung".
std::string GetPlatformID(const SourceConfig& config);
/// The package of the store that installed this game.
std::string GetVendorBundleId(const SourceConfig& config);

/// All of a query but its units and the system's version.
CrossPromoWaterfallQuery MakeQuery(const SourceConfig& config, std::string appId, std::string idfa);

/// Points the ad at the game's place in this device's store, or else in the default one. False if
/// it has neither.
bool ApplyStoreTarget(const SourceConfig& config, const CrossPromoClickTarget& targets,
                      const char* preamble, DisplayedAdInfo& info);

/// Gives the ad its tracking addresses, each with the suffix.
void ApplyAnalytics(const CrossPromoAnalytics& analytics, const std::string& suffix,
                    DisplayedAdInfo& info);

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
