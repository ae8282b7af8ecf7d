#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_instance.h"
#include "engine/ui/canvas.h"

namespace gb {

/// The two cameras. A screen that hides the whole machine switches the main one off meanwhile.
class CamerasController : public Component, public SceneInstance<CamerasController> {
 public:
  explicit CamerasController(ui::Canvas& canvasUi) : canvasUi_(canvasUi) {}

  ui::Canvas& CanvasUi() const { return *canvasUi_; }
  Camera& CameraUi() const { return canvasUi_->GetCamera(); }
  /// Null in a scene without a world.
  Camera* CameraMain() const { return cameraMain_; }

  void SetMainCameraEnabled(bool enabled) {
    if (cameraMain_) {
      cameraMain_->SetEnabled(enabled);
    }
  }

 private:
  void OnStart() override { cameraMain_ = Camera::Main(); }

  Handle<ui::Canvas> canvasUi_;
  Handle<Camera> cameraMain_;
};

}  // namespace gb
