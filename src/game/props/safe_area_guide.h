#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace gb {

/// The switches and colours of a guide that marks the safe area of a notched screen, for laying
/// out the interface. Its parts follow them every frame. It survives scene loads.
class IPhoneXOverlay : public Component {
 public:
  bool landscapeOverlay = true;
  bool portraitOvelay = false;
  bool showFrame = true;
  bool showSafeArea = true;
  bool showDangerArea = true;
  Color frameColor{0.5f, 0.5f, 0.5f, 1};
  Color safeColor{0, 1, 0, 1};
  Color dangerColor{1, 0, 0, 1};

 private:
  void OnStart() override;
};

/// Enables a canvas or an image exactly while one of the guide's switches is on, and gives an
/// image one of the guide's colours.
class IPhoneXOverlayPart : public Component {
 protected:
  IPhoneXOverlayPart(IPhoneXOverlay& overlayManager, Component& shown, bool IPhoneXOverlay::*show,
                     Color IPhoneXOverlay::*color = nullptr)
      : overlayManager_(overlayManager), shown_(shown), show_(show), color_(color) {}

 private:
  void OnUpdate() override;

  Handle<IPhoneXOverlay> overlayManager_;
  Handle<Component> shown_;
  bool IPhoneXOverlay::*show_;
  Color IPhoneXOverlay::*color_;
};

template <bool IPhoneXOverlay::*kShow, Color IPhoneXOverlay::*kColor = nullptr>
class IPhoneXOverlayComponent final : public IPhoneXOverlayPart {
 public:
  IPhoneXOverlayComponent(IPhoneXOverlay& overlayManager, Component& canvasOrImage)
      : IPhoneXOverlayPart(overlayManager, canvasOrImage, kShow, kColor) {}
};

using IPhoneXOverlayLandscapeComponent = IPhoneXOverlayComponent<&IPhoneXOverlay::landscapeOverlay>;
using IPhoneXOverlayPortraitComponent = IPhoneXOverlayComponent<&IPhoneXOverlay::portraitOvelay>;
using IPhoneXOverlayFrameComponent =
    IPhoneXOverlayComponent<&IPhoneXOverlay::showFrame, &IPhoneXOverlay::frameColor>;
using IPhoneXOverlaySafeComponent =
    IPhoneXOverlayComponent<&IPhoneXOverlay::showSafeArea, &IPhoneXOverlay::safeColor>;
using IPhoneXOverlayDangerComponent =
    IPhoneXOverlayComponent<&IPhoneXOverlay::showDangerArea, &IPhoneXOverlay::dangerColor>;

}  // namespace gb
