// Draws a picture for every avatar key of the challenge roster.
//
// A key is FACE-ACCESSORY-GROUND. The drawings nest: one that lies in a folder goes where the
// comment with that folder's name stands in the drawing around it. So the face goes into frame.svg,
// and the accessory into the face, which knows where its hats sit.

#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "sprites/source_files.h"
#include "sprites/sprite_source.h"

namespace gb::baker {
namespace {

namespace fs = std::filesystem;

class Wardrobe {
 public:
  explicit Wardrobe(const fs::path& folder) : frame_(ReadSource(folder / "frame.svg")) {
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
      if (file.extension() == ".svg") {
        files_[file.stem()] = file;
      }
    }
  }

  std::string Compose(const std::string& key) const {
    std::istringstream words(key);
    std::string face;
    std::string accessory;
    std::string ground;
    std::getline(std::getline(std::getline(words, face, '-'), accessory, '-'), ground);

    std::string document = frame_;
    Replace(document, "GROUND", ground);
    Nest(document, face);
    Nest(document, accessory);
    return document;
  }

 private:
  static void Replace(std::string& document, const std::string& mark, const std::string& text) {
    const std::size_t at = document.find(mark);
    if (at == std::string::npos) {
      throw std::runtime_error("there is no place marked " + mark);
    }
    document.replace(at, mark.size(), text);
  }

  void Nest(std::string& document, const std::string& name) const {
    const auto file = files_.find(name);
    if (file == files_.end()) {
      throw std::runtime_error("there is no drawing named \"" + name + '"');
    }
    const std::string drawing = ReadSource(file->second);
    const std::size_t begin = drawing.find('>') + 1;
    Replace(document, "<!--" + file->second.parent_path().filename().string() + "-->",
            drawing.substr(begin, drawing.rfind("</svg>") - begin));
  }

  std::string frame_;
  std::map<std::string, fs::path> files_;
};

void BakeRoster(const fs::path& roster, const Wardrobe& wardrobe, const std::string& paints,
                const fs::path& output) {
  fs::create_directories(output);
  std::istringstream lines(ReadSource(roster));
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    const std::string key = line.substr(line.find('\t') + 1);
    if (key == "Default") {
      continue;
    }
    try {
      WritePng(BakeSprites(key, wardrobe.Compose(key), paints).front().picture,
               output / ("avatar_" + key + ".png"));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(roster.string() + ":" + std::to_string(number) + ": " +
                               error.what());
    }
  }
}

}  // namespace
}  // namespace gb::baker

int main(int argc, char** argv) {
  using namespace gb::baker;
  if (argc != 5) {
    std::cerr << "usage: bake-avatars ROSTER.tsv DRAWINGS_FOLDER PAINTS.svg OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    BakeRoster(argv[1], Wardrobe(argv[2]), ReadPaints(argv[3]), argv[4]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
