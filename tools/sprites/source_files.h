#pragma once

#include <filesystem>
#include <string>

// Both throw an error that names the file.
namespace gb::baker {

std::string ReadSource(const std::filesystem::path& file);

/// The <defs> element of the file of shared gradients.
std::string ReadPaints(const std::filesystem::path& file);

}  // namespace gb::baker
