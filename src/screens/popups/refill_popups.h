#pragma once

#include "base/date_time.h"
#include "screens/popups/prompt_popup.h"
#include "screens/popups/video_offer.h"

namespace gb::theme {
class Button;
}

namespace gb::ReviviZi {
class UIProgressBar;
class UITiledImageTweener;
}  // namespace gb::ReviviZi

namespace gb {

/// Offers more of something that runs out, for a video. The offer is grey while no video can be
/// watched, and closing the popup grants nothing.
class RefillPopup : public PromptPopup {
 protected:
  RefillPopup(PopupId id, const char* titleTerm, VideoOffer video, const char* buttonName);

  virtual bool CanWatchVideo() const;
  virtual void OnVideoSuccess() = 0;

  void SetParameters() override;
  void RefreshColor();
  /// The place for the picture, in front of the rays.
  ui::Box& Showcase() const { return showcase_; }
  /// The place for a line or a bar, between the picture and the button.
  ui::Box& Status() const { return status_; }
  ui::Label& OfferLabel() const;

 private:
  bool CanDismiss() const override;
  void OnDismiss() override;
  void ClaimVideoAd();
  void CheckVideoAvailability();

  VideoOffer video_;
  ui::Box& panel_;
  ui::Box& showcase_;
  ui::Box& status_;
  theme::Button& buttonVideo_;
};

class UIPopupMoreSpin final : public RefillPopup {
 public:
  UIPopupMoreSpin();

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool CanWatchVideo() const override;
  void OnVideoSuccess() override;
  void SetParameters() override;
  void SetTimeLeft(TimeSpan time);

  ui::Label& textParamsAvailableIn_;
};

class UIPopupAutoShred final : public RefillPopup {
 public:
  UIPopupAutoShred();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnVideoSuccess() override;
  void SetParameters() override;
  void SetProgressBarAndTime(int time, float progress);

  ReviviZi::UIProgressBar& progressBarAutoShred_;
  ReviviZi::UITiledImageTweener& tiledImageTweener_;
  ui::Label& textTimeRemaining_;
};

}  // namespace gb
