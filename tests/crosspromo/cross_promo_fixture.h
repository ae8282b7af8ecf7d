#pragma once

#include <gmock/gmock.h>

#include "crosspromo/cross_promo_service.h"
#include "crosspromo/register_types.h"
#include "engine/render/downloaded_pictures.h"
#include "engine/ui/control.h"
#include "framework/assets/assets_service_interface.h"
#include "support/core_fixture.h"
#include "support/stand_ins_fixture.h"

namespace gb::Vorlen::CrossPromo {

using standins::ServerRequest;
using standins::ServerResponse;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The local server's games, in the order of its queues.
inline constexpr const char* kComet = "com.vorlen.cometcourier";
inline constexpr const char* kHopper = "com.vorlen.mosshopper";
inline constexpr const char* kPuffer = "com.vorlen.pufferdive";
inline constexpr const char* kMuffin = "com.vorlen.muffintower";

inline constexpr const char* kQueuePath = "/api/runtime/queue";

/// The framework with cross-promotion as it is shipped, against the local server.
class CrossPromoTest : public WithCore<StandInsTest> {
 protected:
  CrossPromoTest() {
    Vorlen::RegisterTypes();
    CrossPromo::RegisterTypes();
  }

  /// Starts with the patch over the shipped nodes, and lets the requests run their course.
  void Start(std::string_view patch = "{}") {
    ASSERT_TRUE(StartCore(ShippedNode("consent"), ShippedNode("CoreAssets"),
                          ShippedNode("CrossPromo"), ShippedNode("CrossPromo.Ploxa"),
                          ShippedNode("CrossPromoWaterfallSourceConfigNode"), patch));
    Settle();
  }

  /// Answers and decoded pictures take a frame each, and may lead to further requests.
  void Settle() {
    for (int frame = 0; frame < 10; ++frame) {
      DownloadedPictures::Current().WaitUntilIdle();
      Step();
      FinishRequests();
    }
  }

  static CrossPromoService& Service() { return *Core::GetService<CrossPromoService>(); }

  void SetSwitch(std::string_view key, std::string_view value) {
    outside->SetSwitch(key, value).OrThrow();
  }

  /// Clicks the button of that name on a page of the web view.
  void TapOnPage(std::string_view name) {
    Node* node = world.PersistentRoot().Find(name);
    ASSERT_NE(node, nullptr) << name;
    node->Get<ui::Button>()->Clicked.Raise();
    Settle();
  }

  /// Notes the ad's events in `events`.
  void Watch(IAd& ad) {
    for (const auto& [event, name] : {std::pair(&ad.Shown, "shown"),
                                      {&ad.ShowFailed, "failed"},
                                      {&ad.Clicked, "clicked"},
                                      {&ad.Hidden, "hidden"}}) {
      event->Subscribe(watching, [this, name = name] { events.emplace_back(name); });
    }
  }

  std::vector<std::string> Tracked(const std::string& event) {
    return Calls("crossPromoServer", "/track/" + event, "game");
  }
  std::vector<std::string> Downloaded() { return Calls("crossPromoServer", "/promo", "file"); }
  std::vector<std::string> Opened() { return Calls("addressOpener", "open", "address"); }
  /// Whether the download cache holds the local server's file of that name.
  static bool IsCached(const std::string& name) {
    return Core::Assets()
        ->GetCachedTemporaryResourcePath("http://services.localhost/promo/" + name)
        .has_value();
  }

  LogCapture log;
  LifetimeScope watching;
  std::vector<std::string> events;
};

}  // namespace gb::Vorlen::CrossPromo
