/*
 * Loads whole text files and cuts the shared paints out of an SVG as plain text, without parsing
 * it.
 */
#include "source_files.h"

#include <fstream>
#include <sstream>

namespace gb::baker {

std::string ReadSource(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) {
    throw std::runtime_error(file.string() + ": cannot be read");
  }
  return (std::ostringstream() << stream.rdbuf()).str();
}

std::string ReadPaints(const std::filesystem::path& file) {
  const std::string document = ReadSource(file);
  const std::size_t begin = document.find("<defs>");
  const std::size_t end = document.rfind("</svg>");
  // A missing defs gives npos, which exceeds every found end, so the second test catches it.
  if (end == std::string::npos || begin > end) {
    throw std::runtime_error(file.string() + ":1: no <defs> element");
  }
  return document.substr(begin, end - begin);
}

}  // namespace gb::baker
