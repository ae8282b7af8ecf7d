/*
 * Turns a model into a flat run of bytes and back, with one description of the layout serving both
 * ways. `EncodeModel` sends the model through a `Writer`, `DecodeModel` through a `Reader`, and
 * both follow the same `Fields` overloads down to plain values. Decoding has two stages: the bytes
 * must parse to their exact end, then the indices are checked against what they point into.
 */
#include "engine/render/model_file.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace gb {
namespace {

constexpr std::string_view kSignature = "GBMODEL1";

static_assert(sizeof(ModelVertex) == 32, "vertices are stored as they lie in memory");

template <typename T>
concept Plain = std::is_trivially_copyable_v<T>;

// Ignores const, so that one `Fields` overload takes the const object being written and the
// mutable one being read.
template <typename T, typename Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

// The layout of the file, stated once for reading and for writing.
void Fields(auto& archive, Is<ModelMesh> auto& mesh) {
  archive(mesh.vertices, mesh.indices);
}

void Fields(auto& archive, Is<ModelPart> auto& part) {
  archive(part.name, part.mesh);
}

void Fields(auto& archive, Is<ModelFragment> auto& fragment) {
  archive(fragment.center, fragment.mesh, fragment.hull, fragment.neighbours, fragment.group);
}

// The order of the arguments is the order in the file. Moving, adding or removing one changes the
// format, and existing files no longer decode as they were written.
void Fields(auto& archive, Is<Model> auto& model) {
  archive(model.parts, model.size, model.fragments, model.coarseFragments, model.groupCount,
          model.sound, model.particleColor, model.previewRotation);
}

class Writer {
 public:
  void operator()(const auto&... values) { (Write(values), ...); }

  std::string bytes{kSignature};

 private:
  template <typename T>
  void Write(const T& value) {
    // Plain values go out as their raw bytes, containers as a 32-bit count and then their
    // elements, and the rest through `Fields`. The string "arm" thus takes 7 bytes: 4 for the
    // count 3, then 3 letters.
    if constexpr (Plain<T>) {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (requires { value.begin(); }) {
      Write(static_cast<std::uint32_t>(value.size()));
      for (const auto& element : value) {
        Write(element);
      }
    } else {
      Fields(*this, value);
    }
  }
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  void operator()(auto&... values) { (Read(values), ...); }

  bool ReadExactlyAll() const { return !failed_ && rest_.empty(); }

 private:
  template <typename T>
  void Read(T& value) {
    if constexpr (Plain<T>) {
      // A failure is never taken back: later reads leave their values alone and consume nothing,
      // so callers need to ask only once, at the end.
      failed_ = failed_ || rest_.size() < sizeof value;
      if (!failed_) {
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_.remove_prefix(sizeof value);
      }
    } else if constexpr (requires { value.begin(); }) {
      std::uint32_t count = 0;
      Read(count);
      // Every element takes at least a byte, which bounds what a damaged count can allocate.
      failed_ = failed_ || count > rest_.size();
      value.resize(failed_ ? 0 : count);
      for (auto& element : value) {
        Read(element);
      }
    } else {
      Fields(*this, value);
    }
  }

  std::string_view rest_;
  bool failed_ = false;
};

bool AllBelow(const std::vector<std::uint16_t>& indices, std::size_t limit) {
  return std::ranges::all_of(indices, [limit](std::uint16_t index) { return index < limit; });
}

bool IsSound(const ModelMesh& mesh) {
  return mesh.indices.size() % 3 == 0 && AllBelow(mesh.indices, mesh.vertices.size());
}

bool IsSound(const std::vector<ModelFragment>& fragments, int groupCount) {
  return std::ranges::all_of(fragments, [&](const ModelFragment& fragment) {
    // Without groups the limit is still 1, so that fragments in group 0 pass when `groupCount` is
    // 0.
    return IsSound(fragment.mesh) && AllBelow(fragment.neighbours, fragments.size()) &&
           fragment.group < std::max(groupCount, 1);
  });
}

bool IsSound(const Model& model) {
  return std::ranges::all_of(model.parts, [](const auto& part) { return IsSound(part.mesh); }) &&
         IsSound(model.fragments, model.groupCount) &&
         IsSound(model.coarseFragments, model.groupCount);
}

}  // namespace

std::string EncodeModel(const Model& model) {
  Writer writer;
  writer(model);
  // A member is not moved implicitly on return; without the move the whole buffer would be copied.
  return std::move(writer.bytes);
}

std::optional<Model> DecodeModel(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) {
    return std::nullopt;
  }
  Model model;
  Reader reader(bytes.substr(kSignature.size()));
  reader(model);
  // Bytes left over after the last field are refused as well.
  if (!reader.ReadExactlyAll() || !IsSound(model)) {
    return std::nullopt;
  }
  return model;
}

}  // namespace gb
