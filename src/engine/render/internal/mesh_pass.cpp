/*
 * Draws a list of meshes in the order given, choosing one of four shader programs for each draw.
 * The vertex shader works out the lit colour and passes on what the fragment shader needs for the
 * highlight, texture and shadow. MeshPass::Draw sets the state that all draws share, gives a
 * program its view at its first use in the call, and leaves to SetSurface what differs between
 * draws. At the end it switches off depth testing and culling, as FrameRenderer expects between
 * passes.
 */
#include "engine/render/internal/mesh_pass.h"

#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/internal/texture_copy.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace gb::gl {
namespace {

// A software driver pays for every instruction of every pixel, so all light is worked out at the
// vertices, except the highlight: that would break up on large triangles. Colours stay in sRGB,
// which keeps shaded sides saturated.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aSurface;  // gloss, metal, glow, occlusion
layout(location = 4) in vec2 aUv;

uniform mat4 uViewProjection, uToWorld, uToShadow;
uniform mat3 uNormals;
uniform vec4 uEye;  // a point, or with w = 0 the direction towards a parallel view
uniform vec3 uKeyDirection, uKey, uSky, uGround, uRim;
uniform vec4 uColor;
uniform vec3 uSurface;  // replaces gloss, metal and glow, unless negative

// Without "centroid", slivers at smoothed edges would sparkle with overshot colours.
centroid out vec4 vColor;
out vec4 vHighlight;  // colour, tightness
out vec3 vOffPeak;    // from the normal that would mirror the key light to the real one
out vec3 vOffStreak;  // the same for a tall window, which shows on upright sides
out vec4 vShadow;     // place in the shadow map, share of the light that the shadow takes
out vec2 vUv;

// What polished metal mirrors: a room that is brighter above and to the left, and the key light.
vec3 Surroundings(vec3 ray) {
  vec3 room = mix(uGround * 1.35, uSky * 1.55, smoothstep(-0.7, 0.6, ray.y));
  room *= 1.0 - 0.3 * ray.x;
  return room + uKey * 0.55 * smoothstep(0.4, 1.0, dot(ray, uKeyDirection));
}

void main() {
  vec3 position = (uToWorld * vec4(aPosition, 1.0)).xyz;
  gl_Position = uViewProjection * vec4(position, 1.0);
  vec3 normal = normalize(uNormals * aNormal);
  vec3 view = normalize(uEye.xyz - position * uEye.w);
  vec3 surface = mix(aSurface.xyz, uSurface, step(0.0, uSurface));
  float gloss = surface.x, metal = surface.y, lit = 1.0 - surface.z, open = aSurface.w;
  vec4 base = aColor * uColor;

  float facing = clamp(dot(normal, uKeyDirection) * 0.8 + 0.2, 0.0, 1.0);
  float towardsEye = clamp(dot(normal, view), 0.0, 1.0);
  float edge = (1.0 - towardsEye) * (1.0 - towardsEye) * (1.0 - towardsEye);
  vec3 light = mix(uGround, uSky, normal.y * 0.5 + 0.5) + uKey * facing + 0.13 * towardsEye;
  light = mix(light, Surroundings(reflect(-view, normal)), metal * (0.45 + 0.45 * gloss));
  vec3 color = (base.rgb * light + uRim * edge * (0.35 + 0.65 * gloss)) * open;
  vColor = vec4(mix(base.rgb, color, lit) * base.a, base.a);

  float shine = gloss * (0.2 + 0.5 * gloss) * open * lit * base.a;
  vHighlight = vec4(mix(vec3(1.0, 0.97, 0.9), base.rgb * 0.5 + 0.2, metal) * shine,
                    mix(3.0, 34.0, gloss * gloss) * (1.0 - 0.4 * metal));
  vOffPeak = normal - normalize(uKeyDirection + view);
  vOffStreak = (normal - vec3(-0.54, 0.0, -0.81)) * vec3(1.3, 0.22, 1.3);
  vShadow = vec4((uToShadow * vec4(position + normal * 0.012, 1.0)).xyz - vec3(0.0, 0.0, 0.008),
                 (0.14 + 0.34 * facing) * lit);
  vUv = aUv;
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uTexture, uShadow;
centroid in vec4 vColor;
in vec4 vHighlight;
in vec3 vOffPeak;
in vec3 vOffStreak;
in vec4 vShadow;
in vec2 vUv;
out vec4 oColor;

void main() {
  float peak = max(1.0 - dot(vOffPeak, vOffPeak) * vHighlight.w, 0.0);
  float streak = max(1.0 - dot(vOffStreak, vOffStreak) * vHighlight.w, 0.0);
  peak = peak * peak + streak * streak * 0.7;
  vec4 color = vColor;
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
  color *= texel;
  peak *= texel.a;
#endif
#ifdef SHADOWED
  vec2 caster = texture(uShadow, vShadow.xy).rg;
  float shade = clamp((caster.g - caster.r * vShadow.z) * 50.0, 0.0, caster.r);
  // What is left in a shadow is the sky's cool light.
  color.rgb *= 1.0 - shade * vShadow.w * vec3(0.9, 0.96, 0.74);
  peak *= 1.0 - shade;
#endif
  oColor = vec4(color.rgb + vHighlight.rgb * peak, color.a);
}
)";

Program Compile(std::string_view defines) {
  return {kVertexShader, kFragmentShader, defines};
}

Vec3 Rgb(Color color) {
  return {color.r, color.g, color.b};
}

void SetView(const Program& program, const Camera& camera, const Lighting& light) {
  const Node& eye = camera.GetNode();
  const Vec3 back = eye.Rotation() * -kForward;
  const Vec3 key = DirectionOf(light.keyDirection);
  program.Set("uViewProjection", camera.ProjectionMatrix() * camera.ViewMatrix());
  // The shader takes uEye.xyz - position * uEye.w: with w = 1 that runs from the vertex to the
  // eye, with w = 0 it is one direction for all vertices.
  program.Set("uEye", camera.IsOrthographic() ? Vec4(back, 0) : Vec4(eye.Position(), 1));
  program.Set("uKeyDirection", key);
  program.Set("uKey", Rgb(light.key));
  program.Set("uSky", Rgb(light.sky));
  program.Set("uGround", Rgb(light.ground));
  program.Set("uRim", Rgb(light.rim));
}

void SetSurface(const Program& program, const MeshDraw& draw) {
  const Material& material = *draw.material;
  const Mat3 linear(draw.toWorld);
  program.Set("uToWorld", draw.toWorld);
  // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
  // multiplies them by (0.5, 1, 1). It needs a determinant other than 0, and MeshQueue::Add drops
  // meshes without one.
  program.Set("uNormals", glm::transpose(glm::inverse(linear)));
  program.Set("uColor", Vec4(Rgb(draw.color), material.transparent ? draw.color.a : 1));
  // A negative value keeps what the vertices carry; a gloss of 0 does replace it. An unlit
  // material gets glow 1, which makes the shader's `lit` 0: the base colour comes through without
  // light, highlight or shadow.
  program.Set("uSurface", Vec3(material.gloss.value_or(-1), material.metal.value_or(-1),
                               material.lit ? -1 : 1));
  if (material.texture) {
    TextureCopy::Bind(*material.texture);
  }
  // A mirroring transform, such as a scale of (-1, 1, 1), has a negative determinant and reverses
  // the triangles' winding. Without this switch, culling would drop their fronts.
  glFrontFace(glm::determinant(linear) > 0 ? GL_CW : GL_CCW);
  SetEnabled(GL_BLEND, material.transparent);
  SetEnabled(GL_POLYGON_OFFSET_FILL, material.transparent);
  // Transparent surfaces are tested against depth but do not write it, so they cannot hide what is
  // blended after them.
  glDepthMask(!material.transparent);
}

}  // namespace

