#pragma once

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"
#include "screens/gifts/gift_contents.h"

namespace gb {

class ParticleSystem;
class UIGiftsController;

/// One box of the keys game. Gold and crystals are paid as it opens.
class UIGiftItem final : public ui::Widget {
 public:
  explicit UIGiftItem(UIGiftsController& giftsController);

  /// Closes the box around a new content, and pops it in.
  void ShowGift(GiftType type);
  /// It takes no more taps until it is shown again.
  void Retire() { isClosed_ = false; }
  bool IsOpening() const { return isOpening_; }

 private:
  struct RewardView {
    ui::Group* group;
    ui::Image* picture;
    ui::Label* amount;
  };

  void OnDisable() override { idle_.Reset(); }
  RewardView AddRewardView(const char* name, const char* textName, const char* picture);
  void ShakeGift(float shortestPause, float longestPause);
  void TryToOpenGift();
  void OpenGift();
  void PlayParticles();
  void HandleReward();
  void HandleRewardFinished();
  void Reveal(const RewardView& view);

  UIGiftsController& giftsController_;
  ui::Box& containerTweenTarget_;
  ui::Image* imageGiftShadow_;
  ui::Image* imageGift_;
  ui::Image* imageGiftMask_;
  RewardView gold_;
  RewardView crystals_;
  RewardView freeItem_;
  ParticleSystem* psGiftExplosionGlow_;
  ParticleSystem* psGiftOpenSparks_;

  GiftType giftType_ = GiftType::GoldVerySmall;
  /// Owns the entrance and the rattling.
  LifetimeScope idle_;
  bool isClosed_ = false;
  bool isOpening_ = false;
};

}  // namespace gb
