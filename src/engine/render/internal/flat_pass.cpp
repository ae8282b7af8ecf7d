/*
 * Puts the vertices and indices of a draw list into one buffer and draws index ranges from it with
 * a plain or a textured shader. `Upload` has to precede `Draw`, whose commands are mere ranges
 * into the list uploaded last. The caller binds the target and sets the blend function; this code
 * only switches blending on or off.
 */
#include "engine/render/internal/flat_pass.h"

#include "engine/render/internal/texture_copy.h"

namespace gb::gl {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aDepth;
out vec2 vUv;
out vec4 vColor;

void main() {
  gl_Position = vec4(aPosition, aDepth, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
#ifdef TEXTURED
  oColor = texture(uTexture, vUv) * vColor;
#else
  oColor = vColor;
#endif
}
)";

}  // namespace

// Both programs share one source, and the define decides whether the texture is sampled. The
// attributes are listed in the order of the shader's locations 0 to 3.
FlatPass::FlatPass()
    : plain_(kVertexShader, kFragmentShader),
      textured_(kVertexShader, kFragmentShader, "#define TEXTURED\n"),
      geometry_(sizeof(FlatVertex), {{2, GL_FLOAT, offsetof(FlatVertex, position)},
                                     {2, GL_FLOAT, offsetof(FlatVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color)},
                                     {1, GL_FLOAT, offsetof(FlatVertex, depth)}}) {}

void FlatPass::Upload(const DrawList& list) {
  geometry_.Upload(std::as_bytes(std::span(list.Vertices())), list.Indices(), GL_STREAM_DRAW);
}

void FlatPass::Draw(const DrawList::Command& command) const {
  Draw(command, command.texture ? TextureCopy::Bind(*command.texture) : 0);
}

void FlatPass::Draw(const DrawList::Command& command, GLuint texture) const {
  (texture ? textured_ : plain_).Use();
  glBindTexture(GL_TEXTURE_2D, texture);
  // A texture may be translucent, so it is always blended. Solid plain colours would replace what
  // is behind them anyway, so they skip the blending.
  SetEnabled(GL_BLEND, texture || !command.solidColors);
  geometry_.Draw(command.firstIndex, command.indexCount);
}

void FlatPass::DrawAll(const DrawList& list) {
  if (list.Commands().empty()) {
    return;
  }
  Upload(list);
  for (const DrawList::Command& command : list.Commands()) {
    Draw(command);
  }
}

void FlatPass::DrawBlended(const DrawList& list) {
  Upload(list);
  plain_.Use();
  glEnable(GL_BLEND);
  // One call can cover the whole list, whatever its commands, because no texture has to change in
  // between.
  geometry_.Draw(0, list.Indices().size());
}

}  // namespace gb::gl
