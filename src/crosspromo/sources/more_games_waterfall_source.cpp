/*
 * Fetches the More Games page and its games in one request and keeps them for the controller,
 * which may be attached before or after the reply comes. QueryForMoreGames starts a routine that
 * awaits the post and parses its answer. The stored page, games and fetched flag are what
 * AttachController and ProcessReply share.
 */
#include "crosspromo/sources/more_games_waterfall_source.h"

#include "crosspromo/sources/ad_destinations.h"
#include "crosspromo/sources/queue_request.h"
#include "crosspromo/sources/server_query.h"
#include "crosspromo/web_address.h"
#include "engine/scene/routine.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen::CrossPromo::WaterfallSource {
namespace {

const char* const kPreamble = LogPreamble(QueueServer::MoreGames);

}  // namespace

void MoreGamesWaterfallSource::QueryForMoreGames(const std::string& appId,
                                                 const std::string& idfa) {
  CrossPromoWaterfallQuery query = MakeQuery(*config_, appId, idfa);
  // MakeQuery leaves the units out, so they must be set before the query is serialized.
  query.adUnits = {"moreGames"};
  const std::string url =
      WebAddress(ServiceUrl(*config_)).WithPath(SourceConfig::kMoreGamesApiRoute);
  const std::string body = Json::SerializeToString(query);
  Log::InfoFormat("{0} url: {1} {2}", kPreamble, url, body);
  StartRoutine(this, Request(url, body));
}

void MoreGamesWaterfallSource::AttachController(IMoreGamesController& controller) {
  controller_ = controller;
  // Tests the flag and not the list, because a reply whose games were all skipped still counts as
  // content.
  if (contentFetched_) {
    controller.SetMoreGamesData(htmlUrl_, adInfos_);
  }
}

Task<> MoreGamesWaterfallSource::Request(std::string url, std::string body) {
  const NullableString reply = co_await RequestQueue(QueueServer::MoreGames, url, body);
  if (reply) {
    ProcessReply(*reply);
  }
}

void MoreGamesWaterfallSource::ProcessReply(const std::string& json) {
  MoreGamesClickInfos reply;
  try {
    // Parsed into a local, so a malformed reply leaves the earlier page and games untouched.
    reply = Json::DeserializeFromString<MoreGamesClickInfos>(json, Json::kAnswerLimits);
  } catch (const std::exception& error) {
    Log::ErrorFormat("{0} Error deserializing response. Error message: {1}.", kPreamble,
                     error.what());
    return;
  }

  adInfos_.Clear();
  for (const auto& [key, targets] : reply.clickTargets) {
    DisplayedAdInfo info;
    ApplyAnalytics(reply.analytics[key], {}, info);
    // A game without a destination costs only itself: of three games with one lacking a target,
    // the controller gets two.
    if (ApplyStoreTarget(*config_, targets, kPreamble, info)) {
      adInfos_.Add(key, std::move(info));
    } else {
      Log::ErrorFormat(
          "{0} There is missing a click target. The entry will be skipped!. ProductId: {1}",
          kPreamble, key);
    }
  }
  htmlUrl_ = reply.htmlUrl;
  // Set even with no controller attached, so that a later AttachController delivers this reply.
  contentFetched_ = true;
  if (controller_) {
    controller_->SetMoreGamesData(htmlUrl_, adInfos_);
  }
}

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
