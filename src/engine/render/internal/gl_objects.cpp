/*
 * Creates OpenGL objects in constructors and deletes them in destructors, turning shader errors
 * into exceptions. A Context has to be made first: it puts itself in currentContext, from which
 * each Name takes the Lifetime that later tells whether there is still anything to delete.
 * Geometry and Target are built from Names, so they need no destructors of their own. Program
 * deletes its id without that test, so it has to go while its context is still current.
 */
#include "engine/render/internal/gl_objects.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string>

namespace gb::gl {
namespace {

Context* currentContext = nullptr;

// If glGetString returns null, the empty string matches none of the words and the driver counts as
// hardware.
bool DriverIsSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view driver = name ? name : "";
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](const char* word) { return driver.find(word) != driver.npos; });
}

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  const std::string source =
      std::string("#version 300 es\nprecision highp float;\n").append(defines).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader: being attached keeps it alive as long as the program, so its
  // status and log can still be read below.
  glDeleteShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log.data());
  }
}

/// OpenGL takes a place in a buffer as a pointer.
const void* InBuffer(size_t offset) {
  return std::bit_cast<const void*>(offset);
}

void AttachRenderbuffer(GLenum place, GLuint buffer, GLenum storage, const Target::Format& format) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x,
                                   format.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
}

}  // namespace

Context::Context() : software_(DriverIsSoftware()) {
  currentContext = this;
}

Context::~Context() {
  currentContext = nullptr;
}

Context& Context::Current() {
  return *currentContext;
}

Name::Name(Generate generate, Delete release) : release_(release), context_(currentContext) {
  generate(1, &id_);
}

Name::~Name() {
  // A context takes its objects with it, and the same number may already name an object of the
  // next one.
  if (IsValid()) {
    release_(1, &id_);
  }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource,
                 std::string_view defines)
    : id_(glCreateProgram()) {
  Attach(id_, GL_VERTEX_SHADER, defines, vertexSource);
  Attach(id_, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    throw std::runtime_error("The graphics driver could not link a shader");
  }
}

Program::~Program() {
  glDeleteProgram(id_);
}

// In all these overloads a name that the program lacks gives location -1, which glUniform ignores.
// So every variant of a shader can be given the same uniforms.
void Program::Set(const char* name, int value) const {
  glUniform1i(glGetUniformLocation(id_, name), value);
}

void Program::Set(const char* name, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(id_, name), 1, &value.x);
}

void Program::Set(const char* name, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(id_, name), 1, &value.x);
}

void Program::Set(const char* name, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(id_, name), 1, &value.x);
}

void Program::Set(const char* name, const Mat3& value) const {
  glUniformMatrix3fv(glGetUniformLocation(id_, name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* name, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(id_, name), 1, GL_FALSE, &value[0].x);
}

Geometry::Geometry(size_t stride, std::initializer_list<Attribute> layout) {
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // Unlike the binding of GL_ARRAY_BUFFER, this one is stored in the vertex array, which must
  // therefore be bound first. Upload and Draw then reach the indices by binding the array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  GLuint location = 0;
  for (const Attribute& attribute : layout) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                          static_cast<GLsizei>(stride), InBuffer(attribute.offset));
  }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                      GLenum usage) {
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), usage);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
  glBindVertexArray(array_);
  // The offset is in bytes: a first index of 300 starts at byte 1200.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 InBuffer(firstIndex * sizeof(std::uint32_t)));
  ++currentContext->stats.drawCalls;
  currentContext->stats.triangles += static_cast<int>(indexCount / 3);
}

void Target::Bind(const Format& format) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, format.size.x, format.size.y);
  // Allocate attaches to the bound framebuffer and reads format_, so both are set before it. An
  // equal format keeps the storage and its contents.
  if (format != format_) {
    format_ = format;
    Allocate();
  }
}

void Target::Allocate() {
  if (format_.samples > 0) {
    AttachRenderbuffer(GL_COLOR_ATTACHMENT0, samples_, GL_RGBA8, format_);
  } else {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, format_.size.x, format_.size.y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete.
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
  if (format_.depth) {
    AttachRenderbuffer(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, format_);
  } else {
    // Detaches the depth buffer of an earlier format, whose sample count could clash with the new
    // colour storage and make the framebuffer incomplete.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
  }
}

void Target::CopyTo(Target& other, const PixelRect& area) const {
  other.Bind();
  // Binding the other target set the framebuffer for reading as well as for drawing, so the source
  // has to be bound after it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  const int right = area.x + area.width;
  const int top = area.y + area.height;
  // Takes corners, not sizes: an area of 30 x 40 at (10, 20) ends at (40, 60). A multisampled
  // source is resolved on the way, for which OpenGL ES demands the same rectangle on both sides.
  glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void SetSampling(GLint minFilter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetEnabled(GLenum capability, bool enabled) {
  (enabled ? glEnable : glDisable)(capability);
}

}  // namespace gb::gl
