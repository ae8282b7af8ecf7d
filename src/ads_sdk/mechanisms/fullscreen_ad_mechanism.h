#pragma once

#include <memory>
#include <string>

#include "ads_sdk/mediation/ads_provider.h"
#include "crosspromo/ad.h"
#include "engine/scene/component.h"

namespace gb::ads {

/// Lets cross-promotion ads take turns with the mediation's, and stand in when it has none.
///
/// Three parameters direct it. "Ploxa<Kind>Interval": above 0, every so many shows are
/// cross-promotion's; at 0 it only stands in; below, it is never shown. "Ploxa<Kind>MaxNumber": the
/// most in a run, or no limit if negative. "Cp<Kind>PossibleFirst": its ads count as ready from the
/// start.
class FullscreenAdMechanism : public Component {
 public:
  void Initialize();

 protected:
  enum class Outcome { Failed, Closed, Rewarded };

  FullscreenAdMechanism(Vorlen::CrossPromo::AdUnit unit, std::string kind)
      : unit_(unit), kind_(std::move(kind)) {}

  /// Keeps the first provider, and tells whether this was it.
  bool AdoptProvider(IAdsProvider& provider);
  IAdsProvider* Provider() const { return provider_; }
  const std::string& LastPlacement() const { return lastPlacement_; }

  /// Shows one ad of either source. Without any, it fails at the end of the frame.
  void Show(const std::string& placement);

  bool IsCrossPromoReady(bool mayLoad);
  void CountCrossPromoAsReady() { firstNonCPFired_ = true; }
  /// Does nothing while one is held.
  void LoadCrossPromo();

  /// Shows the mediation's ad if there is one, and tells whether there was.
  virtual bool TryShowMediation(const std::string& placement) = 0;
  virtual void OnCrossPromoTurn() {}
  virtual void OnCrossPromoShown() = 0;
  virtual void OnClicked() = 0;
  /// Once for every show that was not the mediation's, at the end of a frame.
  virtual void OnEnded(Outcome outcome) = 0;
  /// Follows `OnEnded` when a cross-promotion ad has been used up.
  virtual void OnCrossPromoSpent() {}

 private:
  void ReadConfiguration();
  bool TryShowCrossPromo();
  Outcome OutcomeOfClosing() const;
  void EndCrossPromo(Outcome outcome);
  void ReleaseCrossPromo();
  void OnFrameworkStopping();

  const Vorlen::CrossPromo::AdUnit unit_;
  const std::string kind_;
  Handle<IAdsProvider> provider_;
  std::string lastPlacement_;

  int interval_ = 0;
  int maxNumber_ = -1;
  /// The mediation's ads since the last of cross-promotion.
  int normalAdsCounter_ = 0;
  int crossPromoCounter_ = 0;
  bool firstNonCPFired_ = false;

  enum class AdState { Held, Showing, Ended };
  std::shared_ptr<Vorlen::CrossPromo::IAd> crossPromo_;
  AdState crossPromoState_ = AdState::Held;
  LifetimeScope crossPromoEvents_;
};

}  // namespace gb::ads
