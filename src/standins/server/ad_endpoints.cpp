/*
 * Registers two routes: one hands posted JSON objects to the call log, the other answers with a
 * fixed text. The log is held by reference, so it must outlive the server's routes.
 */
#include "standins/server/ad_endpoints.h"

namespace gb::standins {

void AddAdEndpoints(LocalServer& server, CallLog& calls) {
  server.Post("/impressions/send-data/*", [&calls](const ServerRequest& request) {
    std::optional<platform::SdkValues> record = platform::ParseJsonObject(request.body);
    if (!record) {
      return ServerResponse::Json(R"({"status":"error","message":"The record is no object."})");
    }
    // The full path is recorded, including the part that the star matched.
    calls.Record("impressionCollector", request.path, std::move(*record));
    return ServerResponse::Json(R"({"status":"ok"})");
  });
  server.Get("/probe", [](const ServerRequest&) { return ServerResponse{.body = "online"}; });
}

}  // namespace gb::standins
