/*
 * Builds three tabs, each a button paired with a page, and keeps one of them in force. SetTab puts
 * every button and page in its state at once, both for the constructor and for the value SetupTabs
 * reads from the preferences. ChangeTab answers a click: it stores the choice, moves input to the
 * new page and fades the pages. Both kill this widget's running tweens and set buttons and input
 * through Switch.
 */
#include "screens/special_shop/ui_special_shop_tabs_controller.h"

#include "interface/widgets/ui_button_tab.h"
#include "platform/device/device.h"

namespace gb {
namespace {

constexpr float kTabWidth = 330;
constexpr float kTabsHeight = 116;
constexpr float kFadeSeconds = 0.15f;

}  // namespace

UISpecialShopTabsController::UISpecialShopTabsController() {
  AddTab(SpecialShopTabs::Stickers, "Stickers", ScriptTerms::Game::Stickers);
  AddTab(SpecialShopTabs::Blades, "Blades", ScriptTerms::Game::Blades);
  AddTab(SpecialShopTabs::Color, "Color", ScriptTerms::Game::Color);
  // Needs all three entries of tabs_, since SetTab dereferences each one.
  SetTab(currentTab_);
}

void UISpecialShopTabsController::AddTab(SpecialShopTabs tab, const std::string& name,
                                         std::string term) {
  const int index = static_cast<int>(tab);
  auto& button = theme::AddTab(this, "button" + name, std::move(term));
  // Centres the row on the middle tab: indices 0, 1 and 2 give x = -360, 0 and 360.
  button.At(ui::kTop, static_cast<float>(index - 1) * (kTabWidth + 30), -kTabsHeight / 2);
  button.minimalWidth = button.maximalWidth = kTabWidth;
  button.Control().Clicked.Subscribe(this, [this, tab] { ChangeTab(tab); });
  tabs_[index] = {&button, &ui::AddGroup(this, "containerTab" + name).Inset(0, kTabsHeight, 0, 0)};
}

void UISpecialShopTabsController::SetupTabs() {
  const int stored = platform::Prefs().GetInt(ProjectConstants::ppSpecialShopTab);
  // A value out of range leaves the tab as the constructor set it.
  if (stored >= 0 && stored < std::ssize(tabs_)) {
    SetTab(SpecialShopTabs{stored});
  }
}

void UISpecialShopTabsController::ChangeTab(SpecialShopTabs changeToTab) {
  if (changeToTab == currentTab_) {
    return;
  }
  platform::Prefs().SetInt(ProjectConstants::ppSpecialShopTab, static_cast<int>(changeToTab));
  // Input moves at once, before any fade, so the page on its way out no longer reacts.
  Switch(currentTab_, false, true);
  Switch(changeToTab, true, true);
  currentTab_ = changeToTab;

  // An earlier change may still be under way, so every other page goes.
  KillTweensOf(this);
  Sequence& fade = NewSequence(this);
  for (const Tab& tab : tabs_) {
    if (tab.page != &Page(currentTab_)) {
      fade.Join(ui::FadeTo(*tab.page, 0, kFadeSeconds, Ease::InSine));
    }
  }
  // Follows the joined fades, so one page goes before the other comes, in 0.3 seconds altogether.
  fade.Append(ui::FadeTo(Page(currentTab_), 1, kFadeSeconds, Ease::InSine));
}

void UISpecialShopTabsController::SetTab(SpecialShopTabs tab) {
  KillTweensOf(this);
  currentTab_ = tab;
  for (int i = 0; i < std::ssize(tabs_); ++i) {
    const SpecialShopTabs each{i};
    Switch(each, each == tab, false);
    Page(each).SetAlpha(each == tab ? 1 : 0);
  }
}

void UISpecialShopTabsController::Switch(SpecialShopTabs tab, bool on, bool useTween) {
  const auto& [button, page] = tabs_[static_cast<int>(tab)];
  on ? button->Activate(useTween) : button->Deactivate(useTween);
  page->SetInteractable(on);
  page->SetTakesPointer(on);
}

}  // namespace gb
