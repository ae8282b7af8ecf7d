#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

// Whole files, as strings of bytes. Every error names the file.
namespace gb {

Result<std::string> ReadFile(const std::string& path);
/// At most the first `size` bytes, as many as there are.
Result<std::string> ReadFileStart(const std::string& path, std::size_t size);

/// Creates the missing folders, and replaces the file in one step, so that a reader or a crash
/// never meets half of it.
Result<> WriteFile(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);

/// Where a baked or packaged file lies: in the folder "assets" beside the program's own folder.
std::string AssetPath(std::string_view name);

}  // namespace gb
