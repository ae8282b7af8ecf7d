#pragma once

#include "base/date_time.h"
#include "screens/popups/gold_reward_popup.h"

// The four occasions on which a popup pays gold.
namespace gb {

/// A diamond has been shredded.
class UIPopupDiamondReward final : public GoldRewardPopup {
 public:
  UIPopupDiamondReward();

 private:
  int BaseValue() const override;
  int Multiplier() const override;
  const OwedGold* Owed() const override { return &OwedRewards::kDiamond; }
};

class UIPopupLevelUp final : public GoldRewardPopup {
 public:
  UIPopupLevelUp();

 private:
  int BaseValue() const override;
  int Multiplier() const override;
  const OwedGold* Owed() const override { return &OwedRewards::kLevelUp; }
  void SetParameters() override;

  ui::Label& textLevelParameter_;
};

/// What the machine earned while the player was away.
class UIPopupWelcomeBack final : public GoldRewardPopup {
 public:
  UIPopupWelcomeBack();

 private:
  int BaseValue() const override;
  int Multiplier() const override;
  void SetParameters() override;
  void Settle(int paid) override;
  void OnClaimed(bool multiplied) override;

  ui::Label& textOfflineTime_;
  TimeSpan shownTime_;
};

/// The first gifts have no multiplier and need no video; claiming one still counts as missing out,
/// which is what raises the multiplier of later ones.
class UIPopupFloatingGift final : public GoldRewardPopup {
 public:
  UIPopupFloatingGift();

 private:
  int BaseValue() const override;
  int Multiplier() const override { return adVcMultiplier_; }
  const OwedGold* Owed() const override { return &OwedRewards::kFloatingGift; }
  void SetParameters() override;
  void MakeOffer() override;
  void ClaimForAd() override;
  void OnClaimed(bool multiplied) override;
  bool OffersVideo() const { return adVcMultiplier_ > 1; }

  int adVcMultiplier_ = 1;
};

}  // namespace gb
