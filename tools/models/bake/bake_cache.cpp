/*
 * Bakes a source into an encoded model and a PNG, and keeps both on disk so that an unchanged
 * source is not baked twice. The hash of baker version and source text names the entry, so a
 * changed input simply leads to another name and old entries are never updated for it.
 */
#include "models/bake/bake_cache.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>

#include <cstdlib>
#include <tuple>

#include "base/files.h"
#include "engine/render/model_file.h"
#include "models/bake/bake_model.h"
#include "models/picture/photograph.h"

namespace gb::baker {
namespace {

constexpr int kPictureSize = 256;
constexpr std::string_view kPicturePart = "picture";

BakedFiles BakeAfresh(const Source& source) {
  Model model = BakeModel(source);
  BakedFiles files;
  // Objects have fragments and are shown whole; scenery is shown only through its picture part.
  if (const ModelMesh* subject = model.FindPart(model.fragments.empty() ? kPicturePart : "whole")) {
    files.picture =
        Photograph(*subject, model.previewRotation, kPictureSize, kPictureSize).EncodePng();
  }
  // That part serves the photograph alone. `subject` points into `model.parts`, so the picture
  // must be taken before this.
  std::erase_if(model.parts, [](const ModelPart& part) { return part.name == kPicturePart; });
  files.model = EncodeModel(model);
  return files;
}

}  // namespace

BakeCache::BakeCache(std::string folder, std::string bakerVersion)
    : folder_(std::move(folder)), bakerVersion_(std::move(bakerVersion)) {}

std::string BakeCache::DefaultFolder() {
  if (const char* chosen = std::getenv("GB_BAKE_CACHE")) {
    return chosen;
  }
  // A relative path is passed over, as it would depend on the working directory.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') {
    return fmt::format("{}/grinder-bay-baker", cache);
  }
  const char* home = std::getenv("HOME");
  return home != nullptr ? fmt::format("{}/.cache/grinder-bay-baker", home) : "";
}

BakedFiles BakeCache::Bake(const Source& source) const {
  if (folder_.empty()) {
    return BakeAfresh(source);
  }
  const std::string entry = EntryFor(source);
  const Result<std::string> model = ReadFile(entry + ".model");
  const Result<std::string> picture = ReadFile(entry + ".png");
  // A missing file or an undecodable model counts as a miss, and the entry is written anew.
  if (model && picture && DecodeModel(*model)) {
    return {*model, *picture};
  }
  BakedFiles files = BakeAfresh(source);
  // A failed write is ignored: the caller has its files, and the next run bakes again.
  std::ignore = WriteFile(entry + ".model", files.model);
  std::ignore = WriteFile(entry + ".png", files.picture);
  return files;
}

std::string BakeCache::EntryFor(const Source& source) const {
  // The zero byte keeps version "1" with text "2x" apart from version "12" with text "x".
  const std::string input = bakerVersion_ + '\0' + source.text;
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest.data());
  return fmt::format("{}/{:02x}", folder_, fmt::join(digest, ""));
}

}  // namespace gb::baker
