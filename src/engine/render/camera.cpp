/*
 * Maps points between the world, the camera's space and the pixels of its picture, for perspective
 * and orthographic views. The projection and both screen conversions take the visible size from
 * HalfExtentAt, which keeps them in agreement. An enabled camera is listed in Graphics, where Main
 * searches for it.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/input/display.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace gb {

Camera* Camera::Main() {
  for (Camera* camera : Graphics::Current().Cameras()) {
    if (camera->GetNode().Tag() == "MainCamera") {
      return camera;
    }
  }
  return nullptr;
}

void Camera::SetPerspective(float verticalFieldDegrees, float nearPlane, float farPlane) {
  orthographic_ = false;
  fieldDegrees_ = verticalFieldDegrees;
  near_ = nearPlane;
  far_ = farPlane;
}

void Camera::SetOrthographic(float halfHeight, float reach) {
  orthographic_ = true;
  halfHeight_ = halfHeight;
  near_ = -reach;
  far_ = reach;
}

void Camera::AddPainter(Painter& painter) {
  // Handles whose painter is gone are swept out here, so the list does not fill up with them.
  std::erase_if(painters_, [](const Handle<Painter>& known) { return !known; });
  painters_.emplace_back(painter);
}

Vec2 Camera::PixelSize() const {
  return target_ ? Vec2(target_->Width(), target_->Height()) : Display::Current().Size();
}

// The inverse of the node's pose. The node's scale is left out, so it does not alter the picture.
Mat4 Camera::ViewMatrix() const {
  const Quat back = glm::conjugate(GetNode().Rotation());
  return Compose(back * -GetNode().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtentAt(near_);
  return orthographic_ ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_, far_)
                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_, far_);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
  const Vec2 half = HalfExtentAt(seen.z);
  // In perspective nothing has an extent in the camera's own plane; such a point is put at the
  // centre of the picture instead of dividing by zero.
  const Vec2 fromCenter = half.y == 0 ? Vec2() : Vec2(seen) / half;
  return {(fromCenter + 1.0f) * 0.5f * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Vec2 fromCenter = Vec2(point) / PixelSize() * 2.0f - 1.0f;
  const Vec3 seen(fromCenter * HalfExtentAt(point.z), point.z);
  return GetNode().Position() + GetNode().Rotation() * seen;
}

// Joins the pixel's points on the near and far planes, so the rays are parallel in an orthographic
// view and start behind the camera, at -reach.
Ray Camera::ScreenRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorld({point, near_});
  return {origin, DirectionOf(ScreenToWorld({point, far_}) - origin)};
}

void Camera::OnEnable() {
  Graphics::Current().cameras_.push_back(this);
}

void Camera::OnDisable() {
  std::erase(Graphics::Current().cameras_, this);
}

// In perspective the extent grows with the distance and is negative behind the camera. The width
// follows the picture's shape: a half height of 5 at 1920 by 1080 gives about 8.9.
Vec2 Camera::HalfExtentAt(float distance) const {
  const float height =
      orthographic_ ? halfHeight_ : distance * std::tan(glm::radians(fieldDegrees_) / 2);
  const Vec2 pixels = PixelSize();
  return {height * pixels.x / pixels.y, height};
}

}  // namespace gb
