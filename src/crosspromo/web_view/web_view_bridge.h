#pragma once

#include <string>

#include "base/ordered_map.h"
#include "crosspromo/ad.h"

namespace gb::Vorlen::CrossPromo {

/// Texts of a page, and what replaces them.
using Placeholders = OrderedMap<std::string, std::string>;

/// A controller whose ads are pages.
class IAdEventReceiver {
 public:
  virtual ~IAdEventReceiver() = default;
  /// On the main thread; `platform::WebViewSdk` lists the events.
  virtual void HandleAdEvent(const std::string& adId, const std::string& eventId,
                             const std::string& data) = 0;
};

/// Has the web view show a page. Its events go to the unit's controller in whichever service is
/// running when they come. False, with the reason logged, if the web view could not be asked.
bool ShowInWebView(AdUnit adUnit, const std::string& adId, const std::string& page,
                   const std::string& displayContent);

/// "true" in any case, and with any white space around it.
bool CountsAsTrue(const std::string& data);

}  // namespace gb::Vorlen::CrossPromo
