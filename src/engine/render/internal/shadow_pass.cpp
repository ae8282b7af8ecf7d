/*
 * Draws the shadow casters as seen along the key light into a colour target of twice the map's
 * size, then blurs that into the map itself. `Draw` runs both steps and returns the blurred
 * texture with the matrix that leads from the world into it. The order matters: `Blur` reads what
 * the casting step left in `sharp_`, and turns off the blending which that step needs.
 */
#include "engine/render/internal/shadow_pass.h"

#include <algorithm>

#include "engine/render/graphics.h"

namespace gb::gl {
namespace {

// The height travels as a varying and clip-space z stays 0, so no caster is clipped for being too
// near or too far.
constexpr std::string_view kCastVertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uToMap;
out float vHeight;

void main() {
  vec3 inMap = (uToMap * vec4(aPosition, 1.0)).xyz;
  gl_Position = vec4(inMap.xy * 2.0 - 1.0, 0.0, 1.0);
  vHeight = inMap.z;
}
)";

constexpr std::string_view kCastFragmentShader = R"(
in float vHeight;
out vec4 oColor;

void main() {
  oColor = vec4(1.0, vHeight, 0.0, 0.0);
}
)";

constexpr std::string_view kBlurVertexShader = R"(
layout(location = 0) in vec2 aPosition;
out vec2 vUv;

void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  vUv = aPosition * 0.5 + 0.5;
}
)";

// The weights add up to 1 and treat both channels alike: a texel half covered at height 0.6 ends
// as red 0.5 and green 0.3, whose quotient is still 0.6.
constexpr std::string_view kBlurFragmentShader = R"(
uniform sampler2D uSharp;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;

vec4 Row(float y) {
  return 0.3 * texture(uSharp, vUv + vec2(-1.0, y) * uStep) +
         0.4 * texture(uSharp, vUv + vec2(0.0, y) * uStep) +
         0.3 * texture(uSharp, vUv + vec2(1.0, y) * uStep);
}

void main() {
  // Fades out towards the border, whose texels stand for all that lies outside the map.
  vec2 inside = 1.0 - smoothstep(0.45, 0.49, abs(vUv - 0.5));
  oColor = (0.3 * Row(-1.0) + 0.4 * Row(0.0) + 0.3 * Row(1.0)) * inside.x * inside.y;
}
)";

// Turns the world about the shadow's centre into the light's axes, then maps -radius..radius to
// 0..1. With a radius of 10, a point 5 units along an axis lands at 5 * 0.05 + 0.5 = 0.75.
Mat4 WorldToMap(const Lighting& light) {
  const Quat toLight = glm::conjugate(LookRotation(light.keyDirection, kForward));
  return Compose(Vec3(0.5f), {1, 0, 0, 0}, Vec3(0.5f / light.shadowRadius)) *
         Compose(toLight * -light.shadowCenter, toLight, Vec3(1));
}

}  // namespace

ShadowPass::ShadowPass()
    : cast_(kCastVertexShader, kCastFragmentShader),
      blur_(kBlurVertexShader, kBlurFragmentShader),
      cover_(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
  // One triangle larger than the screen covers it whole, without a diagonal seam.
  constexpr Vec2 kCorners[] = {{-1, -1}, {3, -1}, {-1, 3}};
  constexpr std::uint32_t kIndices[] = {0, 1, 2};
  cover_.Upload(std::as_bytes(std::span(kCorners)), kIndices, GL_STATIC_DRAW);
}

std::optional<ShadowMap> ShadowPass::Draw(std::span<const MeshDraw> draws, const Lighting& light,
                                          int size) {
  if (std::ranges::none_of(draws, &MeshDraw::castsShadow) ||
      std::ranges::none_of(draws, &MeshDraw::receivesShadow)) {
    return std::nullopt;
  }
  const Mat4 fromWorld = WorldToMap(light);
  sharp_.Bind({.size = IVec2(size * 2)});
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  // The greatest height wins, which spares a depth buffer.
  glEnable(GL_BLEND);
  glBlendEquation(GL_MAX);
  // The map looks towards the light, so the faces that the light sees turn their backs on it.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  cast_.Use();
  for (const MeshDraw& draw : draws) {
    if (draw.castsShadow) {
      cast_.Set("uToMap", fromWorld * draw.toWorld);
      draw.geometry->Draw(draw.firstIndex, draw.indexCount);
    }
  }
  glDisable(GL_CULL_FACE);
  // Left at `GL_MAX`, the equation would spoil later blended drawing.
  glBlendEquation(GL_FUNC_ADD);
  Blur(size);
  // The texture belongs to `soft_`, so it holds this picture only until the next `Draw`.
  return ShadowMap{soft_.ColorTexture(), fromWorld};
}

void ShadowPass::Blur(int size) {
  soft_.Bind({.size = IVec2(size)});
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, sharp_.ColorTexture());
  blur_.Use();
  blur_.Set("uStep", Vec2(1.0f / static_cast<float>(size)));
  cover_.Draw(0, 3);
}

}  // namespace gb::gl
