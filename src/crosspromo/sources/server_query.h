#pragma once

#include "crosspromo/sources/cross_promo_protocol.h"
#include "crosspromo/sources/waterfall_source_config_node.h"

// Where the two requests to the cross-promotion server go, and what they say of the device.
namespace gb::Vorlen::CrossPromo::WaterfallSource {

using SourceConfig = CrossPromoWaterfallSourceConfigNode;

// The platform ids.
inline constexpr const char* kAndroid = "android";
inline constexpr const char* kAmazon = "amazon";
inline constexpr const char* kSamsung = "samsung";

std::string ServiceUrl(const SourceConfig& config);

std::string GetPlatformID(const SourceConfig& config);
/// The package of the store that installed this game.
std::string GetVendorBundleId(const SourceConfig& config);

/// All of a query but its units and the system's version.
CrossPromoWaterfallQuery MakeQuery(const SourceConfig& config, std::string appId, std::string idfa);

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
