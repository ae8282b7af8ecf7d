#pragma once

#include "standins/call_log.h"
#include "standins/server/local_server.h"

namespace gb::standins {

/// Both cross-promotion servers, which promote the games of "promo/games.txt", with their tracking
/// addresses and their creatives. Requests are recorded as the services "crossPromoServer" and
/// "ploxaServer". The last game's click address redirects to the store, as all of Ploxa's do.
void AddCrossPromoEndpoints(LocalServer& server, CallLog& calls);

}  // namespace gb::standins
