#pragma once

#include "engine/ui/sprite.h"
#include "game/sdk/facebook_test.h"
#include "screens/popups/prompt_popup.h"

namespace gb::theme {
class Button;
}

namespace gb {

/// A popup that shows a reward and two ways out: an offer, such as a video for more, and a plain
/// button that is held back for a while. What is due is granted on dismissal, so the back key and
/// the navigation count as the plain button.
class RewardPopup : public PromptPopup {
 public:
  void AnimateIn(bool ignoreAnimations) override;
  void AnimateInFinished() override;
  void AnimateOutFinished() override;

 protected:
  struct Design {
    PopupId id;
    const char* titleTerm;
    /// Null for a picture that changes.
    const char* picture = nullptr;
    const char* plainButtonName = "buttonClaim";
    PopupAnimator::DimmerExit dimmerExit = PopupAnimator::DimmerExit::WithContent;
    /// The square ad shows in its popup place meanwhile.
    bool showsSquareAd = true;
    bool locksSquareAdOnExit = false;
  };

  explicit RewardPopup(const Design& design);

  /// Runs once for each opening, as the popup begins to leave.
  virtual void Grant(bool offerTaken) = 0;

  /// For `SetParameters`: shows this offer. Without `withPlainButton` it stays the only way out.
  void Offer(theme::Button& button, bool withPlainButton = true);
  /// Closes the popup with the offer's reward.
  void TakeOffer();
  bool OfferTaken() const { return offerTaken_; }
  /// Logs in under the loading overlay. `onSuccess` runs only if that worked.
  void LogIn(FacebookTest::EnumFacebookTest placement, Action onSuccess);

  // The parts of the layout.
  theme::Button& AddOfferButton(std::string name);
  ui::Label& AddSubtitle(std::string name);
  /// The large line under the picture.
  ui::Label& AddRewardText(std::string name);
  void AddBackgroundSparks();
  void AddShinySparks();
  ui::Image& Picture() const { return imageItem_; }
  theme::Button& PlainButton() const { return plainButton_; }
  theme::Button& OfferedButton() const { return *offeredButton_; }

 private:
  void OnDismiss() final;
  void ShowPlainButton();

  Design design_;
  ui::Box& panel_;
  ui::Box& showcase_;
  ui::Image& imageItem_;
  theme::Button& plainButton_;
  theme::Button* offeredButton_ = nullptr;
  bool plainButtonIsDue_ = false;
  bool offerTaken_ = false;
};

}  // namespace gb
