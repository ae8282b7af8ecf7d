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
  /// Takes a key for a box to open; false if no box may be opened now. The key is spent in the
  /// save that pays the box (`PayKey`), so that a game stopped in between keeps both.
  bool SpendKey();
  /// The box is paying now, and saves.
  void PayKey();
  /// Saved at once: the prize is the player's from now on, and is unlocked on the way out.
  void WinMainPrize();
  const GiftsLayout& Layout() const { return layout_; }
  UITweensGifts& Tweens() const { return tweens_; }

 private:
  void OnEnable() override;
  bool CanOpenGift() const;
  /// Less those taken by boxes still opening.
  int KeysLeft() const;
  void TryToSpawnGifts();
  void UpdateKeys();
  void RefreshKeysOffer();
  void TryToGetKeys();
  void GetKeys();

  const GiftsLayout& layout_;
  UITweensGifts& tweens_;
  std::vector<UIGiftItem*> giftItems_;
  bool useCrystals_ = true;
  bool isAllowedToOpenGifts_ = false;
  bool isUsedGetMoreKeys_ = false;
  int keysTaken_ = 0;
};

}  // namespace gb
