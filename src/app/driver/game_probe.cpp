/*
 * Translates between the running game and the script's JSON. DescribeState starts with the scene
 * and adds navigation and play once a GameManager exists, then lets an open information popup have
 * the last word on the popup field. Saved values are read by key, and panels are opened by name.
 */
#include "app/driver/internal/game_probe.h"

#include "ads_sdk/daroz.h"
#include "cloud/popups/ui_popup_info.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/loop/game_manager.h"
#include "game/ports/game_ports.h"
#include "game/progression/progression_manager.h"
#include "game/save/save_data_manager.h"
#include "game/shredding/shredded_object.h"
#include "interface/navigation/show_by_name.h"
#include "screens/cross_promo/icons_showcase.h"

namespace gb::app {
namespace {

void DescribeNavigation(JsonValue& state) {
  state["view"] = ToString(GamePorts::navigation->CurrentViewType());
  state["screen"] = ToString(GamePorts::navigation->CurrentScreen());
  state["popup"] = ToString(GamePorts::navigation->CurrentPopup());
}

void DescribePlay(JsonValue& state) {
  const ProgressionManager& progression = ProgressionManager::Instance();
  state["mode"] = ToString(GameManager::Instance().CurrentGameMode());
  state["gold"] = progression.Gold();
  state["crystals"] = progression.Crystals();
  state["keys"] = progression.Keys();
  state["level"] = progression.Level();
  // Set to an array first, so that a level without objects gives [] and not a missing field.
  state["objects"] = JsonValue::array();
  for (const ShreddedObject* object : GameManager::Instance().CurrentlyActiveObjects()) {
    if (object) {
      state["objects"].push_back(
          {{"id", object->ShreddableObjectId()}, {"state", ToString(object->State())}});
    }
  }
  state["bodies"] = Physics::Current().DynamicBodyCount();
}

}  // namespace

JsonValue DescribeState() {
  JsonValue state = {{"scene", World::Current().SceneName()}};
  // The two calls below use the game's instances and ports directly, so they have to wait for this
  // check.
  if (GameManager::FindInstance()) {
    DescribeNavigation(state);
    DescribePlay(state);
  }
  // The information popup stands over the navigation, on the boot scene too; it is named after
  // its title, such as "DataError" or "OtherAccountAlert".
  const UIPopupInfo* info = UIPopupInfo::FindInstance();
  if (const std::string* title = info != nullptr ? info->ShownTitleTerm() : nullptr) {
    // "Popups/DataError" gives "DataError". Without a slash, rfind returns npos, and adding 1
    // wraps it to 0, which keeps the whole title.
    state["popup"] = title->substr(title->rfind('/') + 1);
  }
  return state;
}

JsonValue SavedValue(std::string_view key) {
  const auto stored = SaveDataManager::Peek(key);
  // The stored variant is unpacked, so a number stays a number in JSON and does not become text.
  return stored ? std::visit([](const auto& value) { return JsonValue(value); }, *stored) : nullptr;
}

void ShowByName(std::string_view name) {
  if (name == "MoreGames") {
    DAROZ::ShowMoreGames();
  } else if (name == "Icons") {
    ShowIconsShowcase();
  } else {
    // Other names go to the panels; a failure there throws and becomes the command's error.
    ShowPanelByName(name).OrThrow();
  }
}

}  // namespace gb::app
