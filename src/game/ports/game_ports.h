#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/lifetime.h"
#include "game/ports/navigation_ids.h"
#include "game/ports/port.h"
#include "game/progression/shop_state.h"
#include "game/timers/real_time.h"

namespace gb {

class Node;

class NavigationPort : public virtual Trackable {
 public:
  virtual ViewType CurrentViewType() const { return ViewType::Screen; }
  virtual ScreenId CurrentScreen() const { return ScreenId::Game; }
  virtual ScreenId NextScreen() const { return ScreenId::None; }
  virtual PopupId CurrentPopup() const { return PopupId::None; }
  /// Shows the popup now, or after whatever is in its way.
  virtual void ShowPopup(PopupId) {}

  /// The game screen is settled and no popup covers it.
  bool IsOnGameScreen() const {
    return CurrentScreen() == ScreenId::Game && CurrentViewType() == ViewType::Screen;
  }
};

class GameScreenPort : public virtual Trackable {
 public:
  /// Called every frame with a value from 0 to 1.
  virtual void SetShreddingProgress(float) {}
  virtual void SetNextItemValue(const std::string&) {}
  virtual void HideNextElementValue() {}
  virtual void DisableTutorialDrag() {}
  virtual void TweenInButtonSlotMachine() {}
};

class LoadingOverlayPort : public virtual Trackable {
 public:
  virtual void Enable(bool /*showInfoInternetConnection*/) {}
  virtual void Disable() {}
};

/// A flight of coins or crystals to their counter, which counts from `startValue` to `total`.
struct CurrencyFlight {
  VirtualCurrencyType currency = VirtualCurrencyType::Gold;
  bool convertFromWorldPosition = false;
  bool useDefaultFromPoint = true;
  Node* tweenFrom = nullptr;
  std::int64_t startValue = 0;
  std::int64_t total = 0;
  bool forceCurrencyObjectVisibility = false;
  /// Seconds before the flight leaves. It counts to the total of the moment it was asked for.
  float delay = 0;
};

class CurrencyDisplayPort : public virtual Trackable {
 public:
  virtual void PlayCurrencyFlight(const CurrencyFlight&) {}
};

/// The offer of the timed gold bonus.
class BonusOfferPort : public virtual Trackable {
 public:
  virtual void Init() {}
  /// The offer wants the gold-bonus object to be spawned.
  virtual bool ForceBonusItem() const { return false; }
  virtual void SetForceBonusItem(bool) {}
  virtual void CoinShredded() {}
};

class UnlockedItemPort : public virtual Trackable {
 public:
  virtual void SetupUnlockedItem(int /*itemId*/) {}
};

class FloatingGiftPort : public virtual Trackable {
 public:
  virtual void TweenGift() {}
};

class ShopPort : public virtual Trackable {
 public:
  /// The shop state was built anew; the shop's item at index i now stands for `elements[i]`.
  virtual void RefreshPrices(std::span<const ShreddableElementDataPtr> /*elements*/) {}
};

class SlotMachineScreenPort : public virtual Trackable {
 public:
  virtual void RefreshEnergy(bool /*useTween*/, bool /*force*/) {}
};

class ChallengesPort : public virtual Trackable {
 public:
  /// The moments that the challenges keep in the save.
  virtual std::span<const SavedMoment> SavedMoments() const { return {}; }
  virtual void Init() {}
  virtual bool ChallengeIsEnabled() { return false; }
  virtual void AddGamePointPlayer() {}
};

/// Logs in and out through the cloud save, which has to follow the account.
class AccountPort : public virtual Trackable {
 public:
  virtual void OnFBLogin() {}
  virtual void OnFBLogout() {}
};

/// The cloud save's dialog, which holds dragging while it is up.
class InfoPopupPort : public virtual Trackable {
 public:
  virtual bool IsDragElementsDisabled() const { return false; }
};

/// Everything the rules ask of the layers above. An implementer connects itself when it is built,
/// not when it is first shown: the rules also call screens that have never been active.
struct GamePorts {
  static inline Port<NavigationPort> navigation;
  static inline Port<GameScreenPort> gameScreen;
  static inline Port<LoadingOverlayPort> loadingOverlay;
  static inline Port<CurrencyDisplayPort> currencyDisplay;
  static inline Port<BonusOfferPort> bonusOffer;
  static inline Port<UnlockedItemPort> unlockedItem;
  static inline Port<FloatingGiftPort> floatingGift;
  static inline Port<ShopPort> shop;
  static inline Port<SlotMachineScreenPort> slotMachineScreen;
  static inline Port<ChallengesPort> challenges;
  static inline Port<AccountPort> account;
  static inline Port<InfoPopupPort> infoPopup;
};

}  // namespace gb
