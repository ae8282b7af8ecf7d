/*
 * Remembers which object was chosen and puts it on the table on request.
 */
#include "screens/shop/object_scroll.h"

#include "base/diagnostics.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/loop/game_manager.h"
#include "screens/shop/object_card.h"

namespace gb {

void ObjectScroll::Choose(int itemId) {
  currentlySelectedItemId_ = itemId;
  for (ObjectCard* card : Cards<ObjectCard>()) {
    card->Deselect();
  }
}

void ObjectScroll::RespawnItemIfNecessery() const {
  // Tests whether a choice exists, not its value, so an id of 0 counts. The choice is kept, and a
  // further call respawns again until `ClearChoice`.
  if (currentlySelectedItemId_) {
    LogInfo("Chosen as the next object: {}", *currentlySelectedItemId_);
    // The queue is set before the respawn that should use it.
    ShreddableObjectsManager::Instance().SetupQueue(*currentlySelectedItemId_);
    GameManager::Instance().RespawnNewObject();
  }
}

void ObjectScroll::SetupAllItemsValue() const {
  for (ObjectCard* card : Cards<ObjectCard>()) {
    card->SetupItemValue();
  }
}

}  // namespace gb
