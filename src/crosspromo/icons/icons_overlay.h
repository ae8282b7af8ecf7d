#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace gb::Vorlen::CrossPromo {

class InteractiveIcon;

struct IconsOverlayOptions {
  bool showIconsOnStart = false;
  /// Gives every icon the size below, in place of the layout's.
  bool overrideIconSizeInLayout = false;
  float iconSizeInMm = 15;
  /// Canvas units to the inch, on a phone of the usual size.
  float referenceDpi = 380;
};

/// Fills the images of a layout with icons, all at once, and shows the layout when they have
/// loaded. The images are those whose nodes have the tag `kIconClassname`.
class InteractiveIconsUiOverlay final : public Component {
 public:
  static constexpr const char* kIconClassname = "icon";

  /// Raised each time an overlay has been enabled and has set its layout up.
  static inline Event<> Init;
  /// The last one created, or null.
  static InteractiveIconsUiOverlay* Instance();

  /// The layout is switched on and off, so the overlay itself must be on another node.
  explicit InteractiveIconsUiOverlay(Node& layout, IconsOverlayOptions options = {})
      : layout_(layout), options_(options) {}

  size_t IconCount() const { return icons_.size(); }

  /// The first time, waits for icons to be available. Images left without one stay hidden.
  void ShowAll();
  void HideAll();
  /// Frees the games; the next `ShowAll` takes new icons.
  void UnloadAll();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override { DestroyAds(); }

  Task<> ShowWhenReady();
  void PrepareAds();
  void ShowLoadedIcons();
  void DestroyAds();

  Node& layout_;
  IconsOverlayOptions options_;
  std::vector<Handle<ui::Image>> icons_;
  /// One for each image once prepared; null where there was no ad.
  std::vector<std::shared_ptr<InteractiveIcon>> ads_;
};

}  // namespace gb::Vorlen::CrossPromo
