/*
 * Keeps the account of keys for a visit and decides when a box may open, when more keys are
 * offered and when the player may leave. PrepareGifts resets the visit's state and deals the
 * contents to the boxes. A box takes a key with SpendKey as it starts to open and settles it with
 * PayKey when the reward is due; in between, keysTaken_ holds the difference from the saved count.
 * The texts, key pictures and video offer all follow from that balance.
 */
#include "screens/gifts/ui_gifts_controller.h"

#include <algorithm>

#include "game/loop/game_manager.h"
#include "game/progression/owed_rewards.h"
#include "game/progression/progression_manager.h"
#include "interface/theme/theme.h"
#include "screens/gifts/ui_gift_item.h"
#include "screens/gifts/ui_tweens_gifts.h"
#include "screens/popups/video_offer.h"
#include "screens/unlock/shreddable_item_names.h"

namespace gb {
namespace {

constexpr int kFullSet = ProgressionManager::keysNeededToOpenGifts;
constexpr float kSpentKeyAlpha = 0.5f;
constexpr VideoOffer kVideo{VideoVariant::Keys, Analytics::AdSource::keys};

int Keys() {
  return ProgressionManager::Instance().Keys();
}

}  // namespace

UIGiftsController::UIGiftsController(const GiftsLayout& layout, UITweensGifts& tweens)
    : layout_(layout), tweens_(tweens) {
  layout.buttonGetMoreKeys->OnClick(this, [this] { TryToGetKeys(); });
  layout.buttonGetMoreKeys->Label().SetParameter("KEYS", std::to_string(kFullSet));
}

void UIGiftsController::OnEnable() {
  layout_.buttonGetMoreKeys->Notification(theme::kGreen).Activate(true, false, true, true, true);
}

void UIGiftsController::PrepareGifts() {
  TryToSpawnGifts();
  // Decided once per visit. Later the count falls below a full set as boxes open, and asking again
  // would lock the remaining ones.
  isAllowedToOpenGifts_ = Keys() >= kFullSet;
  useCrystals_ = GameManager::Instance().IsActiveSlotMachine();
  isUsedGetMoreKeys_ = false;
  keysTaken_ = 0;
  // Needs the four values above, which choose the text and the offer.
  UpdateKeys();

  const ShreddableElementDataPtr& prize = ProgressionManager::Instance().NextItemToUnlock();
  if (prize) {
    layout_.imageTopPrize->SetSprite(ShreddableItemNames::GetItemSprite(prize->type));
  }
  const std::vector<GiftType> contents = DrawGiftContents(prize != nullptr, useCrystals_);
  for (size_t i = 0; i < giftItems_.size(); ++i) {
    giftItems_[i]->ShowGift(contents[i]);
  }
}

void UIGiftsController::ResetGifts() {
  std::ranges::for_each(giftItems_, &UIGiftItem::Retire);
}

bool UIGiftsController::MayLeave() const {
  // A taken key no longer counts as left, so the last box needs the second test until it has paid.
  return !CanOpenGift() && std::ranges::none_of(giftItems_, &UIGiftItem::IsOpening);
}

bool UIGiftsController::SpendKey() {
  if (!CanOpenGift()) {
    return false;
  }
  ++keysTaken_;
  UpdateKeys();
  return true;
}

void UIGiftsController::PayKey() {
  // Both sides of the balance drop by one, so KeysLeft stays the same: with 3 saved and 1 taken it
  // is 2, and after paying it is 2 - 0. Only the offer, which waits for keysTaken_ to reach 0, can
  // change here.
  keysTaken_ = std::max(keysTaken_ - 1, 0);
  ProgressionManager::Instance().SubtractKeys(1, /*ignoreSave=*/true);
  RefreshKeysOffer();
}

int UIGiftsController::KeysLeft() const {
  return Keys() - keysTaken_;
}

void UIGiftsController::WinMainPrize() {
  if (const ShreddableElementDataPtr& prize = ProgressionManager::Instance().NextItemToUnlock()) {
    OwedRewardsOffer::OweGiftsPrize(prize->Id());
  }
}

bool UIGiftsController::CanOpenGift() const {
  return isAllowedToOpenGifts_ && KeysLeft() > 0;
}

void UIGiftsController::TryToSpawnGifts() {
  // Starts from the boxes that exist, so a later visit reuses them and adds none.
  for (int i = giftItems_.size(); i < kGiftsAmount; ++i) {
    auto& box = ui::AddBox(layout_.tParentGifts, "Button - Giftbox - " + std::to_string(i));
    giftItems_.push_back(&box.With<UIGiftItem>(*this));
  }
  layout_.tParentGifts->Arrange();
}

void UIGiftsController::UpdateKeys() {
  for (int i = 0; i < std::ssize(layout_.imageKeys); ++i) {
    layout_.imageKeys[i]->SetAlpha(i < KeysLeft() ? 1 : kSpentKeyAlpha);
  }
  const bool allSpent = isAllowedToOpenGifts_ && KeysLeft() <= 0;
  if (allSpent) {
    layout_.textGiftAction->Term(ScriptTerms::Gifts::GiftsOpened);
    tweens_.TweenInTapToClose(0);
  } else {
    layout_.textGiftAction->Term(isAllowedToOpenGifts_ ? ScriptTerms::Gifts::ChooseGift
                                                       : ScriptTerms::Toasts::NotEnoughKeys);
  }
  RefreshKeysOffer();
}

// Not while a box still has a key to spend, which more keys would be counted against.
void UIGiftsController::RefreshKeysOffer() {
  // The offer needs an admitted player, no key left, no box still to pay and no set already earned
  // in this visit.
  const bool offersKeys =
      isAllowedToOpenGifts_ && KeysLeft() <= 0 && keysTaken_ == 0 && !isUsedGetMoreKeys_;
  layout_.buttonGetMoreKeys->Show(offersKeys);
  layout_.textGiftAction->Show(!offersKeys);
}

void UIGiftsController::TryToGetKeys() {
  if (!isUsedGetMoreKeys_ && keysTaken_ == 0) {
    kVideo.Watch(this, [this] { GetKeys(); });
  }
}

void UIGiftsController::GetKeys() {
  tweens_.TweenOutTapToClose();
  // Set before UpdateKeys, so the offer stays hidden now and also when this second set runs out.
  isUsedGetMoreKeys_ = true;
  ProgressionManager::Instance().AddKeys(kFullSet);
  UpdateKeys();
}

}  // namespace gb
