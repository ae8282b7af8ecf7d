#pragma once

#include <string>

#include "engine/scene/scene_instance.h"
#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb::ReviviZi {

/// The toast line: one short message in capitals near the top. A new one cuts off the last.
class UINotificationController : public ui::Widget, public SceneInstance<UINotificationController> {
 public:
  /// How long most toasts stay.
  static constexpr float kBrief = 0.75f;

  UINotificationController();

  void ShowNotificationMsg(std::string_view textNotification, float duration = kBrief);

 private:
  void PrepareNotification();

  ui::Box& containerNotificationMsg_;
  ui::Gradient& gradientNotificationMsg_;
  /// The text and its plate, which move as one.
  ui::Group& message_;
  ui::Label* textNotificationMsg_;
};

}  // namespace gb::ReviviZi

namespace gb {
using ReviviZi::UINotificationController;
}
