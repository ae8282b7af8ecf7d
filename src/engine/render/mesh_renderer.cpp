#include "engine/render/mesh_renderer.h"

#include "engine/render/graphics.h"

namespace gb {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh_(std::move(mesh)) {
  SetMaterial(std::move(material));
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
  // One for all, so that renderers without a material are drawn together.
  static const MaterialPtr plain = std::make_shared<Material>();
  material_ = std::move(material);
  if (!material_) {
    material_ = plain;
  }
}

void MeshRenderer::OnEnable() {
  Graphics::Current().meshes_.push_back(this);
}

void MeshRenderer::OnDisable() {
  std::erase(Graphics::Current().meshes_, this);
}

}  // namespace gb
