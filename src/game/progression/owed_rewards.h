#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/save/save_keys.h"

namespace gb {

/// Gold that the game has decided to give and that a popup is still to hand out. It is saved when
/// it is earned and taken off in the same save as the payment, so that it outlives a quit or a kill
/// in between, and is never paid twice.
struct OwedGold {
  NumberKey key;

  int Amount() const;
  /// Saves at once.
  void Add(int amount) const;
  /// Leaves the saving to the payment, which must follow in the same frame.
  void Take(int amount) const;
};

namespace OwedRewards {
inline constexpr OwedGold kLevelUp{SaveKeys::kOwedLevelUpGold};
inline constexpr OwedGold kDiamond{SaveKeys::kOwedDiamondGold};
inline constexpr OwedGold kFloatingGift{SaveKeys::kOwedFloatingGiftGold};
inline constexpr OwedGold kWelcomeBack{SaveKeys::kOwedWelcomeBackGold};
}  // namespace OwedRewards

/// Offers again what is still owed, whenever the game screen is settled with no popup over it: a
/// reward of an earlier run that quit before it was claimed, or one whose popup found another in
/// its way. The main prize of the gifts is unlocked, the gold popups shown. The welcome back has
/// its own wait, for a video (`IdleManager`).
class OwedRewardsOffer final : public Component {
 public:
  /// Records the main prize found in the gifts, and saves.
  static void OweGiftsPrize(int itemId);
  /// Unlocks it, with its popup, if one is owed. Tells whether it did.
  static bool UnlockGiftsPrize();
  /// An object is unlocked, and its popup is to come later: once the slot machine's reels stop, or
  /// once the challenge's summary has gone. Saved with the unlock.
  static void OweUnlockedItemPopup(int itemId);
  /// The popup of an unlocked object is up; if it is the one that the slot machine owes, it is
  /// owed no more.
  static void UnlockedItemPopupShown(int itemId);

 private:
  void OnStart() override;
  void Offer();
};

}  // namespace gb
