#pragma once

#include "engine/render/model.h"
#include "models/picture/picture.h"

namespace gb::baker {

/// A studio picture of a mesh, turned by Euler degrees, that fills the frame. It has a thin dark
/// outline and a clear background, and is drawn without a graphics device.
Picture Photograph(const ModelMesh& mesh, const glm::vec3& rotation, int width, int height);

}  // namespace gb::baker
