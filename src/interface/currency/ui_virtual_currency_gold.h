#pragma once

#include "interface/currency/ui_virtual_currency.h"

namespace gb {

namespace ReviviZi {
class UIBonusButton;
}

/// The gold counter. A tap on it pays a little gold, and it carries the gold bonus's badge.
class UIVirtualCurrencyGold : public UIVirtualCurrency {
 public:
  UIVirtualCurrencyGold();

  Sequence& TweenInButtonVcGold() { return TweenInButtonVc(); }
  Sequence& TweenOutButtonVcGold() { return TweenOutButtonVc(); }
  /// Makes room for the challenge bar.
  void TweenToChallengePosition();
  void TweenToEndPosition();

  ReviviZi::UIBonusButton& BonusButton() const { return bonusButton_; }

 private:
  void ButtonGoldVcOnClick();

  ReviviZi::UIBonusButton& bonusButton_;
};

}  // namespace gb
