#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"
#include "game/progression/shop_state.h"

namespace gb {

class Sequence;
class Tween;
enum class Ease;

namespace ReviviZi {
class UIParticlesPool;
class UIPopIn;
}  // namespace ReviviZi

/// A counter at the top of the screen. It follows no event: whoever spends calls `Refresh`, and a
/// gain is shown by the flight that brings it.
class UIVirtualCurrency : public ui::Widget {
 public:
  /// With a tween, the number runs down from what it was before the last spend.
  void Refresh(bool useTween);
  /// Activates the counter: in its place, or hidden above the screen.
  void Prepare(bool ignoreAnimations);

  /// Slides in with the number last shown, counting up what was gained while it was away. The
  /// result may be joined to another sequence.
  Sequence& TweenInButtonVc();
  /// Slides out and deactivates.
  Sequence& TweenOutButtonVc();

  // A flight's start, each arrival, each object's end, and the end of the last.
  void PrepareCurrencyAnimation();
  void PlayParticleRipple();
  void BumpVcIcon();
  void BumpVcIconFinished();

  /// "+N" rises under the counter and runs down; it goes when nothing is left.
  void ShowTextVcAdded();

  /// A gain on its way to the counter, from the moment it is granted. "+N" shows the sum of all
  /// that are still on their way, so a gain that has arrived is never announced again, nor one
  /// that is coming left out.
  void AddIncoming(std::int64_t amount);
  /// Part of that sum has arrived: after `delay`, "+N" runs down to what is left, and goes once
  /// nothing is.
  void SettleIncoming(std::int64_t amount, float delay = 0);

  /// What the player holds.
  std::int64_t Amount() const;
  /// The number on show, which lags behind the amount while it counts.
  std::int64_t ShownValue() const { return shownValue_; }
  void ShowValue(std::int64_t value);

  ui::Label& TextVc() const { return *textVc_; }
  /// Where flights go.
  Node& FlightTarget() const { return containerVcIcon_->GetNode(); }

 protected:
  static constexpr float kShownY = -108;

  /// `x` is from the top right corner.
  UIVirtualCurrency(VirtualCurrencyType currency, float x);

  ui::Button& ButtonVc() const { return *buttonVc_; }
  /// A small flash and punch of the icon, unless the last one still runs.
  void PlayTouchEffect();

 private:
  int PendingChange() const;
  std::string Id(std::string_view name) const;
  Tween& CountFrom(std::int64_t from);
  Tween& PunchIcon(float strength, float seconds);
  Tween& Flash(float intensity, float seconds, Ease ease);
  Sequence& RaiseTextAdded();
  void ShowIncoming(std::int64_t amount);

  VirtualCurrencyType currency_;
  ReviviZi::UIPopIn* popIn_;
  ui::Button* buttonVc_;
  ui::Label* textVc_;
  ui::Label* textVcAdded_;
  ui::Box* containerVcIcon_;
  ui::Gradient* gradientVcIconMask_;
  ReviviZi::UIParticlesPool* particlesPoolRipple_;
  ReviviZi::UIParticlesPool* particlesPoolTouch_;
  LifetimeScope slide_;
  std::int64_t shownValue_ = 0;
  std::int64_t incoming_ = 0;
  std::int64_t shownIncoming_ = 0;
  bool isPrepared_ = false;
};

class UIVirtualCurrencyCrystals : public UIVirtualCurrency {
 public:
  UIVirtualCurrencyCrystals() : UIVirtualCurrency(VirtualCurrencyType::Crystals, -572) {}
};

}  // namespace gb
