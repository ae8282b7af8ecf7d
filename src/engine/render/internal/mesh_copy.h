#pragma once

#include "engine/render/internal/gl_objects.h"
#include "engine/render/mesh.h"

namespace gb::gl {

/// Triangles of `Vertex` as the driver holds them.
struct MeshCopy : Geometry {
  MeshCopy()
      : Geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                  {3, GL_FLOAT, offsetof(Vertex, normal)},
                                  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, gloss)},
                                  {2, GL_FLOAT, offsetof(Vertex, uv)}}) {}

  /// Sends the mesh if the driver does not have it yet.
  static const MeshCopy& Of(const Mesh& mesh) {
    if (!mesh.copy_ || !mesh.copy_->IsValid()) {
      mesh.copy_ = std::make_unique<MeshCopy>();
      mesh.copy_->Upload(std::as_bytes(std::span(mesh.Vertices())), mesh.Indices(), GL_STATIC_DRAW);
    }
    return *mesh.copy_;
  }
};

}  // namespace gb::gl
