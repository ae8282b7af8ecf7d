#pragma once

#include "crosspromo/targets/targets.h"

// Every address here comes from a server, so only web addresses are requested, and only web and
// store addresses are opened.
namespace gb::Vorlen::CrossPromo {

/// Calls the tracking addresses and opens the first that redirects; failing that the game's web
/// page, its default store page, or the store application.
class ClickTargetUsingV3Waterfall final : public IClickTarget {
 public:
  static inline Event<const DisplayedAdInfo&> Click;

  int Priority() const override { return 100; }
  Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo adInfo) override;

  static void Describe(TypeBuilder<ClickTargetUsingV3Waterfall>& type) {
    type.Name("Vorlen.CrossPromo.ClickTargetUsingV3Waterfall", "CrossPromo").Bases<IClickTarget>();
  }
};

/// For an ad without an alternative address: opens the first tracking address, or where it leads.
class RedirectAndOpenStoreClickTarget final : public IClickTarget {
 public:
  int Priority() const override { return 80; }
  Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo adInfo) override;

  static void Describe(TypeBuilder<RedirectAndOpenStoreClickTarget>& type) {
    type.Name("Vorlen.CrossPromo.RedirectAndOpenStoreClickTarget", "CrossPromo");
    type.Bases<IClickTarget>();
  }
};

/// The last resort: calls every tracking address, then opens the alternative address or the first.
class DefaultClickTarget final : public IClickTarget {
 public:
  static inline Event<const DisplayedAdInfo&> Click;

  int Priority() const override { return -1000; }
  Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo adInfo) override;

  static void Describe(TypeBuilder<DefaultClickTarget>& type) {
    type.Name("Vorlen.CrossPromo.DefaultClickTarget", "CrossPromo").Bases<IClickTarget>();
  }
};

}  // namespace gb::Vorlen::CrossPromo
