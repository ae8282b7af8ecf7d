/*
 * Draws one shreddable object as a shop card and handles the tap that chooses it. `Setup` binds
 * the card to its data and redraws everything, so a card can be reused for another object. The
 * choice itself is kept by the `ObjectScroll`, while the card keeps only its own highlight.
 */
#include "screens/shop/object_card.h"

#include "game/catalogue/shreddable_objects_manager.h"
#include "game/progression/progression_manager.h"
#include "interface/navigation/panels.h"
#include "interface/overlays/ui_notification_controller.h"
#include "screens/shop/object_scroll.h"
#include "screens/shop/price.h"
#include "screens/unlock/shreddable_item_names.h"

namespace gb {
namespace {

using namespace ProjectConstants;

constexpr float kButtonHeight = 124;
constexpr theme::Tone kUnlocked{colorGradientItemBgUnlocked1, colorGradientItemBgUnlocked2};
constexpr theme::Tone kChallengePrize{colorGradientItemChallengeBgLocked1,
                                      colorGradientItemChallengeBgLocked2};

}  // namespace

ObjectCard::ObjectCard(ObjectScroll& scroll, VirtualCurrencyType currency, theme::Tone forSale)
    : ShopCard(scroll.View(), currency,
               {kHeight, kButtonHeight, "textItemPrice", "imageItemBorder"}),
      scroll_(scroll),
      forSale_(forSale),
      imageItem_(ui::AddImage(AddShowcase(304, 56), "imageItem", {}).KeepAspect().Stretch()),
      textItemName_(ui::AddLabel(this, "textItemName", theme::kBodyText)
                        .Size(kWidth - 64, 108)
                        .Dock(ui::kTop, 0, -26)),
      imageLock_(ui::AddImage(this, "imageLock", "lock").Size(76).At(156, 166)),
      containerUnlocked_(AddFootNote("containerUnlocked", "textItemUnlocked", "check",
                                     ScriptTerms::Game::Unlocked)),
      containerChallengeReward_(AddFootNote("containerChallengeReward", "textItemChallengeReward",
                                            "trophy", ScriptTerms::Challenges::ChallengeReward)) {
  auto& worth = ui::AddImage(this, "worth", "rounded").Tint(theme::kInk.WithAlpha(0.3f));
  worth.Size(270, 64).At(0, -136);
  ui::AddImage(worth, "icon", "blade").Size(76).At(ui::kMiddleLeft, 20, 0);
  // Set here rather than in the initialiser list because its parent, `worth`, is created in this
  // body; hence the pointer among references.
  textItemValue_ = &ui::AddLabel(worth, "textItemValue", theme::Lettering(44, colorGold))
                        .SingleLine()
                        .Inset(60, 0, 16, 2);

  auto& buttonItemSelect = ui::AddButton(this, "buttonItemSelect");
  // Behind the price button.
  buttonItemSelect.GetNode().SetSiblingIndex(0);
  buttonItemSelect.Clicked.Subscribe(this, &ObjectCard::TryToSelect);
}

void ObjectCard::Setup(ShreddableElementDataPtr data) {
  // Must come first, as `ItemId` and `IsUnlocked` read from it. The data must not be null.
  itemData_ = std::move(data);
  textItemName_.SetText(ShreddableItemNames::GetItemName(ItemId()));
  const ui::Sprite picture = ShreddableItemNames::GetItemSprite(ItemId());
  imageItem_.Show(static_cast<bool>(picture)).SetSprite(picture);
  // Has to precede `ShowOwnership`, which tells prizes from goods by the price.
  SetPrice(itemData_->unlockPrice);
  SetupItemValue();
  ShowOwnership();
  // A reused card may still be highlighted for the object it showed before.
  Deselect();
}

void ObjectCard::SetupItemValue() {
  const int value = ShreddableObjectsManager::Instance().GetElementValue(
      ItemId(), /*adUsed=*/false, /*useGoldBonusMultiplier=*/true);
  textItemValue_->SetText(
      PriceText(ProgressionManager::Instance().GetGoldWithBonus(value), VirtualCurrencyType::Gold));
}

void ObjectCard::TryToSelect() {
  if (!IsUnlocked()) {
    return;
  }
  if (isSelected_) {
    // The scroll is not told, so the object stays chosen although no card is highlighted.
    Deselect();
    return;
  }
  // `Choose` takes the highlight off all the cards, this one included, so this card must be marked
  // afterwards.
  scroll_.Choose(ItemId());
  isSelected_ = true;
  SetHighlighted(true);
  Panels::notificationController->ShowNotificationMsg(
      ScriptLocalization::Toasts::NextItemSelected());
}

void ObjectCard::Deselect() {
  isSelected_ = false;
  SetHighlighted(false);
}

void ObjectCard::UnlockObject() {
  ProgressionManager::Instance().UnlockElement(ItemId(), /*showPopup=*/true,
                                               /*rateMeExcluded=*/false);
}

// A negative price marks a challenge prize, which cannot be bought. While locked, a price of -1
// gives the lock and the trophy note, and a price of 500 or 0 gives the lock and the unlock
// button. Once unlocked, either kind shows only the check note, on the unlocked background.
void ObjectCard::ShowOwnership() {
  const bool isPrize = Price() < 0;
  imageLock_.Show(!IsUnlocked());
  containerUnlocked_.Show(IsUnlocked());
  containerChallengeReward_.Show(!IsUnlocked() && isPrize);
  ButtonUnlock().Show(!IsUnlocked() && !isPrize);
  SetBackground(IsUnlocked() ? kUnlocked : isPrize ? kChallengePrize : forSale_);
}

}  // namespace gb
