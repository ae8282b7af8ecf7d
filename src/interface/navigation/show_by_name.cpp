#include "interface/navigation/show_by_name.h"

#include <fmt/format.h>

#include <optional>

#include "interface/currency/ui_virtual_currency_gold.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"

namespace gb {
namespace {

template <class Id>
std::optional<Id> FindPanel(std::string_view name, Id first, Id last) {
  for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
    if (ToString(Id{value}) == name && Panels::Find(Id{value})) {
      return Id{value};
    }
  }
  return std::nullopt;
}

/// What the screen stands in front of; `None` for one that stands alone.
ScreenId ScreenBehind(ScreenId screen) {
  switch (screen) {
    case ScreenId::Languages:
      return ScreenId::Settings;
    case ScreenId::SpecialShop:
      return ScreenId::SlotMachine;
    case ScreenId::DebugSettingsCustomPhysics:
      return ScreenId::DebugSettings;
    default:
      return ScreenId::None;
  }
}

// The buttons that lead to a screen also bring the counters that it wants.
void ShowCountersOf(ScreenId screen) {
  const auto show = [](UIVirtualCurrency& counter, bool shown) {
    counter.Prepare(true);
    counter.GetNode().SetActive(shown);
  };
  show(*Panels::vcCurrencyGold, screen != ScreenId::Settings);
  show(*Panels::vcCurrencyCrystals, screen == ScreenId::SlotMachine);
}

void ShowScreen(ScreenId screen) {
  PanelsManager& navigation = PanelsManager::Instance();
  if (navigation.CurrentScreen() == screen) {
    return;
  }
  navigation.HideScreenOnFront(true);
  const ScreenId behind = ScreenBehind(screen);
  if (behind == ScreenId::None) {
    ShowCountersOf(screen);
    navigation.ChangeScreen(screen);
    return;
  }
  ShowCountersOf(behind);
  navigation.ChangeScreen(behind, true);
  navigation.ShowScreenOnFront(screen);
}

}  // namespace

Result<> ShowPanelByName(std::string_view name) {
  PanelsManager* navigation = PanelsManager::FindInstance();
  if (const auto popup = FindPanel(name, PopupId::WelcomeBack, PopupId::FreeGift)) {
    if (popup == PopupId::Challenges && navigation->IsOnGameScreen()) {
      Panels::challengesEntry->ChooseViewMode();
    }
    navigation->ShowPopup(*popup);
    return {};
  }
  const auto screen = FindPanel(name, ScreenId::Game, ScreenId::DebugSettingsCustomPhysics);
  if (!screen) {
    return Error{fmt::format("there is nothing called \"{}\" to show", name)};
  }
  // A screen in front would be taken away from under the popup, which would then stay up
  // unheard of; so a popup must go first.
  if (navigation->CurrentViewType() == ViewType::Popup) {
    return Error{"a popup is up"};
  }
  if (navigation->CurrentViewType() != ViewType::Screen ||
      navigation->CurrentScreen() == ScreenId::Intro) {
    return Error{"the interface is still moving"};
  }
  ShowScreen(*screen);
  return {};
}

}  // namespace gb
