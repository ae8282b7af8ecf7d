#pragma once

#include "base/url.h"
#include "crosspromo/ad_records.h"
#include "crosspromo/sources/server_query.h"

// Where a tap on an ad leads and who is told of it, as both replies of the server give them.
namespace gb::Vorlen::CrossPromo::WaterfallSource {

/// Points the ad at the game's place in this device's store, or else in the default one. False if
/// it has neither.
bool ApplyStoreTarget(const SourceConfig& config, const CrossPromoClickTarget& targets,
                      const char* preamble, DisplayedAdInfo& info);

/// Gives the ad its tracking addresses, each with the parameters added to its query.
void ApplyAnalytics(const CrossPromoAnalytics& analytics,
                    std::initializer_list<UrlParameter> parameters, DisplayedAdInfo& info);

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
