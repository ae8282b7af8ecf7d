#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace gb {

/// Shows a mesh. Small meshes that share a material are drawn together, so the hundred fragments
/// of an object cost one draw call.
class MeshRenderer : public Renderer {
 public:
  /// Without a material, the mesh shows its vertices' own colours and gloss.
  explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);

  const MeshPtr& GetMesh() const { return mesh_; }
  void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
  /// Never null.
  const MaterialPtr& GetMaterial() const { return material_; }
  void SetMaterial(MaterialPtr material);

  /// Replaces the material's colour for this renderer alone.
  const std::optional<Color>& ColorOverride() const { return colorOverride_; }
  void SetColorOverride(std::optional<Color> color) { colorOverride_ = color; }

  /// Casting is on by default and receiving off. Each costs time: let what moves cast, and what
  /// it moves over receive.
  bool CastsShadow() const { return castsShadow_; }
  void SetCastsShadow(bool casts) { castsShadow_ = casts; }
  bool ReceivesShadow() const { return receivesShadow_; }
  void SetReceivesShadow(bool receives) { receivesShadow_ = receives; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  MeshPtr mesh_;
  MaterialPtr material_;
  std::optional<Color> colorOverride_;
  bool castsShadow_ = true;
  bool receivesShadow_ = false;
};

}  // namespace gb
