// Bakes the videos, banners and icons of the games that the local ad servers promote.

#include <fstream>
#include <future>
#include <iostream>
#include <sstream>

#include "creatives.h"
#include "drawing.h"

namespace gb::baker {
namespace {

namespace fs = std::filesystem;

std::stringstream Open(const fs::path& file) {
  std::stringstream text;
  // Inserting a stream buffer also fails when it yields no characters, so an empty file is
  // reported like a missing one.
  if (!(text << std::ifstream(file).rdbuf())) {
    throw std::runtime_error(file.string() + ": cannot be read");
  }
  return text;
}

/// Reads "key|package|name|tagline|#top|#bottom".
PromotedGame ReadGame(const std::string& line, const fs::path& folder) {
  PromotedGame game;
  std::istringstream fields(line);
  std::string package;
  // The package is read only to step over its field.
  for (std::string* field : {&game.key, &package, &game.name, &game.tagline}) {
    std::getline(fields, *field, '|');
  }
  for (Pixel* color : {&game.top, &game.bottom}) {
    std::uint32_t rgb = 0;
    // Skips through the next '#', and the hex number then ends at the '|' or the end of the line.
    // A missing colour makes the read fail.
    if (!(fields.ignore(line.size(), '#') >> std::hex >> rgb)) {
      throw std::runtime_error("games.txt: not a game: " + line);
    }
    *color = Rgb(rgb);
  }
  game.hero = Open(folder / game.key / "hero.svg").str();
  game.prop = Open(folder / game.key / "prop.svg").str();
  return game;
}

void BakeFolder(const fs::path& folder, const fs::path& font, const fs::path& output) {
  fs::create_directories(output);
  std::vector<std::future<void>> bakes;
  std::stringstream list = Open(folder / "games.txt");
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && !line.starts_with('#')) {
      // ReadGame runs here, before the thread starts, so a bad line throws at once. std::async
      // copies the game and paths into the task, which keeps them alive for the references that
      // BakeCreatives takes.
      bakes.push_back(
          std::async(std::launch::async, BakeCreatives, ReadGame(line, folder), font, output));
    }
  }
  for (std::future<void>& bake : bakes) {
    // Rethrows a task's exception, the earliest in list order. The remaining futures wait for
    // their tasks when they are destroyed.
    bake.get();
  }
}

}  // namespace
}  // namespace gb::baker

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: bake-promo SOURCE_FOLDER FONT OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    gb::baker::BakeFolder(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
