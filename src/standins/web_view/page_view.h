#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "engine/ui/fwd.h"
#include "platform/sdk/sdk_values.h"

namespace gb::standins {

struct PageCallbacks {
  /// With the link's `data-id`.
  std::function<void(const std::string&)> linkClicked;
  /// Empty for a page that cannot be closed. Any other gets a close button.
  std::function<void()> closeClicked;
};

/// Puts the replacements into the page and draws its body into the box, without a browser and
/// without running any script. Gives the `data-id` of every link that it shows.
///
/// It knows `div`, `a`, `img`, `video`, `h1` and `p`. An element fills its
/// parent unless its style has `left`, `top`, `width` or `height`, in per cent; with `margin-top`
/// it follows the one before. Other styles are `background` (a colour, or a `linear-gradient` of
/// two), `color`, `text-align`, and `font-size` and `border-radius` in canvas units. Links that the
/// body lists in `data-hide` are left out. Pictures may come from the web; a local file is read
/// only if a replacement names it.
Result<std::vector<std::string>> DrawPage(ui::Box& box, std::string html,
                                          const platform::SdkValues& replacements,
                                          const PageCallbacks& callbacks);

}  // namespace gb::standins
