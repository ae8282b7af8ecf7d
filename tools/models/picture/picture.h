#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace gb::baker {

/// sRGB pixels in 0..1 with straight alpha, the top row first.
class Picture {
 public:
  Picture(int width, int height, const glm::vec4& fill = glm::vec4(0));

  glm::vec4& At(int x, int y) { return pixels_[y * width_ + x]; }
  const glm::vec4& At(int x, int y) const { return pixels_[y * width_ + x]; }

  /// Blends a picture that fits inside this opaque one over it.
  void Draw(const Picture& other, int left, int top);

  std::string EncodePng() const;

 private:
  int width_;
  int height_;
  std::vector<glm::vec4> pixels_;
};

}  // namespace gb::baker
