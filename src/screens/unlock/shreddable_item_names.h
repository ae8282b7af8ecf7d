#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "game/catalogue/object_types.h"
#include "interface/text/script_localization.h"

namespace gb::ShreddableItemNames {

/// In the current language. `type` is either kind of object type, or an object's id.
template <class Type>
std::string GetItemName(Type type) {
  return ScriptLocalization::Text("Items/" + std::string(ObjectName(static_cast<int>(type))));
}

/// The object's picture; empty if it has none.
template <class Type>
ui::Sprite GetItemSprite(Type type) {
  return ui::Sprite::Find("item_" + std::string(ObjectName(static_cast<int>(type))));
}

}  // namespace gb::ShreddableItemNames
