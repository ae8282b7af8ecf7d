#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_instance.h"
#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb {

/// Marks a part of a screen that toasts keep clear of as they do of text, such as the picture that
/// the screen is about.
class KeepClearOfToasts : public ui::Widget {};

}  // namespace gb

namespace gb::ReviviZi {

/// The toast line: one short message in capitals near the top. A new one cuts off the last.
///
/// A toast stands where it covers no text of what is under it, nor a part marked
/// `KeepClearOfToasts`: at its usual place, or else the nearest free one below. Over a popup only
/// the popup counts. With no free place it stays at the usual one.
class UINotificationController : public ui::Widget, public SceneInstance<UINotificationController> {
 public:
  /// How long most toasts stay.
  static constexpr float kBrief = 0.75f;

  UINotificationController();

  void ShowNotificationMsg(std::string_view textNotification, float duration = kBrief);

 private:
  void PrepareNotification();
  /// The height of the toast's middle, from the canvas's, if it has a free place.
  std::optional<float> FreePlace(Vec2 size) const;
  /// How far it may rise from a top at that height without crossing the text above it.
  float RoomAbove(float top, float halfWidth) const;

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
