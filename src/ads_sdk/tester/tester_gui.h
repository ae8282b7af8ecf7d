#pragma once

#include "ads_sdk/tester/corner_gesture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb::ads {

/// A hidden panel from which testers work the SDK. One drag through the screen's corners, clockwise
/// from the top left and back to it, shows it or hides it.
class TesterGUI final : public Component, public SceneInstance<TesterGUI> {
 public:
  static constexpr const char* Sequence = "TL;TR;BR;BL;TL";

  void ShowTesterGUI();
  void HideTesterGUI();
  bool Hidden() const;

 private:
  void OnUpdate() override;
  void OnDisable() override { HideTesterGUI(); }

  void BuildPanel();
  void LogAdEvents();

  CornerGesture gesture_{Sequence};
  /// Built when it is first shown.
  Handle<Node> panel_;
};

}  // namespace gb::ads
