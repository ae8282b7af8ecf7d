#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "engine/ui/fwd.h"

namespace gb::Vorlen::CrossPromo {

class EmbeddedSquare;

/// The place in the game's interface where square ads play. Its own node must stay active.
class EmbeddedSquareAdPlayer final : public Component,
                                     public SceneInstance<EmbeddedSquareAdPlayer> {
 public:
  /// `container` is active while a square is visible. `rawImage`, inside it, shows the video and
  /// takes the taps.
  EmbeddedSquareAdPlayer(Node& container, ui::Image& rawImage, int renderTextureResolution = 512);

  bool IsVideoReady() const;
  bool IsShowingAd() const { return currentAd_ != nullptr; }

  /// Does nothing while a square is showing, or when none is ready.
  void ShowAd();
  void HideAd();

 private:
  void OnDestroy() override;
  void OnImageClicked();

  Handle<Node> container_;
  TexturePtr renderTexture_;
  std::shared_ptr<EmbeddedSquare> currentAd_;
};

}  // namespace gb::Vorlen::CrossPromo
