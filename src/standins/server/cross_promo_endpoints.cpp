/*
 * Answers for two ad services with replies built from one list of games, which is read once when
 * the routes are added. The POST routes record a request, parse it and pass it with the list to a
 * reply function. The addresses in the replies lead to the tracking route and the promo folder
 * registered beside them, under the host kServicesHost, so requests to that host have to reach
 * this server. The handlers keep a reference to the call log, which must outlive them.
 */
#include "standins/server/cross_promo_endpoints.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/text.h"
#include "base/url.h"
#include "platform/http/http_client.h"

namespace gb::standins {
namespace {

using Json = nlohmann::ordered_json;
using platform::SdkValues;

constexpr const char* kCrossPromoServer = "crossPromoServer";
constexpr const char* kPloxaServer = "ploxaServer";

struct Game {
  /// Begins the names of its files.
  std::string key;
  std::string package;
  std::string name;
  // Whether the click address asks for a redirect to the store.
  bool redirects = false;
};

using Games = std::vector<Game>;

// Lines have the form key|package|name. Further fields are ignored, and lines with fewer fields or
// a leading # are skipped. An unreadable file gives an empty list, with which the routes still
// answer, only without games.
Games ReadGames() {
  Games games;
  for (const std::string& line : Split(ReadFile(AssetPath("promo/games.txt")).ValueOr(""), '\n')) {
    if (const auto fields = Split(line, '|'); fields.size() >= 3 && !line.starts_with('#')) {
      games.push_back({fields[0], fields[1], fields[2]});
    }
  }
  // Calling back() on an empty vector is undefined, hence the check.
  if (!games.empty()) {
    games.back().redirects = true;
  }
  return games;
}

std::string Address(std::string_view path) {
  return fmt::format("http://{}/{}", platform::HttpClient::kServicesHost, path);
}

std::string FileAddress(const std::string& name) {
  return Address("promo/" + name);
}

// Only clicks can redirect. For the package com.a and the unit banner, a redirecting game gives
// track/click?game=com.a&unit=banner&redirect=true, while its impression address ends after the
// unit.
std::string TrackingAddress(std::string_view event, const Game& game, std::string_view unit) {
  const bool redirects = event == "click" && game.redirects;
  return Address(fmt::format("track/{}?game={}&unit={}{}", event, game.package, unit,
                             redirects ? "&redirect=true" : ""));
}

Json Analytics(const Game& game, std::string_view unit) {
  const auto call = [&](std::string_view event) {
    // An event maps to a list of calls, here with a single GET in it.
    return Json::array({{{"uri", TrackingAddress(event, game, unit)}, {"method", "GET"}}});
  };
  return {{"onClick", call("click")}, {"onImpression", call("impression")}};
}

Json ClickTargets(const Game& game) {
  return {{"googlePlay", {{"bundleId", game.package}, {"useDefaultPage", false}}}};
}

// A unit not named below gets the icon. The id comes from the game and the unit alone, so the
// files of one unit share it: for the key a, both banner files have the id a-banner.
Json Assets(const Game& game, std::string_view unit) {
  Json assets = Json::array();
  const auto add = [&](const char* format, const std::string& file) {
    assets.push_back({{"url", FileAddress(file)},
                      {"adUnitFormat", format},
                      {"assetId", fmt::format("{}-{}", game.key, unit)},
                      {"originalName", file}});
  };
  if (unit == "embedded") {
    add("hdEmbeddedFormat", game.key + "-square.mp4");
  } else if (unit == "banner") {
    add("hdBannerFormat", game.key + "-banner-hd.png");
    add("sdBannerFormat", game.key + "-banner.png");
  } else if (unit == "interstitial") {
    add("videoInterstitialFormat", game.key + "-full.mp4");
    add("htmlInterstitialFormat", "full-screen.html");
  } else if (unit == "rewarded") {
    add("videoRewardedFormat", game.key + "-full.mp4");
    add("htmlRewardedFormat", "full-screen.html");
  } else {
    add("bigInteractiveIconsFormat", game.key + "-icon.png");
  }
  return assets;
}

// Lists every game under every requested unit: two units and three games give two queues of three
// items each. A query without adUnits or productId makes at() throw, which the route turns into
// status 400.
Json QueueReply(const Json& query, const Games& games) {
  Json queues = Json::array();
  for (const std::string unit : query.at("adUnits")) {
    Json items = Json::array();
    for (const Game& game : games) {
      items.push_back({{"productName", game.name},
                       {"productId", game.package},
                       {"assets", Assets(game, unit)},
                       {"clickTargets", ClickTargets(game)},
                       {"analytics", Analytics(game, unit)}});
    }
    queues.push_back({{"adUnit", unit}, {"queue", items}});
  }
  return {{"productId", query.at("productId")}, {"queues", queues}};
}

Json MoreGamesReply(const Json& /*query*/, const Games& games) {
  Json reply = {{"htmlUrl", FileAddress("more-games.html")}};
  for (const Game& game : games) {
    // Entries are keyed by package, unlike the lists of the queue reply, so a package that stood
    // twice in the file would keep only its last entry.
    reply["clickTargets"][game.package] = ClickTargets(game);
    reply["analytics"][game.package] = Analytics(game, "moreGames");
  }
  return reply;
}

/// These ads have no impression address, so their displays come back as events.
Json PloxaReply(const Json& query, const Games& games) {
  Json units = Json::object();
  // Each game is copied, so that the redirect can be switched on for this reply without touching
  // the shared list.
  for (Game game : games) {
    game.redirects = true;
    const auto add = [&](const char* unit, const Json& assets) {
      // The first push_back turns the missing entry into an array, so without games the units stay
      // an empty object.
      units[unit].push_back({{"appId", game.package},
                             {"appName", game.name},
                             {"mediaType", "app"},
                             {"clickUrl", TrackingAddress("click", game, unit)},
                             {"impressionUrl", nullptr},
                             {"assets", assets}});
    };
    const Json fullScreen = {{"htmlUrl", FileAddress("full-screen.html")},
                             {"videoUrl", FileAddress(game.key + "-full.mp4")}};
    add("banners", {{"standardBannerUrl", FileAddress(game.key + "-banner.png")},
                    {"ipadBannerUrl", FileAddress(game.key + "-banner-hd.png")}});
    add("embeddedSquares", {{"videoUrl", FileAddress(game.key + "-square.mp4")}});
    add("interstitials", fullScreen);
    add("rewarded", fullScreen);
  }
  return {{"appId", query.at("appId")}, {"queueAdUnits", units}};
}

// Takes parameters it does not use because the routes accept reply functions of one type. The body
// must still be valid JSON, as it is parsed before the call.
Json EmptyReply(const Json& /*query*/, const Games& /*games*/) {
  return Json::object();
}

}  // namespace

void AddCrossPromoEndpoints(LocalServer& server, CallLog& calls) {
  const auto answer = [&server, &calls, games = ReadGames()](
                          const char* service, const char* path,
                          Json (*reply)(const Json&, const Games&)) {
    // Everything but the log is captured by copy: the games belong to the lambda around this one,
    // which is gone once the function has returned, while the route lives on.
    server.Post(path, [=, &calls](const ServerRequest& request) {
      // Recorded before the parsing that can fail, so a malformed request is logged too, with
      // empty values.
      calls.Record(service, path, platform::ParseJsonObject(request.body).value_or(SdkValues()));
      try {
        return ServerResponse::Json(reply(Json::parse(request.body), games).dump());
      } catch (const Json::exception& error) {
        return ServerResponse{.status = 400, .body = error.what()};
      }
    });
  };
  answer(kCrossPromoServer, "/api/runtime/queue", QueueReply);
  answer(kCrossPromoServer, "/api/runtime/MoreGamesQueue", MoreGamesReply);
  answer(kPloxaServer, "/api/queue", PloxaReply);
  answer(kPloxaServer, "/api/event", EmptyReply);

  // The recorded path tells clicks from impressions, as in /track/click. The mere presence of the
  // redirect parameter decides about the redirect, whatever its value.
  server.Get("/track/*", [&calls](const ServerRequest& request) {
    SdkValues query;
    for (const auto& [name, value] : request.query) {
      query.Add(name, value);
    }
    calls.Record(kCrossPromoServer, request.path, query);
    // Never a web address, so that following it cannot leave the machine.
    return query.Contains("redirect")
               ? ServerResponse::Redirect("market://details?id=" +
                                          EscapeUrl(platform::FindText(query, "game").value_or("")))
               : ServerResponse{.body = "tracked"};
  });
  server.ServeFolder("/promo/", AssetPath("promo"), [&calls](const std::string& name) {
    calls.Record(kCrossPromoServer, "/promo", {{"file", name}});
  });
}

}  // namespace gb::standins
