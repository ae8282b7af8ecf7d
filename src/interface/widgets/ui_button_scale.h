#pragma once

#include "base/callback.h"
#include "engine/tween/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/pointer_handler.h"

namespace gb::ReviviZi {

/// The feel of a button: it moves under the finger and clicks when let go. It can also report a
/// long press, and stay down after one until the next press.
///
/// It hears of a press after the `ui::Button` that was added before it.
class UIButtonScale : public ui::Widget, public ui::PointerHandler {
 public:
  enum class TweenType { Scale, Position };

  explicit UIButtonScale(Node& tweenTarget) : tweenTarget_(tweenTarget) {}

  void OnPointerDown(bool tweenOnly);
  void OnPointerUp(bool onDisable);
  /// Acts as if the press had just become long enough.
  void Hold();
  /// Calls `actionOnHoldEnd` whether or not the button was held.
  void DeactivateAutoHold(bool onDisable);
  /// For later presses; the button does not move now.
  void SetPressedPosY(float newPosY, float changeDelay, bool useDurationAsDelay);

  bool IsAutoHeld() const { return isAutoHeld_; }
  /// The finger that began the auto-hold is still down.
  bool AutoHoldJustEnabled() const { return autoHoldJustEnabled_; }
  /// Lets go as a lifted finger does.
  void Release();

  TweenType tweenType = TweenType::Scale;
  float defaultUnifiedScale = 1;
  float pressedUnifiedScale = 1.1f;
  float defaultPosY = 0;
  float pressedPosY = 0;
  float duration = 0.4f;
  Ease easeTypePressed = Ease::OutQuart;
  Ease easeTypeNotPressed = Ease::OutQuart;
  /// The end of a drag makes no sound.
  bool isPartOfScroll = false;
  bool playDefaultButtonSfx = true;

  bool allowHold = false;
  /// Owners switch it off while they are busy.
  bool allowHoldActions = false;
  bool allowHoldAndStay = false;
  float timeToHoldAction = 1;
  Action actionOnHoldStart;
  Action actionOnHoldEnd;

 private:
  void OnPointerDown(const ui::PointerEvent&) override;
  void OnPointerUp(const ui::PointerEvent&) override;
  void OnDragBegin(const ui::PointerEvent&) override { isDragged_ = true; }
  void OnDragEnd(const ui::PointerEvent&) override { isDragged_ = false; }
  void OnUpdate() override;
  void OnDisable() override;
  void MoveTo(float scale, float y, Ease ease);

  Node& tweenTarget_;
  Handle<Tween> motion_;
  bool isAutoHeld_ = false;
  bool autoHoldJustEnabled_ = false;
  bool isDragged_ = false;
  bool isDown_ = false;
  /// The press came while the button's controls were switched off.
  bool ignoresPress_ = false;
  double downTime_ = 0;
};

}  // namespace gb::ReviviZi
