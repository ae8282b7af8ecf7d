#pragma once

#include <optional>

#include "game/progression/owed_rewards.h"
#include "screens/popups/claim_buttons.h"
#include "screens/popups/reward_popup.h"
#include "screens/popups/video_offer.h"

namespace gb {

/// A reward of gold that a video, or where it is offered a social login, multiplies.
class GoldRewardPopup : public RewardPopup {
 protected:
  using LoginPlacement = FacebookTest::EnumFacebookTest;

  GoldRewardPopup(const Design& design, VideoOffer video, std::optional<LoginPlacement> login = {});

  /// Before the gold upgrade. Asked once, at the opening, unless gold is owed.
  virtual int BaseValue() const = 0;
  /// What the save owes this popup: it pays that, and takes it off.
  virtual const OwedGold* Owed() const { return nullptr; }
  virtual int Multiplier() const = 0;
  /// Takes what this opening pays off what the save owes, just before the payment saves both.
  virtual void Settle(int /*paid*/) {}
  /// Just before the gold is paid, so that the payment's save holds what it changes.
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
