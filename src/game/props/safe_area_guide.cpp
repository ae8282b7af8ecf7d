/*
 * Keeps the guide under the persistent root, while each part copies its switch and colour from the
 * guide on every update.
 */
#include "game/props/safe_area_guide.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace gb {

void IPhoneXOverlay::OnStart() {
  GetNode().SetParent(World::Current().PersistentRoot());
}

void IPhoneXOverlayPart::OnUpdate() {
  if (!overlayManager_ || !shown_) {
    return;
  }
  const IPhoneXOverlay& settings = *overlayManager_;
  shown_->SetEnabled(settings.*show_);
  // Null for anything but a `ui::Graphic`, which is then only switched on or off.
  if (auto* image = dynamic_cast<ui::Graphic*>(shown_.Get()); image && color_) {
    image->SetColor(settings.*color_);
  }
}

}  // namespace gb
