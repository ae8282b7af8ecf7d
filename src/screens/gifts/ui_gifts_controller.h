#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "screens/gifts/gifts_layout.h"

namespace gb {

class UIGiftItem;
class UITweensGifts;

/// The keys game. A player who arrives with a full set of keys opens a box with each, and may then
/// earn one more set with a video.
class UIGiftsController final : public Component {
 public:
  UIGiftsController(const GiftsLayout& layout, UITweensGifts& tweens);

  /// Begins a visit, with fresh contents.
  void PrepareGifts();
  /// Ends it: the boxes take no more taps.
  void ResetGifts();

  bool IsAllowedToOpenGifts() const { return isAllowedToOpenGifts_; }
  bool UsesCrystals() const { return useCrystals_; }
  /// Not while a key is left to use, or a box is still opening.
  bool MayLeave() const;

  // For the boxes.
  /// False if no box may be opened now.
  bool SpendKey();
  /// Saved at once: the prize is the player's from now on, and is unlocked on the way out.
  void WinMainPrize();
  const GiftsLayout& Layout() const { return layout_; }
  UITweensGifts& Tweens() const { return tweens_; }

 private:
  void OnEnable() override;
  bool CanOpenGift() const;
  void TryToSpawnGifts();
  void UpdateKeys();
  void TryToGetKeys();
  void GetKeys();

  const GiftsLayout& layout_;
  UITweensGifts& tweens_;
  std::vector<UIGiftItem*> giftItems_;
  bool useCrystals_ = true;
  bool isAllowedToOpenGifts_ = false;
  bool isUsedGetMoreKeys_ = false;
};

}  // namespace gb
