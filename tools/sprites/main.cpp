// Bakes the SVG files of a folder into the interface's sprite atlas.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "atlas.h"
#include "source_files.h"

namespace gb::baker {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPaintsFile = "paints.svg";
constexpr const char* kSharedPage = "shared";
/// The game loads a page when it first draws from it. A sprite of more pixels than this has a page
/// to itself, so that a screen pays only for the pictures it shows.
constexpr int kLargestSharingSprite = 128 * 128;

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

std::map<std::string, std::vector<BakedSprite>> ByPage(const std::vector<BakedSprite>& sprites) {
  std::map<std::string, std::vector<BakedSprite>> pages;
  for (const BakedSprite& sprite : sprites) {
    const bool large = sprite.picture.Width() * sprite.picture.Height() > kLargestSharingSprite;
    pages[large ? sprite.name : kSharedPage].push_back(sprite);
  }
  return pages;
}

void WriteAtlas(const std::vector<BakedSprite>& sprites, const fs::path& folder) {
  fs::create_directories(folder / "pages");
  for (const BakedSprite& sprite : sprites) {
    if (sprite.standalone) {
      WritePng(sprite.picture, folder / (sprite.name + ".png"));
    }
  }
  std::string index;
  for (const auto& [name, onPage] : ByPage(sprites)) {
    const std::string file = "pages/" + name + ".png";
    const AtlasPage page = PackPage(onPage, file);
    WritePng(page.picture, folder / file);
    index += page.index;
  }
  const fs::path indexFile = folder / "atlas.txt";
  if (!(std::ofstream(indexFile) << index << std::flush)) {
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
