// Checks the translations and writes the table that the game loads and the header that names them.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "term_table.h"

namespace gb::baker {
namespace {

namespace fs = std::filesystem;

std::vector<Term> ReadTerms(const fs::path& file) {
  std::ifstream stream(file);
  std::vector<Term> terms = ParseTerms(file, (std::ostringstream() << stream.rdbuf()).str());
  if (terms.empty()) {
    throw std::runtime_error(file.string() + ": missing or empty");
  }
  return terms;
}

std::vector<Language> ReadLanguages(const fs::path& folder) {
  std::vector<Language> languages;
  for (const Term& entry : ReadTerms(folder / "languages.txt")) {
    const fs::path file = folder / (entry.key + ".terms");
    languages.push_back({entry.key, entry.text, file, ReadTerms(file)});
  }
  return languages;
}

// An unchanged header keeps its date, so that rewording a text recompiles nothing.
void WriteIfChanged(const fs::path& file, const std::string& text) {
  if ((std::ostringstream() << std::ifstream(file).rdbuf()).str() == text) {
    return;
  }
  fs::create_directories(file.parent_path());
  if (!(std::ofstream(file) << text << std::flush)) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}

}  // namespace
}  // namespace gb::baker

int main(int argc, char** argv) {
  using namespace gb::baker;
  if (argc != 4) {
    std::cerr << "usage: bake-terms SOURCE_FOLDER TABLE HEADER\n";
    return 2;
  }
  try {
    const std::vector<Language> languages = ReadLanguages(argv[1]);
    CheckComplete(languages);
    WriteIfChanged(argv[2], WriteTable(languages));
    WriteIfChanged(argv[3], WriteAccessors(languages.front().terms));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
