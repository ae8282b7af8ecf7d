#pragma once

#include "screens/popups/prompt_popup.h"

namespace gb {

/// Explains why the game is about to ask for the advertising identifier. However it is left, the
/// real question follows.
class UIPopupIDFATrackingPermission final : public PromptPopup {
 public:
  enum class IDFAViewMode { Game, Generic };

  explicit UIPopupIDFATrackingPermission(bool allowOptionToDecline = true);

  void AnimateIn(bool ignoreAnimations) override;
  void AnimateOutFinished() override;
  /// As a tap beside it does, while it says so.
  bool ClosesOnBackKey() const override { return allowOptionToDecline_; }

 private:
  void SetParameters() override;
  ui::Box& AddGameVariant();
  ui::Box& AddGenericVariant();

  ui::Box& rtPopupVariantGame_;
  ui::Box& rtPopupVariantGeneric_;
  bool allowOptionToDecline_;
};

}  // namespace gb