MeshPass::MeshPass()
    : programs_{Compile(""), Compile("#define TEXTURED\n"), Compile("#define SHADOWED\n"),
                Compile("#define TEXTURED\n#define SHADOWED\n")} {}

void MeshPass::Draw(std::span<const MeshDraw> draws, const Camera& camera, const Lighting& light,
                    const std::optional<ShadowMap>& shadow) {
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadow ? shadow->texture : 0);
  // Unit 0 becomes active again so that a material's texture does not replace the shadow map on
  // unit 1. Nothing sets uTexture, which reads unit 0 because uniforms start at zero.
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glPolygonOffset(-1, -2);

  std::array<bool, 4> knowsView{};
  for (const MeshDraw& draw : draws) {
    // A textured draw that receives a shadow gets 1 + 2 = 3. Without a shadow map the index stays
    // at 0 or 1, whatever the draw asks for.
    const size_t variant =
        (draw.material->texture ? 1 : 0) + (shadow && draw.receivesShadow ? 2 : 0);
    const Program& program = programs_[variant];
    program.Use();
    // Uniforms stay with their program, so draws with variants 0, 0, 1, 0 set the view just twice.
    // The flags start afresh in each call, since camera, light and shadow may have changed.
    if (!std::exchange(knowsView[variant], true)) {
      SetView(program, camera, light);
      program.Set("uShadow", 1);
      program.Set("uToShadow", shadow ? shadow->fromWorld : Mat4(1));
    }
    SetSurface(program, draw);
    draw.geometry->Draw(draw.firstIndex, draw.indexCount);
  }

  // glClear leaves depth untouched while the mask is off, so a transparent last draw would
  // otherwise spoil the next clear.
  glDepthMask(GL_TRUE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace gb::gl
