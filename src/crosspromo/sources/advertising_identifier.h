#pragma once

#include <string>

#include "engine/scene/task.h"

// The advertising identifier as the ad servers get it. Each `preamble` begins the log's lines.
namespace gb::Vorlen::CrossPromo {

/// Sent when the player has not allowed the real one, or there is none.
inline constexpr const char* kDefaultIdfa = "00000000-0000-0000-0000-000000000000";

/// Whether there are services to ask for the player's consent, and to ask for the identifier.
bool CanAskForConsent();
void WarnOfMissingConsentService(const char* preamble);

Task<std::string> FetchIdfa(const char* preamble);

}  // namespace gb::Vorlen::CrossPromo
