/*
 * Chooses which objects the gold shop lists and ties the row to the tutorial step that asks for an
 * unlock. While that step waits, the row cannot be scrolled and isInTutorial_ keeps the shop from
 * closing; buying a card calls FinishTutorial, which lifts both.
 */
#include "screens/shop/ui_shop_scroll.h"

#include "game/progression/progression_manager.h"
#include "game/timers/floating_gift_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "interface/bonus/bonus_button_controller.h"
#include "screens/shop/ui_shop_item.h"

namespace gb {
namespace {

bool TutorialAsksForUnlock() {
  return TutorialManager::Instance().CurrentUnlockItemStep() ==
         TutorialManager::UnlockItem::UnlockItem;
}

}  // namespace

void UIShopScroll::SetupCards() {
  std::vector<ShreddableElementDataPtr> entries;
  for (const auto& entry : ProgressionManager::Instance().ShreddableElementsData()) {
    // The marker ends the list, so an entry placed after it in the data does not appear here.
    if (entry->type == ShreddableObjectType::EndOfBaseItems) {
      break;
    }
    if (!entry->isFromSlotsShop) {
      entries.push_back(entry);
    }
  }
  ShowEntries<UIShopItem>(entries, *this);
}

void UIShopScroll::TryToSetupTutorialElements() {
  if (!TutorialAsksForUnlock()) {
    return;
  }
  // The first card that can be bought now is taken. If there is none, isInTutorial_ is left as it
  // was and the row is not locked.
  for (UIShopItem* card : Cards<UIShopItem>()) {
    if (card->TryToSetupAsTutorialElement()) {
      View().CenterOn(card->GetBox());
      SetInTutorial(true);
      return;
    }
  }
}

void UIShopScroll::FinishTutorial() {
  // Every purchase in this row comes through here, so one made outside the tutorial step has to
  // leave without touching the tutorial.
  if (!TutorialAsksForUnlock()) {
    return;
  }
  TutorialManager::Instance().DisableLastElements(/*hideBackgroundDimmer=*/true);
  TutorialManager::Instance().SetStepUnlockItem(TutorialManager::UnlockItem::Finished, true);
  BonusButtonController::Instance().ResetOnTutorial();
  FloatingGiftManager::Instance().ResetOnTutorial();
  SetInTutorial(false);
}

void UIShopScroll::SetInTutorial(bool inTutorial) {
  isInTutorial_ = inTutorial;
  View().SetInteractable(!inTutorial);
  // The pointing hand reaches below the row.
  GetBox().SetMask(inTutorial ? std::nullopt : std::optional(0.0f));
}

}  // namespace gb
