#pragma once

#include "crosspromo/sources/waterfalls_source.h"
#include "engine/scene/task.h"

namespace gb::Vorlen::CrossPromo::Ploxa {

class PloxaConfigNode;

/// Takes ads from the Ploxa server. It asks once, when the player has answered about the
/// advertising identifier.
class PloxaWaterfallSource final : public IWaterfallsSource {
 public:
  void Initialize(GetAdController getAdController) override;
  void Deinitialize() override { running_.Reset(); }

  static void Describe(TypeBuilder<PloxaWaterfallSource>& type) {
    type.Name("Vorlen.CrossPromo.Ploxa.PloxaWaterfallSource", "CrossPromo");
    type.Bases<IWaterfallsSource>();
  }

 private:
  void ProcessConsentStatus();
  Task<> Query(bool mayUseIdentifier);
  void ProcessReply(const std::string& json);

  GetAdController getAdController_;
  std::shared_ptr<PloxaConfigNode> config_;
  std::string appId_;
  LifetimeScope running_;
};

}  // namespace gb::Vorlen::CrossPromo::Ploxa
