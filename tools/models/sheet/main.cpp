// Draws baked objects side by side, for judging them by eye.

#include <fmt/format.h>

#include <filesystem>
#include <span>

#include "base/files.h"
#include "engine/render/model_file.h"
#include "models/geometry/lettering.h"
#include "models/picture/photograph.h"

namespace gb::baker {
namespace {

constexpr int kColumns = 7;
constexpr int kTileSize = 256;
constexpr int kCaptionHeight = 21;
constexpr glm::vec4 kBackground{0.62f, 0.76f, 0.90f, 1};
/// How much further from the middle the fragments are drawn than they sit.
constexpr float kSpread = 1.45f;

// The merged mesh has 16-bit indices, so it can address at most 65,536 vertices.
void Append(ModelMesh& mesh, const ModelMesh& piece, const glm::vec3& offset) {
  // Indices go in before vertices, because the offset is the vertex count from before this piece.
  // With 4 vertices present, index 2 becomes 6.
  for (const std::uint16_t index : piece.indices) {
    mesh.indices.push_back(static_cast<std::uint16_t>(index + mesh.vertices.size()));
  }
  for (const ModelVertex& vertex : piece.vertices) {
    mesh.vertices.emplace_back(vertex).position += offset;
  }
}

ModelMesh Pose(const Model& model, bool broken) {
  ModelMesh mesh;
  if (broken) {
    for (const ModelFragment& fragment : model.fragments) {
      // The offset is the whole scaled centre, which treats a fragment's mesh as lying around its
      // own origin: a centre at x = 2 is drawn at 2.9.
      Append(mesh, fragment.mesh, fragment.center * kSpread);
    }
  } else {
    for (const ModelPart& part : model.parts) {
      Append(mesh, part.mesh, {});
    }
  }
  return mesh;
}

// Text is built as a flat mesh and photographed like a model, so it is scaled to fit the caption
// strip and long text comes out smaller.
Picture Caption(const std::string& text) {
  ModelMesh mesh;
  // Text that Letter cannot draw is replaced as a whole by a question mark, which Letter must
  // therefore support.
  for (const Contour& quad : Letter(text, 1).value_or(*Letter("?", 1))) {
    // Two triangles per quad, in reverse corner order. A quad that runs counter-clockwise with y
    // up then turns clockwise on the screen, which is the side that the rasterizer draws.
    ModelMesh piece{.indices = {0, 2, 1, 0, 3, 2}};
    for (const Point2& point : quad) {
      // Full glow keeps the letters in their flat colour, free of studio light.
      piece.vertices.push_back({.position = {point, 0}, .normal = {0, 0, -1}, .glow = 255});
    }
    Append(mesh, piece, {});
  }
  return Photograph(mesh, {}, kTileSize, kCaptionHeight);
}

Picture ContactSheet(std::span<const std::string> paths, bool broken) {
  const int count = static_cast<int>(paths.size());
  const int rowHeight = kTileSize + kCaptionHeight;
  // Fewer paths than columns make a narrower sheet, and the row count rounds up: 8 paths give (8 +
  // 6) / 7 = 2 rows.
  Picture sheet(std::min(count, kColumns) * kTileSize,
                (count + kColumns - 1) / kColumns * rowHeight, kBackground);
  for (int i = 0; i < count; ++i) {
    const std::optional<Model> model = DecodeModel(*ReadFile(paths[i]));
    if (!model) {
      throw std::runtime_error(paths[i] + " is no model file");
    }
    const ModelMesh mesh = Pose(*model, broken);
    const std::string name = std::filesystem::path(paths[i]).stem();
    const std::string pieces = broken ? fmt::format(" / {}", model->fragments.size()) : "";
    const int left = i % kColumns * kTileSize;
    const int top = i / kColumns * rowHeight;
    sheet.Draw(Photograph(mesh, model->previewRotation, kTileSize, kTileSize), left, top);
    // The caption gives the name, the number of triangles in the posed mesh and, for broken
    // models, the number of fragments.
    sheet.Draw(Caption(fmt::format("{} {}{}", name, mesh.indices.size() / 3, pieces)), left,
               top + kTileSize);
  }
  return sheet;
}

}  // namespace
}  // namespace gb::baker

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Three arguments mean a mode, an output and at least one model, so the sheet is never empty.
  if (arguments.size() < 3 || (arguments[0] != "whole" && arguments[0] != "broken")) {
    fmt::print(stderr, "usage: contact-sheet whole|broken SHEET.png BAKED.model...\n");
    return 2;
  }
  try {
    // The whole sheet is drawn before the file is written, so one bad model leaves an earlier
    // sheet in place.
    const auto sheet =
        gb::baker::ContactSheet(std::span(arguments).subspan(2), arguments[0] == "broken");
    gb::WriteFile(arguments[1], sheet.EncodePng()).OrThrow();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
