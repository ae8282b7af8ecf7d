#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "base/lifetime.h"
#include "base/math.h"
#include "engine/render/draw_stats.h"
#include "engine/render/image.h"

// Owners of OpenGL's objects. All of them need a current context, and the thread it is current on.
namespace gb::gl {

/// Stands for the current OpenGL context. Textures and meshes may outlive it: their copies in the
/// driver went with it, and are made again for the next one.
class Context : public Trackable {
 public:
  Context();
  ~Context() override;

  static Context& Current();
  /// Whether the processor does the drawing.
  bool IsSoftware() const { return software_; }

  DrawStats stats;

 private:
  bool software_;
};

/// The name of one object, which is deleted with it.
class Name {
 public:
  using Generate = void (*)(GLsizei, GLuint*);
  using Delete = void (*)(GLsizei, const GLuint*);

  Name(Generate generate, Delete release);
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name();

  operator GLuint() const { return id_; }
  /// False once its context is gone.
  bool IsValid() const { return context_.IsAlive(); }

 private:
  GLuint id_ = 0;
  Delete release_;
  Lifetime context_;
};

class Program {
 public:
  /// `defines` goes before both sources. Throws if they do not compile.
  Program(std::string_view vertexSource, std::string_view fragmentSource,
          std::string_view defines = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(id_); }
  /// These set a uniform of the program in use; one that it lacks is passed over.
  void Set(const char* name, int value) const;
  void Set(const char* name, Vec2 value) const;
  void Set(const char* name, Vec3 value) const;
  void Set(const char* name, Vec4 value) const;
  void Set(const char* name, const Mat3& value) const;
  void Set(const char* name, const Mat4& value) const;

 private:
  GLuint id_;
};

/// A vertex attribute: floats, or bytes that read from 0 to 1. Its place in a layout is its
/// location in the shaders.
struct Attribute {
  GLint count;
  GLenum type;
  size_t offset;
};

/// Indexed triangles in the driver's memory.
class Geometry {
 public:
  Geometry(size_t stride, std::initializer_list<Attribute> layout);

  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
              GLenum usage);
  void Draw(size_t firstIndex, size_t indexCount) const;
  bool IsValid() const { return array_.IsValid(); }

 private:
  Name array_{glGenVertexArrays, glDeleteVertexArrays};
  Name vertices_{glGenBuffers, glDeleteBuffers};
  Name indices_{glGenBuffers, glDeleteBuffers};
};

/// Something to draw into, with its bottom row first.
class Target {
 public:
  struct Format {
    IVec2 size{};
    bool depth = false;
    /// Above zero the target cannot be sampled, only copied to another.
    int samples = 0;

    bool operator==(const Format&) const = default;
  };

  /// Makes this the target of drawing. A change of format loses its contents.
  void Bind(const Format& format);
  void Bind() { Bind(format_); }

  IVec2 Size() const { return format_.size; }
  GLuint Framebuffer() const { return framebuffer_; }
  GLuint ColorTexture() const { return texture_; }
  /// Copies an area to the same place in `other`, and leaves that bound.
  void CopyTo(Target& other, const PixelRect& area) const;

 private:
  void Allocate();

  Format format_;
  Name framebuffer_{glGenFramebuffers, glDeleteFramebuffers};
  Name texture_{glGenTextures, glDeleteTextures};
  Name samples_{glGenRenderbuffers, glDeleteRenderbuffers};
  Name depth_{glGenRenderbuffers, glDeleteRenderbuffers};
};

/// Sets how the bound texture is sampled.
void SetSampling(GLint minFilter, GLint wrap);
void SetEnabled(GLenum capability, bool enabled);

}  // namespace gb::gl
