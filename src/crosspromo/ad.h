#pragma once

#include "base/event.h"

namespace gb::Vorlen::CrossPromo {

enum class AdUnit { EmbeddedSquare, Banner, Interstitial, Rewarded, MoreGames, InteractiveIcon };

/// The enumerator's name.
const char* ToString(AdUnit adUnit);

/// One ad, made for one display. Its events are raised on the main thread.
class IAd : public virtual Trackable {
 public:
  /// One of these follows `Show`.
  Event<> Shown;
  Event<> ShowFailed;
  Event<> Hidden;
  Event<> Clicked;

  virtual void Show() = 0;
  /// As if the player had tapped it.
  virtual void Click() = 0;
  virtual void Hide() = 0;
  /// It cannot be shown after this.
  virtual void Destroy() = 0;
  /// Reports the impression, where that does not happen by itself.
  virtual void Impress() = 0;

 protected:
  /// Reports the use of a destroyed ad through `Exceptions::Throw`.
  static bool CanBeUsed(bool isDestroyed);
};

}  // namespace gb::Vorlen::CrossPromo
