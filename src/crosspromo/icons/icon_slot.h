#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace gb::Vorlen::CrossPromo {

class InteractiveIcon;

struct IconSlotOptions {
  bool loadAdAtStart = true;
  /// Slots that start together take their icons in this order, the lowest first.
  int priority = 1;
};

/// A place for one icon, which gives way to the next after every tap.
class InteractiveIconsUiSingleDisplay final : public Component {
 public:
  /// One of them is raised whenever the visibility is set, changed or not.
  Event<InteractiveIconsUiSingleDisplay&> Shown;
  Event<InteractiveIconsUiSingleDisplay&> Hidden;

  /// The image shows the icon and takes the taps; the group fades the slot in and out.
  InteractiveIconsUiSingleDisplay(ui::Image& image, ui::Group& canvasGroup,
                                  IconSlotOptions options = {});

  bool IsVisible() const { return isVisible_; }
  const InteractiveIcon* Ad() const { return ad_.get(); }

  void Show();
  /// Keeps it hidden until `Show`.
  void Hide();
  void NextAd();
  void Unload();

 private:
  void OnStart() override;
  void OnDestroy() override { Unload(); }

  void OnImageClicked();
  Task<> TakeTurn();
  void SetVisible(bool visible);

  ui::Image& image_;
  ui::Group& canvasGroup_;
  IconSlotOptions options_;
  std::shared_ptr<InteractiveIcon> ad_;
  bool forceHide_ = false;
  bool isVisible_ = false;
};

/// Shows its group while any slot below its node is visible. Add it after the slots.
class IconContainer final : public Component {
 public:
  explicit IconContainer(ui::Group& canvasGroup) : canvasGroup_(canvasGroup) {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { listening_.Reset(); }
  void Refresh();

  ui::Group& canvasGroup_;
  std::vector<Handle<InteractiveIconsUiSingleDisplay>> icons_;
  LifetimeScope listening_;
};

}  // namespace gb::Vorlen::CrossPromo
