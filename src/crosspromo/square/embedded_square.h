#pragma once

#include "base/callback.h"
#include "base/handle.h"
#include "crosspromo/queues/ad_unit_controller.h"
#include "engine/video/video_player.h"

namespace gb::Vorlen::CrossPromo {

/// Plays the videos of its placement, one game after another, into a texture. It is spent once it
/// has hidden, which it also does by itself when no video is ready. Always held by a `shared_ptr`.
class EmbeddedSquare final : public IAd, public std::enable_shared_from_this<EmbeddedSquare> {
 public:
  static constexpr AdUnit kAdUnit = AdUnit::EmbeddedSquare;

  /// Each video counts an impression as it starts; otherwise `Impress` has to.
  bool autoExecuteImpression = true;
  /// The next game follows when a video ends.
  bool autoDisplayNextCreation = true;
  /// Otherwise: the video loops, rather than the square hide at its end.
  bool loopCreationInManualMode = true;

  explicit EmbeddedSquare(const AdData& element)
      : assetUrl_(element.localContentAssetUrl),
        remoteAssetUrl_(element.entry.contentAssetUrl),
        info_(element.entry.info),
        cacheHolds_(element.cacheHolds) {}

  const DisplayedAdInfo& Info() const { return info_; }

  /// Starts the first video on a player that it adds to `host`, and calls back when it hides.
  void Show(TexturePtr targetTexture, Node& host, Action hideElementDisplayingAdHandler);
  /// Not supported: a square needs somewhere to draw.
  void Show() override;
  /// Ignored while the last click is still being tracked.
  void Click() override;
  void Hide() override;
  void Destroy() override { Hide(); }
  void Impress() override;

 private:
  void StartVideo();
  void OnVideoEnded();
  void Next();
  void NextAfter(float delay);
  void DispatchClick();
  void ActOnClick();
  void HideForLackOfAds();
  void ExecuteImpression() const;

  std::string assetUrl_;
  std::string remoteAssetUrl_;
  DisplayedAdInfo info_;
  std::vector<Assets::CacheHold> cacheHolds_;
  Handle<VideoPlayer> videoPlayer_;
  Action hideElementDisplayingAd_;
  bool isDestroyed_ = false;
  bool isClickInFlight_ = false;
  /// Ends with each video, and with it whatever was meant for that one.
  LifetimeScope currentVideo_;
};

class EmbeddedSquareController final : public AdUnitControllerBase {
 public:
  explicit EmbeddedSquareController(CrossPromoService& service)
      : AdUnitControllerBase(service, EmbeddedSquare::kAdUnit) {}

  std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override {
    const AdData* element = NextReady(placement, false);
    return element ? std::make_shared<EmbeddedSquare>(*element) : nullptr;
  }
};

}  // namespace gb::Vorlen::CrossPromo
