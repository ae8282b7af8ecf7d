#pragma once

#include "base/handle.h"
#include "crosspromo/sources/waterfall_source_config_node.h"
#include "crosspromo/sources/waterfalls_source.h"
#include "engine/scene/task.h"

namespace gb::Vorlen::CrossPromo::WaterfallSource {

/// Asks the cross-promotion server for the More Games page and its games.
class MoreGamesWaterfallSource final : public Trackable {
 public:
  explicit MoreGamesWaterfallSource(std::shared_ptr<CrossPromoWaterfallSourceConfigNode> config)
      : config_(std::move(config)) {}

  void QueryForMoreGames(const std::string& appId, const std::string& idfa);
  /// A reply that has come already is handed over at once. Each reply replaces the one before.
  void AttachController(IMoreGamesController& controller);

 private:
  Task<> Request(std::string url, std::string body);
  void ProcessReply(const std::string& json);

  std::shared_ptr<CrossPromoWaterfallSourceConfigNode> config_;
  Handle<IMoreGamesController> controller_;
  bool contentFetched_ = false;
  std::string htmlUrl_;
  MoreGamesAdInfos adInfos_;
};

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
