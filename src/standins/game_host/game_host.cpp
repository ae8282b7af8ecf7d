/*
 * Answers the game's calls to its data host over HTTP. A request's form is checked for its
 * signature, then matched to a session, then handed to the endpoint for its path. Answer wraps the
 * resulting Reply, or a Refusal thrown on the way, in one JSON envelope. Sessions live in memory
 * in State, which copies of GameHost share, so a client has to start a session before it can reach
 * a data point.
 */
#include "standins/game_host/game_host.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/files.h"
#include "standins/game_host/internal/data_point_endpoints.h"
#include "standins/game_host/internal/secrets.h"

namespace gb::standins {

using namespace game_host;

namespace {

constexpr const char* kStartSession = "/api/StartSession";
constexpr const char* kValidateSession = "/api/ValidateSession";

// Serves both as the list of routes and as the dispatch table: AddRoutes registers each key, so
// the lookup in Dispatch finds the path of a request that came by one of them.
const std::map<std::string, Reply (DataPointEndpoints::*)(const Request&)> kDataPointEndpoints = {
    {"/api/GetDatapoint", &DataPointEndpoints::Get},
    {"/api/UpdateDatapoint", &DataPointEndpoints::Update},
    {"/api/GetDatapointsInfo", &DataPointEndpoints::GetInfo},
    {"/api/GetDatapointAccessCode", &DataPointEndpoints::GetAccessCode},
    {"/api/ManageDatapointAlias", &DataPointEndpoints::ManageAlias},
    {"/api/ManageDatapointsAliases", &DataPointEndpoints::ManageAliases},
    {"/api/OverrideApplicationID", &DataPointEndpoints::OverrideAppId},
    {"/api/AuthorizeDatapointAccessWithDeviceId", &DataPointEndpoints::Authorize},
    {"/api/AuthorizeDatapointAccessWithGameCenter", &DataPointEndpoints::Authorize},
    {"/api/AuthorizeDatapointAccessWithGooglePlay", &DataPointEndpoints::Authorize},
};

ServerResponse Envelope(const Reply& reply) {
  std::string data = reply.data.dump();
  if (reply.contents) {
    // Spliced in before the closing brace: {"A":1} becomes {"A":1,"Contents":{}}. The leading
    // comma needs the data to have a member already, as it does in DataPointEndpoints::Get.
    data.insert(data.size() - 1, ",\"Contents\":" + *reply.contents);
  }
  return ServerResponse::Json(
      fmt::format(R"({{"Ss":true,"Err":0,"Info":{},"Data":{}}})", reply.info, data));
}

ServerResponse Envelope(Refusal refusal) {
  return ServerResponse::Json(
      fmt::format(R"({{"Ss":false,"Err":{},"Info":0,"Data":{{}}}})", static_cast<int>(refusal)));
}

}  // namespace

Result<GameHostSettings> GameHostSettings::FromShippedConfiguration() {
  const std::string path = AssetPath("resources/Core/config.json");
  const Result<std::string> json = ReadFile(path);
  if (!json) {
    return json.GetError();
  }
  try {
    // A missing key throws just as broken JSON does, so both end in the handler below.
    const Json node = Json::parse(*json).at("gameHostClient");
    return GameHostSettings{node.at("authenticationStringFormat"),
                            node.at("authenticationSecretKey")};
  } catch (const Json::exception&) {
    return Error{path + " is damaged, or has no signature settings under \"gameHostClient\"."};
  }
}

struct GameHost::State {
  std::string databasePath;
  GameHostSettings settings;
  std::map<std::string, Session> sessions;
  std::optional<DataPointEndpoints> dataPoints;

  void CheckSignature(const Request& request) const {
    const std::string signedText =
        fmt::format(fmt::runtime(settings.authenticationStringFormat),
                    settings.authenticationSecretKey, request.Required("r"));
    if (request.Required("auth") != Md5Hex(signedText)) {
      throw Refusal::InvalidRequestParameters;
    }
  }

  Reply Dispatch(const ServerRequest& serverRequest) {
    Session noSession;
    // Request holds a reference to a session, so an empty one fills the place until the real one
    // is found.
    Request request{serverRequest.Form(), noSession};
    CheckSignature(request);
    if (serverRequest.path == kStartSession) {
      return {.data = {{"sessid", sessions.try_emplace(NewSecretId()).first->first}}};
    }
    const auto session = sessions.find(request.Required("sessid"));
    if (serverRequest.path == kValidateSession) {
      // An unknown id is an answer here, not a refusal, so this comes before the session check.
      return {.data = {{"active", session != sessions.end()}}};
    }
    if (session == sessions.end()) {
      throw Refusal::InvalidSession;
    }
    if (!dataPoints) {
      std::filesystem::create_directories(std::filesystem::path(databasePath).parent_path());
      dataPoints.emplace(databasePath, settings.verifyAccessTokens);
    }
    // A reference cannot be pointed elsewhere, so a second Request is built around the found
    // session and takes over the fields.
    return std::invoke(kDataPointEndpoints.at(serverRequest.path), *dataPoints,
                       Request{std::move(request.fields), session->second});
  }
};

GameHost::GameHost(std::string databasePath, GameHostSettings settings)
    : state_(std::make_shared<State>()) {
  state_->databasePath = std::move(databasePath);
  state_->settings = std::move(settings);
}

void GameHost::AddRoutes(LocalServer& server, CallLog& calls) const {
  // The call log is held by reference, so it must outlive the routes. "/api/GetDatapoint" is
  // logged as "GetDatapoint".
  const auto answer = [host = *this, &calls](const ServerRequest& request) {
    calls.Record("gameHost", request.path.substr(request.path.rfind('/') + 1));
    return host.Answer(request);
  };
  server.Post(kStartSession, answer);
  server.Post(kValidateSession, answer);
  for (const auto& [path, endpoint] : kDataPointEndpoints) {
    server.Post(path, answer);
  }
}

ServerResponse GameHost::Answer(const ServerRequest& request) const {
  try {
    return Envelope(state_->Dispatch(request));
  } catch (Refusal refusal) {
    return Envelope(refusal);
  } catch (const Json::exception&) {
    return Envelope(Refusal::InvalidRequestParameters);
  }
}

}  // namespace gb::standins
