#pragma once

#include <map>

#include "base/handle.h"
#include "platform/sdk/web_view_sdk.h"
#include "standins/stand_in.h"

namespace gb {
class Node;
}

namespace gb::standins {

/// Draws the pages of cross-promotion ads with `DrawPage`, over the game. A rewarded page earns its
/// reward by staying open as long as a test video. With the switch `ads` at `fail`, no page shows.
class WebViewStandIn final : public StandIn, public platform::WebViewSdk {
 public:
  using Format = platform::WebViewFormat;

  explicit WebViewStandIn(Outside& outside) : StandIn(outside, "webView") {}
  ~WebViewStandIn() override;

  void SetAdEventListener(Format format, AdEventListener listener) override {
    pages_[format].listener = std::move(listener);
  }
  void Show(Format format, const std::string& adId, const std::string& page,
            const std::string& displayContent) override;

  void InitializeBanner() override { Record("initializeBanner"); }
  void HideBanner() override;
  void UnloadBanner() override;

 private:
  struct Page {
    AdEventListener listener;
    /// Empty when nothing is loaded.
    std::string adId;
    Handle<Node> overlay;
    bool isRewardEarned = false;
    LifetimeScope loading;
  };

  void Present(Format format, const Result<std::string>& html, const std::string& displayContent);
  Result<std::vector<std::string>> Draw(Format format, const std::string& html,
                                        const std::string& displayContent);
  void Close(Format format);
  void Remove(Page& page);
  /// Tells the listener, in the next frame, about the page that is loaded now.
  void Report(Format format, std::string eventId, std::string data = {});

  std::map<Format, Page> pages_;
};

}  // namespace gb::standins
