/*
 * Reads and writes whole files through C streams that close themselves, and turns failures into
 * errors that name the path. Writing fills a draft beside the target and then renames it over the
 * target.
 */
#include "base/files.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace gb {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Call it right after the failure, since later library calls may overwrite `errno`.
Error LastError(std::string_view verb, const std::string& path) {
  return {fmt::format("Cannot {} {}: {}", verb, path, std::generic_category().message(errno))};
}

}  // namespace

Result<std::string> ReadFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) {
    return LastError("read", path);
  }
  std::string bytes;
  // Files of the kernel have no size, so it is only a hint.
  if (struct stat status{}; fstat(fileno(file.get()), &status) == 0) {
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  }
  std::array<char, 1 << 16> block;
  while (!std::feof(file.get())) {
    bytes.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
    if (std::ferror(file.get())) {
      return LastError("read", path);
    }
  }
  return bytes;
}

Result<std::string> ReadFileStart(const std::string& path, std::size_t size) {
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) {
    return LastError("read", path);
  }
  std::string bytes(size, '\0');
  // Shrinks to what was read: asking for 16 bytes of a 5-byte file gives 5.
  bytes.resize(std::fread(bytes.data(), 1, size, file.get()));
  if (std::ferror(file.get())) {
    return LastError("read", path);
  }
  return bytes;
}

Result<> WriteFile(const std::string& path, std::string_view bytes) {
  // A folder that cannot be made shows as a file that cannot be opened.
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);

  // The thread id keeps apart the drafts of threads that write the same path at once. The draft
  // shares the target's folder because a rename does not cross file systems.
  const std::string draft = fmt::format("{}.{}.tmp", path, gettid());
  const File file(std::fopen(draft.c_str(), "wbe"));
  // `fwrite` reports 0 items for empty input, hence the separate test. Flushing before the rename
  // lets a failed write leave the old file in place.
  const bool written =
      file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
      std::fflush(file.get()) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
  if (!written) {
    // Taken before the draft is removed, which may change `errno`.
    Error error = LastError("write", path);
    fs::remove(draft, ignored);
    return error;
  }
  return {};
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string AssetPath(std::string_view name) {
  // Worked out once: a program at /opt/game/bin/run gives /opt/game/assets.
  static const fs::path root =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return root / name;
}

}  // namespace gb
