// Bakes the SVG files of a folder into the interface's sprite atlas.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "atlas.h"
#include "source_files.h"

namespace gb::baker {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPaintsFile = "paints.svg";
constexpr const char* kPageFile = "atlas.png";

// Sorted, so that a bake gives the same bytes everywhere.
std::set<fs::path> FindSources(const fs::path& folder) {
  std::set<fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == ".svg" && file.filename() != kPaintsFile) {
      files.insert(file);
    }
  }
  return files;
}

std::vector<BakedSprite> BakeFolder(const fs::path& folder) {
  const std::string paints = ReadPaints(folder / kPaintsFile);
  std::vector<BakedSprite> sprites;
  std::set<std::string> names;
  for (const fs::path& file : FindSources(folder)) {
    try {
      for (BakedSprite& sprite : BakeSprites(file.stem(), ReadSource(file), paints)) {
        if (!names.insert(sprite.name).second) {
          throw std::runtime_error("1: another sprite is named " + sprite.name);
        }
        sprites.push_back(std::move(sprite));
      }
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(file.string() + ":" + error.what());
    }
  }
  return sprites;
}

void WriteAtlas(const std::vector<BakedSprite>& sprites, const fs::path& folder) {
  fs::create_directories(folder);
  for (const BakedSprite& sprite : sprites) {
    if (sprite.standalone) {
      WritePng(sprite.picture, folder / (sprite.name + ".png"));
    }
  }
  const Atlas atlas = PackAtlas(sprites, kPageFile);
  WritePng(atlas.page, folder / kPageFile);
  const fs::path indexFile = folder / "atlas.txt";
  if (!(std::ofstream(indexFile) << atlas.index << std::flush)) {
    throw std::runtime_error(indexFile.string() + ": cannot be written");
  }
}

}  // namespace
}  // namespace gb::baker

int main(int argc, char** argv) {
  using namespace gb::baker;
  if (argc != 3) {
    std::cerr << "usage: bake-sprites SOURCE_FOLDER (OUTPUT_FOLDER | CONTACT_SHEET.png)\n";
    return 2;
  }
  try {
    const std::vector<BakedSprite> sprites = BakeFolder(argv[1]);
    const std::filesystem::path output = argv[2];
    if (output.extension() == ".png") {
      WritePng(ContactSheet(sprites), output);
    } else {
      WriteAtlas(sprites, output);
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
