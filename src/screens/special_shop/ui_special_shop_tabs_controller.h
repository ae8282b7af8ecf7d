#pragma once

#include <array>

#include "interface/theme/theme.h"

namespace gb {

/// The three tabs of the special shop and their pages. The device remembers the last one chosen.
class UISpecialShopTabsController final : public ui::Widget {
 public:
  /// The numbers are stored.
  enum class SpecialShopTabs : int { Stickers, Blades, Color };

  UISpecialShopTabsController();

  /// The parent for what a tab shows.
  ui::Group& Page(SpecialShopTabs tab) const { return *tabs_[static_cast<int>(tab)].page; }

  /// Shows the remembered tab at once.
  void SetupTabs();
  void ChangeTab(SpecialShopTabs changeToTab);

 private:
  struct Tab {
    ReviviZi::UIButtonTab* button;
    ui::Group* page;
  };

  void AddTab(SpecialShopTabs tab, const std::string& name, std::string term);
  void SetTab(SpecialShopTabs tab);
  void Switch(SpecialShopTabs tab, bool on, bool useTween);

  std::array<Tab, 3> tabs_{};
  SpecialShopTabs currentTab_ = SpecialShopTabs::Stickers;
};

}  // namespace gb
