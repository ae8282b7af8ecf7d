#pragma once

#include "engine/scene/component.h"

namespace gb {

/// Turns the two rolls, each about its own z axis.
class ShredderRotators : public Component {
 public:
  /// With `useTweenToRotate` they turn at one fixed pace, whatever the speed upgrade.
  ShredderRotators(Node& movingKnifesCylinderTop, Node& movingKnifesCylinderBottom,
                   bool useTweenToRotate = false);

  void StartRotators();

 private:
  void OnUpdate() override;
  void Show(float topDegrees, float bottomDegrees) const;

  Node& movingKnifesCylinderTop_;
  Node& movingKnifesCylinderBottom_;
  bool useTweenToRotate_;
  bool isRotating_ = false;
  float degrees_ = 0;
};

}  // namespace gb
