/*
 * Builds sprites from atlas records or loose pictures and keeps them by name. A lookup tries the
 * known sprites, then loads the shipped atlas once, then turns to a picture file, and stores
 * whatever comes of that, even an empty sprite, so a missing name costs one file search.
 */
#include "engine/ui/sprite.h"

#include <sstream>

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/scene/world.h"

namespace gb::ui {
namespace {

constexpr TextureOptions kFiltered{.mipmaps = true};

bool ReadSprite(std::istream& fields, const TexturePtr& page, Sprite& sprite) {
  Vec2 corner;
  Vec2 size;
  float density = 0;
  Edges border;
  fields >> corner.x >> corner.y >> size.x >> size.y >> density;
  fields >> border.left >> border.top >> border.right >> border.bottom;
  if (!fields || !page || density <= 0 || size.x <= 0 || size.y <= 0) {
    return false;
  }
  const Vec2 pageSize(page->Width(), page->Height());
  sprite.texture = page;
  // Atlas rows count from the top, and min is the lower left, so it takes the larger v: a 64 x 64
  // sprite at (0, 0) on a 256 x 256 page gets min (0, 0.25) and max (0.25, 0).
  sprite.uv = {(corner + Vec2(0, size.y)) / pageSize, (corner + Vec2(size.x, 0)) / pageSize};
  // At density 2, 200 pixels become 100 canvas units.
  sprite.size = size / density;
  sprite.border = {border.left / density, border.top / density, border.right / density,
                   border.bottom / density};
  return true;
}

/// A name may come out of a text, so it must not be able to lead out of the folder.
Sprite LoadLoosePicture(std::string_view name) {
  if (name.find('/') != name.npos) {
    return {};
  }
  const auto texture = Texture::Load(AssetPath(fmt::format("icons/{}.png", name)), kFiltered);
  return texture ? Sprite(*texture) : Sprite();
}

}  // namespace

Sprite::Sprite(std::string_view name) : Sprite(Find(name)) {
  if (!texture) {
    LogError("The sprite \"{}\" is missing", name);
  }
}

Sprite::Sprite(TexturePtr whole) : texture(std::move(whole)) {
  if (texture) {
    size = Vec2(texture->Width(), texture->Height());
  }
}

Sprite Sprite::Find(std::string_view name) {
  return SpriteLibrary::Current().Find(name);
}

SpriteLibrary& SpriteLibrary::Current() {
  return World::Current().Get<SpriteLibrary>();
}

Result<> SpriteLibrary::LoadAtlas(const std::string& path) {
  const auto text = ReadFile(path);
  if (!text) {
    return text.GetError();
  }
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which leaves the folder empty.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  TexturePtr page;
  int number = 0;
  for (const std::string& line : Split(*text, '\n')) {
    ++number;
    std::istringstream fields(line);
    std::string kind;
    std::string name;
    fields >> kind >> name;
    if (kind.empty() || kind.starts_with('#')) {
      continue;
    }
    if (kind == "page") {
      // Only the file name is read from the record; ReadSprite takes the page's size from the
      // texture itself.
      const auto texture = Texture::Load(folder + name, kFiltered);
      if (!texture) {
        return texture.GetError();
      }
      page = *texture;
    } else if (kind != "sprite" || !ReadSprite(fields, page, sprites_[name])) {
      return Error{fmt::format("{} is damaged at line {}", path, number)};
    }
  }
  return {};
}

void SpriteLibrary::Add(std::string name, Sprite sprite) {
  // Assigns in place, so references from Find stay valid and see the new sprite.
  sprites_.insert_or_assign(std::move(name), std::move(sprite));
}

const Sprite& SpriteLibrary::Find(std::string_view name) {
  if (const auto known = sprites_.find(name); known != sprites_.end()) {
    return known->second;
  }
  if (!shippedAtlasLoaded_) {
    LoadShippedAtlas();
    return Find(name);
  }
  return sprites_.emplace(name, LoadLoosePicture(name)).first->second;
}

void SpriteLibrary::LoadShippedAtlas() {
  // Set before loading, so that a failed load is not tried again and Find calls itself at most
  // once.
  shippedAtlasLoaded_ = true;
  if (const auto loaded = LoadAtlas(AssetPath("sprites/atlas.txt")); !loaded) {
    LogError("{}", loaded.GetError().message);
  }
}

}  // namespace gb::ui
