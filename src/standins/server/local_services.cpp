/*
 * Adds the routes of the endpoint groups to a new server and only then starts listening, so no
 * request can arrive before its route exists. Settings that can't be read or a port that can't be
 * opened end in an error, and the half-built server is destroyed.
 */
#include "standins/server/local_services.h"

#include "standins/game_host/game_host.h"
#include "standins/server/ad_endpoints.h"
#include "standins/server/cross_promo_endpoints.h"

namespace gb::standins {

Result<std::unique_ptr<LocalServices>> LocalServices::Start(const std::string& dataFolder, int port,
                                                            CallLog& calls) {
  auto services = std::make_unique<LocalServices>();
  LocalServer& server = services->server_;
  AddAdEndpoints(server, calls);
  AddCrossPromoEndpoints(server, calls);
  const Result<GameHostSettings> settings = GameHostSettings::FromShippedConfiguration();
  if (!settings) {
    return settings.GetError();
  }
  GameHost(dataFolder + "/game_host.db", *settings).AddRoutes(server, calls);
  if (const Result<> started = server.Start(port); !started) {
    return started.GetError();
  }
  return services;
}

}  // namespace gb::standins
