#pragma once

#include <optional>

#include "screens/popups/claim_buttons.h"
#include "screens/popups/reward_popup.h"
#include "screens/popups/video_offer.h"

namespace gb {

/// A reward of gold that a video, or where it is offered a social login, multiplies.
class GoldRewardPopup : public RewardPopup {
 protected:
  using LoginPlacement = FacebookTest::EnumFacebookTest;

  GoldRewardPopup(const Design& design, VideoOffer video, std::optional<LoginPlacement> login = {});

  /// Before the gold upgrade. Asked once, at the opening.
  virtual int BaseValue() const = 0;
  virtual int Multiplier() const = 0;
  /// Takes what this opening pays off what the save owes, just before the payment saves both.
  virtual void Settle(int /*paid*/) {}
  /// After the gold has been paid.
  virtual void OnClaimed(bool multiplied);
  virtual void ClaimForAd();
  /// Picks the offer and draws the eye to it.
  virtual void MakeOffer();

  void SetParameters() override;

  const MultipliedClaim& VideoClaim() const { return claimForAd_; }
  ui::Label& WatchAdInfo() const { return *watchAdInfo_; }

 private:
  void Grant(bool offerTaken) final;
  void ClaimForFB();
  int MultipliedValue() const;

  VideoOffer video_;
  std::optional<LoginPlacement> login_;
  ui::Label* textReward_;
  ui::Label* textClaimValue_;
  MultipliedClaim claimForAd_;
  MultipliedClaim claimForFB_;
  ui::Label* watchAdInfo_;
  int baseVcValue_ = 0;
};

}  // namespace gb
