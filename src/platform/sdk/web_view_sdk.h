#pragma once

#include <functional>
#include <string>

#include "base/lifetime.h"

namespace gb::platform {

enum class WebViewFormat { Banner, Interstitial, Rewarded, MoreGames };

/// Shows the pages of cross-promotion ads. What happens to a page is reported after the call that
/// showed it has returned, perhaps on another thread:
///
/// | event        | data                                        | formats      |
/// |--------------|---------------------------------------------|--------------|
/// | "shown"      | "true", or "false" if it could not be       | all          |
/// | "click"      | More Games: `{"type","platformId"}`         | all          |
/// | "hidden"     | rewarded: "true" if the reward is earned    | all          |
/// | "override"   | none: a newer banner has taken its place    | banner       |
/// | "unloaded"   | none                                        | banner       |
/// | "impression" | `{"type","platformIds"}`                    | More Games   |
class WebViewSdk : public virtual Trackable {
 public:
  using AdEventListener = std::function<void(const std::string& adId, const std::string& eventId,
                                             const std::string& data)>;

  virtual void SetAdEventListener(WebViewFormat format, AdEventListener listener) = 0;

  /// `page` is a file's path or a web address. `displayContent` is a JSON object of texts in the
  /// page and what replaces them.
  virtual void Show(WebViewFormat format, const std::string& adId, const std::string& page,
                    const std::string& displayContent) = 0;

  virtual void InitializeBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void UnloadBanner() = 0;
};

}  // namespace gb::platform
